// The one definition of the glTF reader for the whole engine (clips here, meshes elsewhere). Its image
// decoder and encoder are compiled static into this file, so that they clash with no other copy of them.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>

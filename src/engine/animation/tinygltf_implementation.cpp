// The one definition of the glTF reader for the whole engine. Models carry vertex colours, so the
// reader is built without an image decoder; whoever needs textures gives it one with SetImageLoader.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

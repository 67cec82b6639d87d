#pragma once
// The render folder's own view of OpenGL ES 3.0 and of the context's shared objects. Only .cpp files of
// this folder include it, so nothing the game sees pulls in GL.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine::render::gl {

/// Grows each time a context is made or destroyed; GL objects made under an older one are not deleted.
uint32_t Generation();
bool HasContext();
void ContextCreated();
void ContextDestroyed();

/// A linked program with its uniform locations looked up once.
class Program {
public:
    /// Compiles and links; throws std::runtime_error naming the program, the stage and the compiler's log.
    Program(std::string name, const char* vertex, const char* fragment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    GLuint Id() const { return id_; }
    GLint Uniform(const char* name);
    void Use() const;

private:
    std::string name_;
    GLuint id_ = 0;
    uint32_t generation_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

/// The programs of the engine, compiled once per context at first use. Names: "2d", "standard",
/// "standard_skinned", "sky".
Program& GetProgram(const std::string& name);
/// A 1x1 white texture, for untextured draws.
GLuint WhiteTexture();
/// The framebuffer that draws to the screen (0 on most platforms).
GLuint ScreenFramebuffer();

}  // namespace engine::render::gl

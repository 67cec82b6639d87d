/*
 * Compiles and links shader programs and keeps the GL objects shared by the render code for as
 * long as one context lives. A generation number ties objects to their context: Program stores it
 * when linked and compares it before deleting anything. ContextCreated has to run before the first
 * program is made, and ContextDestroyed empties the shared state, so that programs and the white
 * texture are made again at their next use.
 */
#include "engine/render/gl.h"

#include <SDL.h>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/render/shaders.h"

namespace engine::render::gl {
namespace {
// Starts at 1 so that an object whose stored generation is still 0 never passes for one made under
// the current context.
uint32_t g_generation = 1;
bool g_context = false;

struct Shared {
    std::map<std::string, std::unique_ptr<Program>> programs;
    GLuint white = 0;
};
Shared& State() {
    static Shared s;
    return s;
}

GLuint Compile(const std::string& program, GLenum stage, const std::string& source) {
    GLuint s = glCreateShader(stage);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one character, even when the driver reports no log; c_str() below then cuts the
        // text at its first NUL.
        std::string log(static_cast<size_t>(std::max(len, 1)), '\0');
        glGetShaderInfoLog(s, len, nullptr, log.data());
        glDeleteShader(s);
        throw std::runtime_error(fmt::format("shader '{}' ({} stage) does not compile: {}", program,
                                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.c_str()));
    }
    return s;
}
}  // namespace

uint32_t Generation() { return g_generation; }
bool HasContext() { return g_context; }
void ContextCreated() {
    ++g_generation;
    g_context = true;
}
void ContextDestroyed() {
    // The context takes its objects with it; forget them without calling GL.
    for (auto& [n, p] : State().programs) p.release();
    State().programs.clear();
    State().white = 0;
    ++g_generation;
    g_context = false;
}

// A constructor that throws gets no destructor call, so each failure path here deletes its own GL
// objects first.
Program::Program(std::string name, const char* vertex, const char* fragment) : name_(std::move(name)) {
    if (!g_context) throw std::runtime_error(fmt::format("shader '{}' needs a window's GL context", name_));
    GLuint vs = Compile(name_, GL_VERTEX_SHADER, vertex);
    GLuint fs = 0;
    try {
        fs = Compile(name_, GL_FRAGMENT_SHADER, fragment);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // A shader attached to a program is only marked for deletion; GL frees it together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &len);
        std::string log(static_cast<size_t>(std::max(len, 1)), '\0');
        glGetProgramInfoLog(id_, len, nullptr, log.data());
        glDeleteProgram(id_);
        id_ = 0;
        throw std::runtime_error(fmt::format("shader '{}' does not link: {}", name_, log.c_str()));
    }
    generation_ = g_generation;
}

Program::~Program() {
    // Under a newer context the same id may name another object, so a program from an older one
    // leaves GL alone.
    if (id_ && generation_ == g_generation) glDeleteProgram(id_);
}

// A name the linked program lacks gives -1, which is cached as well; glUniform calls ignore that
// location.
GLint Program::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint loc = glGetUniformLocation(id_, name);
    uniforms_.emplace(name, loc);
    return loc;
}

void Program::Use() const { glUseProgram(id_); }

Program& GetProgram(const std::string& name) {
    auto& programs = State().programs;
    if (auto it = programs.find(name); it != programs.end()) return *it->second;
    const ShaderSource& src = FindShaderSource(name);
    auto p = std::make_unique<Program>(name, src.vertex.c_str(), src.fragment.c_str());
    // The map owns the program through a pointer, so this reference holds while other entries are
    // added. If the lookup or the compile throws, nothing has been stored and the next call tries
    // again.
    Program& ref = *p;
    programs.emplace(name, std::move(p));
    return ref;
}

GLuint WhiteTexture() {
    auto& s = State();
    if (!s.white) {
        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &s.white);
        glBindTexture(GL_TEXTURE_2D, s.white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // The default minifying filter wants mipmaps; with level 0 alone the texture would be
        // incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return s.white;
}

GLuint ScreenFramebuffer() { return 0; }

}  // namespace engine::render::gl

/*
 * Wraps a framebuffer with a colour texture and an optional depth buffer. Make and Release are a
 * pair used by construction, Resize and destruction, and the stored GL generation tells whether
 * the object names still belong to the living context.
 */
#include "engine/render/render_texture.h"

#include <stdexcept>

#include "engine/render/gl.h"
#include "engine/render/window.h"

namespace engine::render {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(1, width)), height_(std::max(1, height)), depthBits_(depthBits) {
    Make();
}

RenderTexture::~RenderTexture() { Release(); }

// Leaves the screen framebuffer bound, so a caller that was drawing elsewhere must bind again
// after a Resize.
void RenderTexture::Make() {
    color_ = Texture::FromPixels(width_, height_, nullptr, true, false);
    generation_ = gl::Generation();
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    framebuffer_ = fb;
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->Id(), 0);
    // Any positive value gives the same 24-bit depth with 8-bit stencil.
    if (depthBits_ > 0) {
        GLuint rb = 0;
        glGenRenderbuffers(1, &rb);
        depth_ = rb;
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, gl::ScreenFramebuffer());
    if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("render texture: framebuffer incomplete");
}

void RenderTexture::Release() {
    // After a context change the old names may denote other objects, so they are forgotten rather
    // than deleted.
    if (generation_ == gl::Generation()) {
        GLuint fb = framebuffer_, rb = depth_;
        if (fb) glDeleteFramebuffers(1, &fb);
        if (rb) glDeleteRenderbuffers(1, &rb);
    }
    framebuffer_ = depth_ = 0;
    color_.reset();
}

void RenderTexture::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_) return;
    Release();
    width_ = width;
    height_ = height;
    Make();
}

// Resize replaces the texture, so a copied pointer keeps showing the old picture; ask again
// afterwards.
const std::shared_ptr<Texture>& RenderTexture::ColorTexture() const { return color_; }

void RenderTexture::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

std::vector<uint8_t> RenderTexture::ReadPixels() {
    GLint previous = 0;
    // The earlier binding is put back, so reading is possible in the middle of drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    std::vector<uint8_t> out = render::ReadPixels(0, 0, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return out;
}

bool RenderTexture::SavePng(const std::string& path) { return render::SavePng(path, width_, height_, ReadPixels()); }

}  // namespace engine::render

/*
 * Creates GL textures from pixels or PNG files, writes PNG files, and loads sprites with their
 * optional YAML settings. Pixel rows run from the bottom up, as GL wants them, while PNG files
 * start at the top, so FlipRows stands at both borders. LoadPng reads only the size, and Upload
 * decodes the picture and makes the GL texture later. Each texture notes the generation of the GL
 * context it belongs to, which its destructor checks before deleting anything.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/scene/codec.h"
#include "engine/scene/type.h"

namespace engine::render {
namespace {
// Expects four bytes a pixel. Flipping twice gives the input back, so one function serves both
// reading and writing.
std::vector<uint8_t> FlipRows(int width, int height, const uint8_t* rgba) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> out(row * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + row * static_cast<size_t>(y), rgba + row * static_cast<size_t>(height - 1 - y), row);
    return out;
}
}  // namespace

namespace {
// A new GL texture of the current context, its filtering set.
GLuint MakeTexture(GLint internalFormat, GLenum format, int width, int height, const uint8_t* pixels, bool smooth,
                   bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // GL assumes rows padded to four bytes unless told otherwise: a one-byte-a-pixel row of width
    // 5 would be read as 8 bytes, and the picture would come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    // Null pixels only reserve the storage, so there is nothing to make smaller levels from. A
    // mipmap filter without those levels would leave the texture incomplete, hence the plain
    // filter in the other branch.
    if (mipmaps && pixels) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    }
    return id;
}
}  // namespace

// Sets up the size and generation but makes no GL texture; FromPixels and FromCoverage add it at
// once, LoadPng leaves it to Upload.
std::shared_ptr<Texture> Texture::Sized(int width, int height) {
    if (!gl::HasContext()) throw std::runtime_error("textures need a window's GL context");
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = width;
    t->height_ = height;
    t->generation_ = gl::Generation();
    return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, bool smooth, bool mipmaps) {
    std::shared_ptr<Texture> t = Sized(width, height);
    t->id_ = MakeTexture(GL_RGBA8, GL_RGBA, width, height, rgba, smooth, mipmaps);
    return t;
}

std::shared_ptr<Texture> Texture::FromCoverage(int width, int height, const uint8_t* alpha, bool smooth) {
    std::shared_ptr<Texture> t = Sized(width, height);
    // Remembered for Update, which has to send one byte a pixel to this kind and four to the
    // other.
    t->coverage_ = true;
    t->id_ = MakeTexture(GL_R8, GL_RED, width, height, alpha, smooth, false);
    // Sampled as white with the coverage in alpha, as the shaders expect of any picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    return t;
}

// Reads the header alone: a file that is missing or no image throws here, while the cost of
// decoding waits for Upload.
std::shared_ptr<Texture> Texture::LoadPng(const std::string& path) {
    int w = 0, h = 0, n = 0;
    if (!stbi_info(path.c_str(), &w, &h, &n))
        throw std::runtime_error(fmt::format("cannot read image '{}': {}", path, stbi_failure_reason()));
    std::shared_ptr<Texture> t = Sized(w, h);
    t->path_ = path;
    return t;
}

void Texture::Upload() const {
    const std::string path = std::exchange(path_, std::string());  // one try only
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    // The size from the header has already been given out, to sprites for one, so a file whose
    // size has changed since is refused. A failure is logged, not thrown.
    if (!data || w != width_ || h != height_) {
        Error("cannot read image '{}': {}", path, data ? "its size changed" : stbi_failure_reason());
        stbi_image_free(data);
        return;
    }
    // Files store the top row first; GL wants the bottom one.
    std::vector<uint8_t> flipped = FlipRows(w, h, data);
    stbi_image_free(data);
    // Taken again, as the context may have been replaced since LoadPng.
    generation_ = gl::Generation();
    id_ = MakeTexture(GL_RGBA8, GL_RGBA, w, h, flipped.data(), true, false);
}

Texture::~Texture() {
    // A texture name means something only in the context that made it. After a change of context
    // the same number may belong to another texture, which must not be deleted.
    if (id_ && generation_ == gl::Generation()) {
        GLuint id = id_;
        glDeleteTextures(1, &id);
    }
}

// The pixels must be in the format the texture was made with, tightly packed, and the rectangle
// must lie inside it, measured from the bottom left.
void Texture::Update(int x, int y, int w, int h, const uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, coverage_ ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Returns an empty vector for a size of zero or less or too few bytes: 2 by 2 needs 16. SavePng
// takes an empty result as failure.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return out;
    std::vector<uint8_t> top = FlipRows(width, height, rgba.data());
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            // Appends, since the encoder hands its output to a callback that may run more than
            // once.
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, width, height, 4, top.data(), width * 4);
    return out;
}

bool SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png = EncodePng(width, height, rgba);
    if (png.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Closing writes out what is still buffered, so it can fail after a good fwrite. It stands
    // first in the condition so that the file is closed either way.
    return std::fclose(f) == 0 && ok;
}

// The settings lie beside the picture: "hero.png" looks for "hero.yaml". Without that file, or
// with an empty one, the sprite is the whole picture with its default settings.
std::shared_ptr<Sprite> LoadSprite(const std::string& pngPath) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::LoadPng(pngPath);
    const glm::vec2 texSize(sprite->texture->Width(), sprite->texture->Height());
    sprite->size = texSize;
    const std::string yamlPath = std::filesystem::path(pngPath).replace_extension(".yaml").string();
    if (!std::filesystem::exists(yamlPath)) return sprite;
    YAML::Node doc;
    doc = ReadYamlFile(yamlPath);
    // Does not return: it throws with the file and line, adding 1 because yaml-cpp counts lines
    // from 0.
    auto fail = [&](const YAML::Node& n, std::string_view what) {
        throw ContentError(fmt::format("{}:{}: {}", yamlPath, n.Mark().line + 1, what));
    };
    // Writes count floats in a row from out, so a caller passes the first member of a vector with
    // at least that many.
    auto floats = [&](const YAML::Node& n, int count, float* out) {
        if (!n.IsSequence() || static_cast<int>(n.size()) != count)
            fail(n, fmt::format("expected a list of {} numbers", count));
        for (int i = 0; i < count; ++i) {
            try {
                out[i] = n[i].as<float>();
            } catch (const YAML::Exception&) {
                fail(n[i], "expected a number");
            }
        }
    };
    if (!doc.IsMap()) {
        if (doc.IsNull()) return sprite;
        fail(doc, "expected a mapping of border, pivot, pixelsPerUnit, rect");
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string key = it->first.as<std::string>();
        const YAML::Node v = it->second;
        if (key == "border") {
            floats(v, 4, &sprite->border.x);
        } else if (key == "pivot") {
            floats(v, 2, &sprite->pivot.x);
        } else if (key == "pixelsPerUnit") {
            try {
                sprite->pixelsPerUnit = v.as<float>();
            } catch (const YAML::Exception&) {
                fail(v, "expected a number");
            }
            // Sizes in the world are divided by this value, so zero and negative numbers are
            // refused.
            if (sprite->pixelsPerUnit <= 0) fail(v, "expected a number above 0");
        } else if (key == "rect") {
            // A part of a sheet: x, y from the bottom left, width, height in pixels.
            glm::vec4 r;
            floats(v, 4, &r.x);
            // In a 256 by 128 sheet, the rect [64, 32, 64, 32] gives uv (0.25, 0.25, 0.5, 0.5) and
            // a size of 64 by 32.
            sprite->uv = {r.x / texSize.x, r.y / texSize.y, (r.x + r.z) / texSize.x, (r.y + r.w) / texSize.y};
            sprite->size = {r.z, r.w};
        } else {
            // A misspelt field stops the load instead of being silently ignored.
            fail(it->first,
                 fmt::format("unknown sprite field '{}'; expected border, pivot, pixelsPerUnit or rect", key));
        }
    }
    return sprite;
}

// Passes alphaOf a value that falls from near 1 at the middle to 0 at the inscribed circle and
// beyond, and takes its result as the alpha, so the caller shapes the fade.
std::shared_ptr<Texture> RoundDot(int size, uint8_t grey, float (*alphaOf)(float)) {
    std::vector<uint8_t> px(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half samples pixel centres, which keeps the dot symmetric: with size 4, x runs
            // over -0.75, -0.25, 0.25 and 0.75.
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = &px[static_cast<size_t>((y * size + x) * 4)];
            // The grey is set even where alpha is 0, so smooth filtering does not mix another
            // colour into the rim.
            p[0] = p[1] = p[2] = grey;
            p[3] = static_cast<uint8_t>(std::clamp(alphaOf(a), 0.0f, 1.0f) * 255.0f);
        }
    return Texture::FromPixels(size, size, px.data(), true, false);
}

}  // namespace engine::render

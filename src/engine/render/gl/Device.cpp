/*
 * Turns geometry and its paint into GL draw calls. Loose polygons gather in `waiting_` under one
 * paint and go out together when the paint changes, the room runs out, or the device is about to
 * draw, clear or change its surface, which keeps the order of drawing. Both ways end in `Submit`,
 * which sets the GL state anew for its paint. `depthIsClear_` follows the current framebuffer
 * through these steps, so that a second clearing of untouched depth can be skipped.
 */
#include "engine/render/gl/Device.h"

#include <array>

namespace engine::gl {
namespace {

// In vertices, three to a triangle: room for 2048 triangles.
constexpr std::size_t MostWaiting = 6144;

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

} // namespace

Device::Device() {
    waiting_.reserve(MostWaiting);
    // The shader has already multiplied the colour by its alpha, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::Begin(const Surface& surface, const Mat4& toClip) {
    // What is waiting belongs to the old framebuffer and the old matrix, so it has to go before
    // either changes.
    Flush();
    // The flag speaks for one framebuffer. Another area of the same one keeps it, because clearing
    // is not confined to the viewport.
    if (std::exchange(framebuffer_, surface.framebuffer) != surface.framebuffer) {
        depthIsClear_ = false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.origin.x, surface.origin.y, surface.size.x, surface.size.y);
    toClip_ = toClip;
}

void Device::Clear(Color color) {
    Flush();
    glClearColor(color.r, color.g, color.b, color.a);
    // `glClear` obeys the depth mask, which the last `Submit` may have turned off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    depthIsClear_ = true;
}

void Device::ClearDepth() {
    Flush();
    if (!std::exchange(depthIsClear_, true)) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

void Device::Draw(const Geometry& geometry, const Paint& paint, const Shading& shading) {
    Flush();
    Submit(geometry, paint, shading);
}

void Device::Add(const Paint& paint, std::span<const Mesh::Vertex> polygon) {
    // A fan of n corners takes 3 * (n - 2) vertices, so 3 * n is a little more than enough: a quad
    // is counted as 12 and adds 6.
    if (paint != waitingPaint_ || waiting_.size() + 3 * polygon.size() > MostWaiting) {
        Flush();
        waitingPaint_ = paint;
    }
    for (std::size_t corner = 2; corner < polygon.size(); ++corner) {
        waiting_.push_back(polygon[0]);
        waiting_.push_back(polygon[corner - 1]);
        waiting_.push_back(polygon[corner]);
    }
}

// Corners from 0 to 1 are stretched to clip space, -1 to 1, and serve as texture coordinates too,
// so a rendered image keeps its way up.
void Device::Cover(const Paint& paint, Color color) {
    const auto corner = [color](float x, float y) {
        return Mesh::Vertex{.position = {2 * x - 1, 2 * y - 1, 0}, .uv = {x, y}, .color = color};
    };
    Add(paint, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    Flush();
}

void Device::Flush() {
    if (!waiting_.empty()) {
        stream_.Stream(waiting_);
        waiting_.clear();
        Submit(stream_, waitingPaint_, {.localToClip = toClip_});
    }
}

Bitmap Device::Read(glm::ivec2 size) {
    // Read directly, a multisampled window may give just one sample of each pixel. Resolving needs equal formats.
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const Renderbuffer storage;
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size.x, size.y);
    const Framebuffer resolved;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Name());
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    Bitmap bitmap(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Name());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's first row is the lowest, the bitmap's the highest. Of five rows, 0 and 4 change places,
    // then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        pixel.a = 255;
    }
    return bitmap;
}

void Device::Submit(const Geometry& geometry, const Paint& paint, const Shading& shading) {
    const bool writesDepth = paint.depth == Paint::Depth::TestAndWrite;
    // One draw that may write depth is enough to make the next `ClearDepth` do its work.
    depthIsClear_ = depthIsClear_ && !writesDepth;
    Switch(GL_BLEND, paint.blended);
    Switch(GL_DEPTH_TEST, paint.depth != Paint::Depth::Ignore);
    glDepthMask(writesDepth ? GL_TRUE : GL_FALSE);
    Switch(GL_CULL_FACE, paint.faces != Paint::Faces::Both);
    // The winding that `faces` names is made the front, and culling takes the other.
    glFrontFace(paint.faces == Paint::Faces::Anticlockwise ? GL_CCW : GL_CW);
    glBindTexture(GL_TEXTURE_2D, paint.texture);
    (paint.texture != 0 ? textured_ : plain_).Use(shading);
    geometry.Draw();
    ++drawCalls;
}

} // namespace engine::gl

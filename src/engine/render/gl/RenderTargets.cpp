/*
 * Lends out textures that can be drawn into, and runs image effects on them. `Apply` remembers the
 * output, hands the effect this object to acquire, copy and release images with, and takes back
 * whatever is still lent. An image is known outside by its id alone, which is looked up again at
 * each use.
 */
#include "engine/render/gl/RenderTargets.h"

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

// GL gives no texture the name 0, so this cannot clash with a target's id.
constexpr int OutputId = 0;

// A template to serve const and non-const lists alike. The output is not in the list, so asking
// for it throws.
template <class Targets>
auto& TargetOf(Targets& targets, RenderImage image) {
    for (auto& target : targets) {
        if (target.color.Name() == static_cast<GLuint>(image.id)) {
            return target;
        }
    }
    throw std::logic_error("not a temporary image");
}

} // namespace

RenderTargets::Target::Target(glm::ivec2 size, bool withDepth) : color(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    if (withDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth.emplace().Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth->Name());
    }
}

RenderImage RenderTargets::AcquireForCamera(glm::ivec2 size) {
    return Acquire(size, true);
}

Surface RenderTargets::SurfaceOf(RenderImage image) const {
    if (image.id == OutputId) {
        return output_;
    }
    const Target& target = TargetOf(targets_, image);
    return {.framebuffer = target.framebuffer.Name(), .size = target.color.Size()};
}

void RenderTargets::Apply(ImageEffect& effect, RenderImage source, const Surface& output, bool blended) {
    output_ = output;
    outputIsBlended_ = blended;
    Log::Guarded([&] { effect.Apply(*this, source, {OutputId, output.size.x, output.size.y}); });
    // Takes back the source too, and images that the effect did not release.
    for (Target& target : targets_) {
        target.taken = false;
    }
}

void RenderTargets::Trim() {
    std::erase_if(targets_, [](const Target& target) { return !target.usedThisFrame; });
    for (Target& target : targets_) {
        target.usedThisFrame = false;
    }
}

RenderImage RenderTargets::AcquireTemporary(int width, int height) {
    // Repeated halving ends in 0, for which GL has no image, so a side stays at 1 or more.
    return Acquire(glm::max(glm::ivec2(width, height), 1), false);
}

void RenderTargets::Release(RenderImage image) {
    TargetOf(targets_, image).taken = false;
}

void RenderTargets::Copy(RenderImage from, RenderImage to) {
    // `from` needs a texture and so cannot be the output.
    const GLuint texture = TargetOf(targets_, from).color.Name();
    device_.Begin(SurfaceOf(to));
    device_.Cover({.texture = texture, .blended = to.id == OutputId && outputIsBlended_}, Color::White);
}

// Reuses a free image of exactly this size and kind, with what was last drawn still in it. Call
// `Device::Begin` before drawing, since a new target changes the bound framebuffer.
RenderImage RenderTargets::Acquire(glm::ivec2 size, bool withDepth) {
    auto free = std::ranges::find_if(targets_, [&](const Target& target) {
        return !target.taken && target.color.Size() == size && target.depth.has_value() == withDepth;
    });
    if (free == targets_.end()) {
        // Making a framebuffer binds it.
        device_.Flush();
        // Growing the vector may move the targets, so references to them do not last. Ids do, as
        // the texture names move along.
        free = targets_.emplace(targets_.end(), size, withDepth);
    }
    free->taken = true;
    free->usedThisFrame = true;
    return {static_cast<int>(free->color.Name()), size.x, size.y};
}

} // namespace engine::gl

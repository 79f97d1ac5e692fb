/*
 * Draws one frame of the current scene: it clears the screen, walks the index's cameras and
 * canvases in their given order, draws the overlays over them and flushes the device. The public
 * class only forwards to a hidden implementation, which keeps the device and the passes between
 * frames.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Application.h"
#include "engine/render/passes/CameraPass.h"
#include "engine/render/passes/OverlayPass.h"

namespace engine {
namespace {

/// What shows where nothing is drawn, as in the bars of a window that is not 9:16.
constexpr Color Void = Color::Hex(0x060B1F);

float CanvasScale() {
    return ui::CanvasViewport().height / ui::CanvasSize.y;
}

} // namespace

class Renderer::Implementation {
public:
    void Draw() {
        // Kept after the frame, because `Capture` reads back an area of this size.
        size = Screen::Size();
        device.drawCalls = 0;
        // With no area there is nothing to draw; the call count has already been reset, so it
        // reads 0.
        if (size.x <= 0 || size.y <= 0) {
            return;
        }
        device.Begin({.size = size});
        cameras_.BeginFrame();
        painter_.BeginFrame(CanvasScale());
        device.Clear(Void);

        const SceneIndex& scene = SceneIndex::Current();
        for (const SceneIndex::View view : scene.views) {
            if (const auto* camera = std::get_if<const Camera*>(&view)) {
                cameras_.Draw(**camera, scene);
            } else {
                DrawCanvas(*std::get<const ui::Canvas*>(view));
            }
        }
        for (const Ref<ui::Overlay> overlay : scene.overlays) {
            overlays_.Draw(*overlay);
        }
        device.Flush();
    }

    gl::Device device;
    glm::ivec2 size{0};

private:
    void DrawCanvas(const ui::Canvas& canvas) {
        drawList_.Collect(canvas);
        painter_.Begin(ui::CanvasViewport().Center(), CanvasScale());
        for (const ui::DrawList::Entry& entry : drawList_.entries) {
            painter_.Draw(entry.quad, entry.clip);
        }
    }

    // The passes refer to `device`, and the overlays to `painter_`, so the order of declaration
    // must keep each after what it uses.
    CameraPass cameras_{device};
    QuadPainter painter_{device};
    OverlayPass overlays_{painter_};
    ui::DrawList drawList_;
};

Renderer::Renderer() : implementation_(std::make_unique<Implementation>()) {}

// Defined here because destroying the pointer needs the complete `Implementation`.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    implementation_->Draw();
}

int Renderer::DrawCalls() const {
    return implementation_->device.drawCalls;
}

Bitmap Renderer::Capture() const {
    return gl::Device::Read(implementation_->size);
}

} // namespace engine

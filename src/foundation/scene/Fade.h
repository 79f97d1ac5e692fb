#pragma once

#include "foundation/scene/ISceneLoadEvent.h"

namespace SceneChangeEffect {

/// A cover that fades over the screen and away again, by frames rather than by time. From its first frame to its last,
/// nothing beneath it takes touches. It destroys its node when it is done.
class Fade : public ISceneLoadEvent {
public:
    void LoadFirst() override;
    void LoadStart() override;
    bool LoadEffectOut() override;
    bool LoadEffectIdle() override { return true; }
    bool LoadEffectIn() override;
    void LoadEnd() override;

    /// Alpha a frame.
    float speed = 0.001F;

private:
    virtual void ShowAlpha(float alpha) = 0;

    void Begin(float alpha);
    void SetAlpha(float alpha);

    float color = 0;
};

} // namespace SceneChangeEffect

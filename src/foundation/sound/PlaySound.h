#pragma once

#include "engine/scene/Component.h"
#include "foundation/sound/SoundName.h"

/// Lets a scene play a sound when its node appears, or from a button or an animation. Music goes before an effect.
class PlaySound final : public engine::Component {
public:
    PlaySound() = default;
    PlaySound(SoundName::Bgm bgm, bool onEnable) : _bgm(bgm), _onEnable(onEnable) {}
    PlaySound(SoundName::Se se, bool onEnable) : _se(se), _onEnable(onEnable) {}

    void Play() const;
    void Stop() const;

    void OnEnable() override;
    /// For tools, after an edit: `_reset` takes every field back to its default.
    void OnValidate();

    SoundName::Bgm _bgm = SoundName::NoBgm;
    SoundName::Se _se = SoundName::NoSe;
    bool _onEnable = false;
    bool _reset = false;
};

#pragma once

#include "engine/Prelude.h"
#include "foundation/scene/SceneName.h"

/// Goes on to another scene one frame after its own has started.
class LoadCushion final : public engine::Component {
public:
    /// Set when start-up is over.
    inline static RunLocal<bool> MainEnd;

    void OnStart() override { StartRoutine(LoadNext()); }

    SceneName toScene = SceneName::Title;

private:
    Routine LoadNext() const;
};

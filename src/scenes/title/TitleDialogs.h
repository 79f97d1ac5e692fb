#pragma once

#include "engine/Prelude.h"

class TitleManager;

namespace scenes {

/// Asks a new player to take the tutorial or to skip it.
Node BuildTutorialOffer(Node canvas, Ref<TitleManager> title);

/// The seven lessons, and all of them from the start. Gives the action that opens it.
Action BuildLessonList(Node canvas, Ref<TitleManager> title);

struct UpdateNotice {
    Node dialog;
    Ref<ui::Text> message;
};

/// Tells of the version that has just been installed.
UpdateNotice BuildUpdateNotice(Node canvas);

} // namespace scenes

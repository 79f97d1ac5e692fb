#pragma once

#include "scenes/kit/Buttons.h"

namespace scenes {

/// Where the title's buttons lead.
struct TitleActions {
    Action coins;
    Action lives;
    Action settings;
    Action play;
    Action rackets;
    Action lottery;
    Action training;
    Action ranking;
    Action stats;
    Action profile;
};

/// The buttons to which other parts of the scene add something.
struct TitleMenu {
    Node lives;
    widgets::ButtonParts play;
    widgets::ButtonParts presents;
};

/// The counters and the gear along the top of the title, and the buttons below the racket.
TitleMenu BuildTitleMenu(Node content, const TitleActions& actions);

} // namespace scenes

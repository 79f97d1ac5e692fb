#pragma once

/// What a list of the lessons does when one is chosen.
class TutorialSelectDialog {
public:
    /// Goes to the training for that lesson alone.
    static void ClickTutorial(int number);
};

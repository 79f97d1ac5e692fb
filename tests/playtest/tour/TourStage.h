#pragma once

#include "playtest/tour/Album.h"
#include "support/GameStage.h"

namespace playtest {

/// A fresh installation of the game, and the steps that a route through it is written in. A step that cannot be taken
/// throws.
class TourStage : public support::GameStage {
public:
    TourStage(Album& album, services::SystemLanguage language);

    /// Waits until a node of that name can be tapped, taps it, and lets what follows settle.
    void Click(std::string_view name, double settleSeconds = 1);
    /// Clicks, and takes a picture of where that leads.
    void Visit(std::string_view name, std::string_view picture);
    void Picture(std::string_view name) { album_.Add(name); }

    /// Plays until a node of that name shows, and then a little longer.
    void Await(std::string_view name, double settleSeconds = 1, double limitSeconds = 10);
    /// Replaces the text of the input field on top.
    void Type(const std::string& text);
    /// Flings the list on top to its end.
    void ScrollToEnd();

    /// Faults the exceptions and the undefined text keys that the game has logged.
    void ReportLog();

protected:
    void Equip() override;

private:
    Node AwaitTappable(std::string_view name);

    Album& album_;
};

} // namespace playtest

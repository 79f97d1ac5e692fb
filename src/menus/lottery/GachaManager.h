#pragma once

#include "engine/Prelude.h"

#include <span>
#include <vector>

class DialogOpenClose;
class GachaPercentNode;
class RacketSelectManager;
struct RacketModelData;

/// The racket lottery. A draw grants a new racket or raises an owned one by a level. It is paid for and stored before
/// its animation starts, so leaving early loses nothing.
class GachaManager final : public engine::Component {
public:
    struct View {
        /// Only in the racket selection, which shows the drawn racket afterwards.
        Ref<RacketSelectManager> racketSelectManager;
        std::vector<Ref<ui::Text>> useCoinTexts;

        Ref<DialogOpenClose> gachaPlayDiaog;
        Ref<ui::Text> gachaPlayText;
        Node gachaButton;
        Node playCoinObject;
        Node playFreeObject;

        Ref<DialogOpenClose> percentcheckDiaog;
        Ref<GachaPercentNode> percentNodeOriginal;
        Ref<ui::Scrollbar> percentScrollbar;

        Node gachaAnimation;
        Ref<ui::Image> animationRacketImage;
        Node skipButton;

        Ref<DialogOpenClose> gachaResultDialog;
        Ref<ui::Image> resultRacketImage;
        Ref<ui::Text> getRacketNameText;
        std::vector<Ref<ui::Image>> levelStars;
        /// Holds `gachaOneMoreButton`, which can thus stay hidden for reasons of its own.
        Node resultRetryObject;
        Node gachaOneMoreButton;
        Node resultSelectObject;
        /// These two by rarity.
        std::vector<Node> rarityEffects;
        std::vector<Sprite> rarityStars;
    };

    /// From the start of the animation to the result.
    static constexpr float DrawSeconds = 3.1F;

    /// The view's buttons lead back here, so it comes after the component.
    void Connect(View sceneView) { view = std::move(sceneView); }

    /// Whether the player has a free draw or the coins for one.
    static bool CanExecute();
    /// Whether this scene is showing a draw's animation.
    static bool IsPlay();

    void Open();
    /// Draws, or opens the coin shop when the coins are short.
    void GachaStart();
    void GahcaOneMore();
    void GachaSkip();
    /// Shows the odds.
    void PercentCheck();
    static void RacketSelectButton();

    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Shows the price, or takes the play buttons away once there is nothing left to win.
    void GachaPlayCheck() const;
    /// Fills the pool if it is empty, and takes the shortcuts away from a very rich player.
    void GachaContentsCheck();
    void FillEmptyPool();
    void ResetPool();

    void NewRacketGet(const RacketModelData& racket) const;
    void RacketLevelUp(const RacketModelData& racket);
    void GachaResult(int racketId);
    static void SendHistory(int racketId);
    Routine ShowResultLater(int racketId);
    void ResultAction(int racketId) const;
    Routine ScrollOddsToTop() const;

    inline static RunLocal<Ref<GachaManager>> instance;

    View view;
    std::span<const RacketModelData> racketDatas;
    /// The pool: the ids that can be drawn, each with the same chance.
    std::vector<int> gachaNumberList;
    std::vector<Ref<GachaPercentNode>> percentList;
    /// A racket is near its top level, so from now on the pool is rebuilt after every draw.
    bool gachaResetCheck = false;
    int skipRacketId = 0;
    engine::RoutineHandle resultTimer;
};

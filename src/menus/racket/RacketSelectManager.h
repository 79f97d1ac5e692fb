#pragma once

#include "foundation/scene/SceneName.h"
#include "menus/racket/RankScale.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class CheckModelMove;
class DialogOpenClose;
class RacketSelectParameter;
struct RacketModelData;

/// The racket selection: a list of the whole catalogue, whose centred racket is described in a panel and turns in a
/// preview. Rackets that are not owned are masked.
class RacketSelectManager final : public engine::Component {
public:
    struct View {
        /// The list must be padded so that the scrollbar's ends put the first and the last node at the centre.
        Ref<RacketSelectParameter> racketNodeOriginal;
        Ref<ui::Scrollbar> scrollbar;
        Ref<CheckModelMove> checkModelMove;
        Ref<ui::Text> haveRacketCountText;

        Ref<ui::Text> nameText_Blue;
        Ref<ui::Text> nameText_White;
        Node starParent;
        std::vector<Ref<ui::Image>> starImages;
        /// The ranks at the first level, and behind them those at the present one.
        Ref<ui::Image> powerMeter;
        Ref<ui::Image> spinMeter;
        Ref<ui::Image> staminaMeter;
        Ref<ui::Image> controlMeter;
        Ref<ui::Image> powerUPMeter;
        Ref<ui::Image> spinUPMeter;
        Ref<ui::Image> staminaUPMeter;
        Ref<ui::Image> controlUPMeter;
        /// Shown for a masked racket.
        std::vector<Node> locks;
        /// These two by rarity.
        std::vector<Node> rarityIcons;
        std::vector<Sprite> rarityStars;

        /// Says that the chosen racket has to be won first.
        Ref<DialogOpenClose> nonGachaRacketSelectDialog;
        Node debugObje;
    };

    /// The view's nodes and buttons lead back here, so it comes after the component.
    void Connect(View sceneView) { view = std::move(sceneView); }

    /// Where this screen returns to from now on.
    static void BackSceneSet(SceneName scene);
    static void TitleButton();

    /// Chooses the racket that the panel shows.
    void Select();
    /// Takes an owned racket into use, and explains how to get one that is still in the lottery.
    void Choose(const RacketModelData& racket, bool owned);

    /// These fill the panel: with an owned racket, and with a masked one.
    void RacketSelect(const RacketModelData& racket);
    void NotRacketSelect(const RacketModelData& racket);
    /// Puts the racket in the preview, unless it is there already.
    void ModelCheck(int id, bool owned);

    /// Scrolls the racket to the centre, showing it in the panel meanwhile. No node is centred on the way.
    void TouchScrollSet(bool owned, int id);
    bool IsScrolling() const { return touchScroll; }

    void RacketCountCheck() const;
    /// The racket has just been won.
    void RacketSelectSet(int id);

    void OnStart() override;
    void OnFrame() override;

    /// Scrolls a second.
    float scrollSpeed = 1;

private:
    void BuildNodes();
    Routine ScrollToRacketInUse() const;
    void SelectAction() const;
    void TextWrite(const RacketModelData& racket, bool masked);
    void AdvanceScroll();
    /// The first node for an id that is not in the catalogue.
    std::size_t IndexOf(int id) const;
    float ScrollValueOf(std::size_t index) const;

    inline static RunLocal<std::optional<std::string>> BackScene;

    View view;
    std::span<const RacketModelData> racketModelDatas;
    /// In the order of the catalogue.
    std::vector<Ref<RacketSelectParameter>> nodeClones;
    RankScale scale;
    /// The racket in the panel, and whether it is masked.
    int racketId = 0;
    bool nonRacketSet = false;
    /// The racket in the preview.
    int racketSelectId = 0;

    bool touchScroll = false;
    float scrollTime = 0;
    float scrollStartvalue = 0;
    float scrollEndvalue = 0;
};

#pragma once

#include "engine/Prelude.h"

#include <vector>

class RacketSelectManager;
struct RacketModelData;

/// One racket's node in the selection's list. It stands out of the row while it is centred and owned.
class RacketSelectParameter final : public engine::Component {
public:
    struct View {
        Ref<RacketSelectManager> manager;
        /// Marks the centre of the list.
        Node canvasFrame;
        /// All that the node draws.
        Node nodeParent;
        Ref<ui::Image> nodeFrame;
        Color selectColor;
        Color notSelectColor;
        /// By rarity.
        std::vector<Node> rarityFrame;
        Ref<ui::Image> racketImage;
        /// The mark of the racket in use.
        Node selectOn;
        Node lockImage;
        /// Says that the racket is in the lottery.
        Node gachaLock;
    };

    /// Nodes must be this far apart for there always to be one at the centre, and never two.
    static constexpr float Pitch = 150;

    explicit RacketSelectParameter(View view) : view(std::move(view)) {}

    /// The row has to outlive the node.
    void SetRow(const RacketModelData& racket);
    void SetOwned(bool owned);
    void MarkInUse(bool inUse) const { view.selectOn.SetActive(inUse); }
    bool IsCentredAndOwned() const { return setRacket && setOn; }

    /// Chooses this racket and scrolls to it.
    void RacketSelectButton() const;
    /// For the manager, each frame.
    void NodeUpdate();

    /// Unused: rackets are won, not bought.
    Node purchaseButton;
    bool toll = false;

private:
    void ArriveAtCentre();
    void ShowProminence() const;

    View view;
    const RacketModelData* mst = nullptr;
    bool inScreen = true;
    /// Owned.
    bool setOn = false;
    /// Centred.
    bool setRacket = false;
};

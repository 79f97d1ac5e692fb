#pragma once

#include "engine/Prelude.h"
#include "server/wire/records/ranking/RankingMpo.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class DialogOpenClose;
class RankingNode;
class RecycleGridLayout;

/// The daily and the monthly ranking, behind a dialog that asks for a name the first time. One reply serves both tabs
/// for as long as the panel lives.
class RankingPanel final : public engine::Component {
public:
    using RankingMpo = Velloran::Api::Shared::Ranking::RankingMpo;
    using RankingInfoMpo = Velloran::Api::Shared::Ranking::RankingInfoMpo;
    using RankingType = Velloran::Api::Shared::Ranking::RankingType;

    struct View {
        Ref<DialogOpenClose> rankingDialog;
        Ref<RecycleGridLayout> recycleGrid;
        /// The template of the list's rows.
        Ref<RankingNode> nodeBase;
        /// The player's own row, which stays in view.
        Ref<RankingNode> myNode;
        /// By `RankingType`.
        std::vector<Ref<ui::Image>> tabImages;
        Color selectTabColor = Color::White;
        Color unselectTabColor = Color::White;
        Ref<DialogOpenClose> nameDialog;
        Ref<ui::InputField> nameInput;
        Ref<ui::Button> nameDecideButton;
        /// Stands in the ranking dialog while the run has no server, and `onlineParts` are hidden.
        Node offlineNote;
        std::vector<Node> onlineParts;
    };

    explicit RankingPanel(View view) : view(std::move(view)) {}

    Task<> Open();
    void ClickTypeTab(RankingType type);

    void OpenNameInput() const;
    void OnNameChanged(const std::string& text) const;
    /// The name dialog stays open unless both the name and the ranking get through.
    Task<> ClickNameDecide();

    void OnStart() override;

private:
    /// Says that rankings are offline, with no request and no name to ask for.
    void ShowOffline() const;
    /// Shows the ranking, which it fetches unless it has it. False when that fails.
    Task<bool> ShowRanking();
    /// Empty after a failure, which the player has been told of.
    Task<std::optional<RankingMpo>> GetRankingMpo();
    Task<bool> SendName(std::string name);

    void SetRanking(const RankingMpo& reply, RankingType type);
    /// Puts the stored name into the player's rows, so that a new name shows without another fetch.
    void UpdateRankingName();
    void OnDispRankingNode(int index, Node node);
    Ref<RankingNode> RowOf(Node node);
    int RowCount() const;

    View view;
    std::vector<std::pair<Node, Ref<RankingNode>>> nodeDictionary;
    std::optional<RankingMpo> rankingMpo;
    /// The table on show; an empty one when the reply has none for the period.
    RankingInfoMpo infoMpo;
    RankingType rankingType = RankingType::Daily;
};

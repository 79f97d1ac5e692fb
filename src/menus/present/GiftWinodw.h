#pragma once

#include "engine/Prelude.h"

#include <vector>

namespace Velloran::Api::Shared::Present {
struct PresentMpo;
} // namespace Velloran::Api::Shared::Present

class GiftIndex;

/// The present box: a tab of the presents that the server holds, and one of those received. It loads the first as its
/// scene starts, so that its badges can tell whether any are waiting.
class GiftWinodw final : public engine::Component {
public:
    /// From one row to the next. The list's layout places them, and closes the gap that a claimed one leaves.
    static constexpr float indexHeight = 105;

    struct View {
        Ref<ui::Image> giftTabSprite;
        Ref<ui::Image> recordTabSprite;
        Ref<ui::Text> giftTabLabel;
        Ref<ui::Text> recordTabLabel;
        Ref<GiftIndex> indexOriginal;
        Node openButton;
        Node newLabel;
        Node newLabel2;
        Node newLabel3;
        /// One of these says why the list has no rows.
        Node loadingNote;
        Node failureNote;
        /// A failure where the game's own server could not start, rather than a connection.
        Node offlineNote;
        Node noGiftsNote;
        Node noHistoryNote;
    };

    explicit GiftWinodw(View view) : view(view) {}

    /// Each goes to its tab and loads it afresh, unless that tab is the active one. A failure is only logged.
    void GetList();
    void GetHistory();

    /// Credits a present that the server has handed over.
    static void GetItem(int itemId, int count);

    void OnStart() override;
    void OnLateFrame() override;

    /// The highest item id that can be claimed.
    int itemKind = 1;

private:
    using PresentMpo = Velloran::Api::Shared::Present::PresentMpo;
    /// A row that has been claimed is an empty reference.
    using Rows = std::vector<Ref<GiftIndex>>;

    enum class LoadState { Loading, Loaded, Failed };

    static Task<> Load(Ref<GiftWinodw> window, bool history);

    Rows& RowsOf(bool history) { return history ? indexHistoryList : indexList; }
    LoadState& StateOf(bool history) { return history ? historyState : giftState; }

    void EnterTab(bool history);
    void CreateIndex(const std::vector<PresentMpo>& presents, Rows& rows);
    void UpdateBadges() const;
    void UpdateNotes();

    View view;
    Rows indexList;
    Rows indexHistoryList;
    /// True at first, so that the first load of the gifts is a change of tab.
    bool historyFlag = true;
    LoadState giftState = LoadState::Loaded;
    LoadState historyState = LoadState::Loaded;
};

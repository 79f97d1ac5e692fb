/*
 * Keeps two tabs of rows, one active at a time, and loads a tab from the server on each change to
 * it. `EnterTab` swaps the rows and starts `Load`, a detached task that may finish after the
 * player has changed tabs or left the scene. Each tab has its own `LoadState`, which bars a second
 * request while one is running and decides the note shown. Badges and notes are worked out afresh
 * every frame from the rows and states.
 */
#include "menus/present/GiftWinodw.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "foundation/data/Data.h"
#include "menus/present/GiftIndex.h"
#include "server/Url.h"
#include "server/api/PresentController.h"

#include <algorithm>

namespace {

constexpr int CoinItemId = 1;
constexpr Color ActiveTabColor = Color::Hex(0x147EDE);
constexpr Color InactiveTabColor = Color::Hex(0x0B59BA);

Task<std::optional<PresentController::PresentsMpo>> RequestList(bool history) {
    PresentController controller(Url::Main());
    return history ? controller.LoadPresentHistoryList(Data::GenerateId())
                   : controller.LoadPresentList(Data::GenerateId());
}

} // namespace

void GiftWinodw::OnStart() {
    // The original only serves as a pattern: `CreateIndex` copies it and switches each copy on.
    view.indexOriginal->GetNode().SetActive(false);
    if (!Data::GenerateId().empty()) {
        GetList();
    }
}

void GiftWinodw::OnLateFrame() {
    UpdateBadges();
    UpdateNotes();
}

void GiftWinodw::GetList() {
    EnterTab(false);
}

void GiftWinodw::GetHistory() {
    EnterTab(true);
}

void GiftWinodw::GetItem(int itemId, int count) {
    // Only coins are credited, and saved at once; any other item id passes without effect.
    if (itemId == CoinItemId) {
        Data::GetCoin(count, Velloran::Api::Shared::History::GetCoinType::Present);
        engine::Prefs::Flush();
    }
}

void GiftWinodw::EnterTab(bool history) {
    if (std::exchange(historyFlag, history) == history) {
        return;
    }
    view.giftTabSprite->SetColor(history ? InactiveTabColor : ActiveTabColor);
    view.recordTabSprite->SetColor(history ? ActiveTabColor : InactiveTabColor);
    // The tab's old rows are destroyed because the reply brings a full new set; keeping them would
    // show each present twice.
    for (const Ref<GiftIndex> row : std::exchange(RowsOf(history), {})) {
        if (row) {
            row->GetNode().Destroy();
        }
    }
    // The rows of the tab being left are only hidden. They are destroyed when that tab is entered
    // again.
    for (const Ref<GiftIndex> row : RowsOf(!history)) {
        if (row) {
            row->GetNode().SetActive(false);
        }
    }
    // A second request would be refused while the first is under way, and that one's reply will do.
    if (std::exchange(StateOf(history), LoadState::Loading) != LoadState::Loading) {
        Load(this, history).Detach();
    }
}

Task<> GiftWinodw::Load(Ref<GiftWinodw> window, bool history) {
    LoadState outcome = LoadState::Failed;
    // Runs however the task ends. If the request throws, `outcome` is still `Failed`; without this
    // the tab would stay at `Loading`, and `EnterTab` would never request it again.
    const engine::Finally report([&] {
        if (window) {
            window->StateOf(history) = outcome;
        }
    });
    const auto reply = co_await RequestList(history);
    outcome = LoadState::Loaded;
    if (!window) {
        if (!history) {
            Log::Info("<color=yellow>途中で遷移した</color>");
        }
    } else if (window->historyFlag == history && reply && reply->presents) {
        // A reply for a tab that is no longer active makes no rows, since they would appear among
        // those of the other tab. Entering that tab later requests it anew.
        window->CreateIndex(*reply->presents, window->RowsOf(history));
    }
}

void GiftWinodw::CreateIndex(const std::vector<PresentMpo>& presents, Rows& rows) {
    for (const PresentMpo& present : presents) {
        const Ref<GiftIndex> row = engine::Copy(view.indexOriginal, view.indexOriginal->GetNode().Parent());
        row->Fill(this, present);
        // Matches the tab of `rows`, as `Load` has just checked it.
        if (historyFlag) {
            row->ShowAsReceived();
        } else {
            // With `itemKind` at 1, item 1 can be claimed, while items 0 and 2 are listed without
            // a button.
            row->ShowAsWaiting(present.item_id >= 1 && present.item_id <= itemKind);
        }
        row->GetNode().SetActive(true);
        rows.push_back(row);
    }
}

void GiftWinodw::UpdateBadges() const {
    const bool waiting =
        !historyFlag && std::ranges::any_of(indexList, [](Ref<GiftIndex> row) { return row && row->CanBeClaimed(); });
    for (const Node badge : {view.newLabel, view.newLabel2, view.newLabel3}) {
        badge.SetActive(waiting);
    }
}

void GiftWinodw::UpdateNotes() {
    const LoadState state = StateOf(historyFlag);
    // Counts live rows instead of the list's size, so a tab whose presents have all been claimed
    // is empty too. The states exclude one another, so at most one note is shown.
    const bool empty = state == LoadState::Loaded &&
                       std::ranges::none_of(RowsOf(historyFlag), [](Ref<GiftIndex> row) { return bool{row}; });
    view.loadingNote.SetActive(state == LoadState::Loading);
    // A run keeps its address: without one, the game's own server could not start.
    const bool offline = Url::Main().empty();
    view.failureNote.SetActive(state == LoadState::Failed && !offline);
    view.offlineNote.SetActive(state == LoadState::Failed && offline);
    view.noGiftsNote.SetActive(empty && !historyFlag);
    view.noHistoryNote.SetActive(empty && historyFlag);
}

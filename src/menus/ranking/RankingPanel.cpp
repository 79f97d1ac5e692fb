/*
 * Opens the rankings by one of three ways: an offline note without a server address, the tables
 * for a player who has registered a name, or else the name dialog. Deciding on a name sends it and
 * then goes on to the tables. The server's reply is fetched once and kept in rankingMpo;
 * SetRanking copies the table of the chosen tab from it into infoMpo, from which the grid's
 * callback fills the rows.
 */
#include "menus/ranking/RankingPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/CommunicationPanel.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/ui/RecycleGridLayout.h"
#include "menus/ranking/RankingNode.h"
#include "menus/startup/MainManager.h"
#include "server/Url.h"
#include "server/api/RankingController.h"
#include "services/device/Device.h"

#include <algorithm>

namespace {

using RankingInfoMpo = RankingPanel::RankingInfoMpo;

/// A name that is not offered for the rankings, where too many would share it.
constexpr std::string_view PlaceholderName = "Player";

/// What the server has accepted is stored, whether or not the panel is still there.
Task<> RegisterName(std::string name) {
    // If this throws, nothing is stored, and the next Open asks for the name again.
    co_await MainManager::SendProfile(name);
    Data::SetUserName(name);
    Data::SetIsOpenRanking(true);
}

void ReportFailure(const std::exception& error) {
    Log::Error("{0}", error);
    CommunicationPanel::OpenError();
}

RankingInfoMpo TableOf(const RankingPanel::RankingMpo& reply, RankingPanel::RankingType type) {
    if (!reply.infos) {
        // No tables, or none of this type, gives an empty one, which shows as zero rows.
        return {};
    }
    const auto table = std::ranges::find(*reply.infos, type, &RankingInfoMpo::type);
    return table != reply.infos->end() ? *table : RankingInfoMpo();
}

void RenamePlayer(RankingInfoMpo& table, const std::string& name) {
    if (!table.myData) {
        return;
    }
    table.myData->name = name;
    if (table.rankings) {
        // The player's row is found by rank, as it is for the highlight in OnDispRankingNode, so
        // both count on a rank standing only once in a table.
        const auto row = std::ranges::find(*table.rankings, table.myData->rank, &RankingNode::RankingDataMpo::rank);
        if (row != table.rankings->end()) {
            row->name = name;
        }
    }
}

} // namespace

void RankingPanel::OnStart() {
    view.recycleGrid->onDispNode.Add(Bind(this, &RankingPanel::OnDispRankingNode));
}

Task<> RankingPanel::Open() {
    if (Url::Main().empty()) {
        ShowOffline();
        co_return;
    }
    if (Data::IsOpenRanking()) {
        co_await ShowRanking();
        co_return;
    }
    if (Data::UserName() == PlaceholderName) {
        Data::SetUserName(Data::NewGuestName());
    }
    OpenNameInput();
}

void RankingPanel::ClickTypeTab(RankingType type) {
    // The tab is remembered even before there is a reply, and ShowRanking uses it later. A tap on
    // the present tab does nothing.
    if (std::exchange(rankingType, type) != type && rankingMpo) {
        SetRanking(*rankingMpo, type);
    }
}

void RankingPanel::OpenNameInput() const {
    view.nameInput->SetText(Data::UserName());
    // Sets the button for the text just filled in, without relying on SetText to notify.
    OnNameChanged(view.nameInput->GetText());
    view.nameDialog->Open();
}

void RankingPanel::OnNameChanged(const std::string& text) const {
    view.nameDecideButton->SetInteractable(!text.empty());
}

Task<> RankingPanel::ClickNameDecide() {
    const std::string name = view.nameInput->GetText();
    if (name.empty()) {
        co_return;
    }
    const bool sent = co_await SendName(name);
    // The dialog stays open after a failure, so the player can try again.
    if (!sent) {
        co_return;
    }
    const bool shown = co_await ShowRanking();
    if (shown) {
        view.nameDialog->Close();
    }
}

void RankingPanel::ShowOffline() const {
    // A run keeps its address, so the online parts need never come back.
    for (const Node part : view.onlineParts) {
        part.SetActive(false);
    }
    view.offlineNote.SetActive(true);
    view.rankingDialog->Open();
}

Task<bool> RankingPanel::ShowRanking() {
    // A failed fetch leaves this empty, so the next call asks the server again, while a success is
    // reused for as long as the panel lives.
    if (!rankingMpo) {
        rankingMpo = co_await GetRankingMpo();
    }
    if (rankingMpo) {
        SetRanking(*rankingMpo, rankingType);
    }
    co_return rankingMpo.has_value();
}

Task<std::optional<RankingPanel::RankingMpo>> RankingPanel::GetRankingMpo() {
    CommunicationPanel::OpenLoad();
    // Closes the loading display on each way out, after the handler below has opened the error.
    const engine::Finally closeLoad(&CommunicationPanel::CloseLoad);
    try {
        // Awaited inside the `try`, so that a failure of the request is caught here and not by the
        // caller.
        co_return co_await RankingController(Url::Main())
            .GetRanking(Data::GenerateId(), engine::Use<services::Device>().AppVersion());
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
    co_return std::nullopt;
}

Task<bool> RankingPanel::SendName(std::string name) {
    CommunicationPanel::OpenLoad();
    const engine::Finally closeLoad(&CommunicationPanel::CloseLoad);
    try {
        co_await RegisterName(name);
        co_return true;
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
    co_return false;
}

void RankingPanel::SetRanking(const RankingMpo& reply, RankingType type) {
    // Must come before TableOf makes its copy. Both callers pass rankingMpo itself as `reply`, so
    // the names changed here are the ones that get copied.
    UpdateRankingName();
    for (int tab = 0; const Ref<ui::Image> image : view.tabImages) {
        // The images have to stand in the order of RankingType's values.
        image->SetColor(tab++ == static_cast<int>(type) ? view.selectTabColor : view.unselectTabColor);
    }
    infoMpo = TableOf(reply, type);
    // The table and the count are in place before the grid starts, since its callback reads
    // infoMpo.
    view.recycleGrid->dispNodeNum = RowCount();
    view.recycleGrid->Initialize();
    // The number of rows serves as the limit: with 100 rows, a player at rank 250 reads "100+".
    view.myNode->Initialize(infoMpo.myData, RowCount(), true);
    view.rankingDialog->Open();
}

void RankingPanel::UpdateRankingName() {
    if (rankingMpo && rankingMpo->infos) {
        for (RankingInfoMpo& table : *rankingMpo->infos) {
            RenamePlayer(table, Data::UserName());
        }
    }
}

void RankingPanel::OnDispRankingNode(int index, Node node) {
    // An index outside the table hides the node instead of leaving an old row on it.
    const bool inTable = infoMpo.rankings && index >= 0 && index < RowCount();
    if (inTable) {
        const auto& row = (*infoMpo.rankings)[static_cast<std::size_t>(index)];
        RowOf(node)->Initialize(row, RowCount(), infoMpo.myData && infoMpo.myData->rank == row.rank);
    }
    node.SetActive(inTable);
}

Ref<RankingNode> RankingPanel::RowOf(Node node) {
    for (const auto& [known, row] : nodeDictionary) {
        if (known == node) {
            return row;
        }
    }
    // Looks the component up once for each node; later calls for that node find it in the list.
    return nodeDictionary.emplace_back(node, node.Get<RankingNode>()).second;
}

int RankingPanel::RowCount() const {
    return infoMpo.rankings ? static_cast<int>(infoMpo.rankings->size()) : 0;
}

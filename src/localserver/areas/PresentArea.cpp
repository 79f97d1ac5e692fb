/*
 * Works out which of the master's presents an account can still take, and records those it takes.
 * `Waiting` is the one place that decides this, and both the list and the claim go through it, so
 * a present can be claimed only while it would be listed. A row in `claimed_presents` removes a
 * present from that list and at the same time feeds the history.
 */
#include "localserver/areas/PresentArea.h"

#include "localserver/Refusal.h"
#include "localserver/areas/Account.h"

#include <algorithm>

namespace localserver::PresentArea {
namespace {

bool HasClaimed(const Request& request, const Account& account, int present) {
    return request.database
        .Query("SELECT 1 FROM claimed_presents WHERE account = ? AND present = ?", account.id, present)
        .executeStep();
}

std::vector<PresentMpo> Waiting(const Request& request, const Account& account) {
    // The index into the titles and descriptions, which need an entry for both 0 and 1. Any
    // language other than Japanese gets the second.
    const std::size_t language = account.language == "Japanese" ? 0 : 1;
    std::vector<PresentMpo> waiting;
    for (const Master::Present& present : request.master.presents) {
        // The start belongs to the period and the end does not: a present that ends at 12:00 is
        // gone at 12:00 sharp. The query comes last, so it runs only for presents whose period is
        // open.
        if (present.start <= request.now && request.now < present.end && !HasClaimed(request, account, present.id)) {
            // The start shown is never earlier than the account: for a present from 1 May and an
            // account opened on 10 May it is 10 May.
            waiting.push_back({.id = present.id,
                               .item_id = present.item_id,
                               .count = present.count,
                               .title = present.titles.at(language),
                               .description = present.descriptions.at(language),
                               .start = std::max(present.start, account.createdAt),
                               .end = present.end});
        }
    }
    return waiting;
}

PresentsMpo ReplyWith(std::vector<PresentMpo> presents) {
    PresentsMpo reply;
    reply.presents = std::move(presents);
    return reply;
}

} // namespace

PresentsMpo LoadPresentList(const Request& request) {
    return ReplyWith(Waiting(request, Account::Of(request)));
}

PresentsMpo LoadPresentHistoryList(const Request& request) {
    // Everything shown comes from the claim's own row and not from the master, so a present stays
    // in the history after the master has dropped or changed it.
    auto rows = request.database.Query("SELECT * FROM claimed_presents WHERE account = ? ORDER BY claimed_at DESC",
                                       Account::Of(request).id);
    std::vector<PresentMpo> claimed;
    while (rows.executeStep()) {
        claimed.push_back({.id = rows.getColumn("present").getInt(),
                           .item_id = rows.getColumn("item_id").getInt(),
                           .count = rows.getColumn("count").getInt(),
                           .title = rows.getColumn("title").getString(),
                           .description = rows.getColumn("description").getString(),
                           .start = engine::DateTime().AddTicks(rows.getColumn("claimed_at").getInt64())});
    }
    return ReplyWith(std::move(claimed));
}

PresentsMpo GetPresent(const Request& request) {
    const Account account = Account::Of(request);
    const std::vector<PresentMpo> waiting = Waiting(request, account);
    // Searching the waiting ones instead of the master makes an unknown id, a closed period and a
    // second claim all end in the same refusal.
    const auto present = std::ranges::find(waiting, request.form.Int("present_id"), &PresentMpo::id);
    if (present == waiting.end()) {
        throw Refusal(Status::NotFound, "No such present is waiting.");
    }
    // This row is what `HasClaimed` looks for. The texts are stored in the language of the moment,
    // and the history keeps them so even if the player changes language later.
    request.database.Execute(
        "INSERT INTO claimed_presents (account, present, item_id, count, title, description, claimed_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        account.id, present->id, present->item_id, present->count, present->title, present->description,
        request.now.Ticks());
    return ReplyWith({*present});
}

} // namespace localserver::PresentArea

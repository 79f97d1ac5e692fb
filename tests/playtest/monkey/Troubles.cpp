#include "playtest/monkey/Troubles.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <numeric>

namespace playtest {

using services::StandInMode;
using ServerFault = support::DirectHttpClient::Fault;

/// Dealt from a deck that holds each kind as often as it is due, so that a run of any length meets them all.
void Troubles::Cause() {
    struct Kind {
        const char* name;
        void (Troubles::*cause)();
    };
    // A kind's share of a round is the number of its entries: with nine entries, two of them the
    // server's, each round breaks the server twice and causes every other kind once.
    static constexpr std::array Kinds{
        Kind{"server", &Troubles::BreakServer},
        Kind{"server", &Troubles::BreakServer},
        Kind{"network", &Troubles::BreakNetwork},
        Kind{"disk", &Troubles::BreakDisk},
        Kind{"unwritable save", &Troubles::SpoilSave},
        Kind{"ads", &Troubles::BreakAds},
        Kind{"store", &Troubles::BreakStore},
        Kind{"update", &Troubles::AskForUpdate},
        Kind{"measurement", &Troubles::BreakMeasurement},
    };
    // The deck is refilled only once it has run out, with the indices 0 to 8, so a kind can come
    // twice in a row only across two rounds or by being listed twice.
    if (deck_.empty()) {
        deck_.resize(Kinds.size());
        std::iota(deck_.begin(), deck_.end(), 0);
    }
    const auto dealt = deck_.begin() + dice_.Between(0, static_cast<int>(deck_.size()) - 1);
    const Kind& kind = Kinds.at(*dealt);
    // Erasing invalidates the iterator, so the index is read first; the chosen entry itself lives
    // in the static table and stays good for the call below.
    deck_.erase(dealt);
    stage_.CountTrouble(kind.name);
    (this->*kind.cause)();
}

void Troubles::Heal() {
    stage_.Note("all troubles end");
    stage_.http.Heal();
    stage_.http.latencySeconds = 0;
    stage_.http.master.updates.clear();
    MendDisk();

    app::Assembly& outside = *stage_.assembly;
    outside.ads.startMode = outside.ads.loadMode = StandInMode::Answer;
    outside.ads.failsToShow = false;
    outside.ads.loadSeconds = 0;
    outside.store.faults = {};
    outside.analytics.mode = outside.referrer.mode = StandInMode::Answer;
    outside.attribution.silent = false;
}

void Troubles::BreakServer() {
    // Every endpoint ends with the empty text, and a single letter picks some of them.
    const std::string ending = dice_.Pick({"", "", "n", "t", "e", "s", "r", "g"});
    // Ways 2 to 6 all lead to the last branch, so about five in seven server troubles are failed
    // requests rather than odd answers.
    const int way = dice_.Between(0, 6);
    stage_.Note(fmt::format("server trouble {} at the endpoints ending in \"{}\"", way, ending));
    if (way == 0) {
        stage_.http.Answer({.status = 500}, ending);
    } else if (way == 1) {
        // Nothing, nil, an empty array and an empty map.
        stage_.http.AnswerBytes(dice_.Pick({"", "\xc0", "\x90", "\x80"}), ending);
    } else {
        stage_.http.Fail(
            dice_.Pick({ServerFault::Refuse, ServerFault::Hang, ServerFault::Rubbish, ServerFault::LoseReply}), ending);
    }
}

void Troubles::BreakNetwork() {
    // Both settings are drawn afresh, so a second network trouble replaces the first and may even
    // bring the network back.
    stage_.http.reachable = !dice_.OneIn(4);
    stage_.http.latencySeconds = dice_.Pick({0.1, 0.5, 2.0, 6.0});
    stage_.Note(stage_.http.reachable ? fmt::format("requests take {} s", stage_.http.latencySeconds) : "no network");
}

void Troubles::BreakDisk() {
    stage_.Note("the disk fails");
    stage_.save.diskFull = true;
    // The flag keeps a second disk trouble from renaming the obstacle file onto the folder that is
    // already hidden.
    if (!folderIsHidden_ && dice_.OneIn(2)) {
        // With a file in the folder's place nothing can be written below it, whatever the user's rights.
        std::filesystem::rename(stage_.dataFolder.Path(), HiddenFolder());
        const std::ofstream obstacle{stage_.dataFolder.Path()};
        folderIsHidden_ = true;
    }
}

// It may be called with nothing broken: the flag is cleared as it is read, so the folder is put
// back only once. The obstacle is removed first because a folder cannot be renamed over a file,
// and the error codes keep both calls from throwing out of the destructor.
void Troubles::MendDisk() {
    stage_.save.diskFull = false;
    stage_.store.refusesWrites = false;
    if (std::exchange(folderIsHidden_, false)) {
        std::error_code ignored;
        std::filesystem::remove(stage_.dataFolder.Path(), ignored);
        std::filesystem::rename(HiddenFolder(), stage_.dataFolder.Path(), ignored);
    }
}

/// It still reads, and the rest of the disk is sound.
void Troubles::SpoilSave() {
    stage_.Note("the save stops taking writes");
    stage_.store.refusesWrites = true;
}

void Troubles::BreakAds() {
    services::TestAdNetwork& ads = stage_.assembly->ads;
    ads.startMode = AnyMode();
    ads.loadMode = AnyMode();
    // The trail shows this one negated, so "show true" there means that ads can be shown.
    ads.failsToShow = dice_.OneIn(2);
    ads.loadSeconds = dice_.Pick({0.0, 1.0, 20.0});
    stage_.Note(fmt::format("ad trouble: start {}, load {} in {} s, show {}", fmt::underlying(ads.startMode),
                            fmt::underlying(ads.loadMode), ads.loadSeconds, !ads.failsToShow));
}

void Troubles::BreakStore() {
    services::TestStore::Faults& faults = stage_.assembly->store.faults;
    faults.detailed = dice_.OneIn(2);
    // Each call sets one of the five faults and leaves earlier ones in place, so a store may be
    // silent and without receipts at once; only the detail flag is drawn again every time.
    const int way = dice_.Between(0, 4);
    stage_.Note(fmt::format("store trouble {}", way));
    switch (way) {
    case 0:
        faults.initialization =
            dice_.Pick({services::StoreFailure::Unreachable, services::StoreFailure::NothingOnSale});
        break;
    case 1:
        faults.purchase = static_cast<services::PurchaseFailureReason>(dice_.Between(0, 8));
        break;
    case 2:
        faults.silent = true;
        break;
    case 3:
        faults.noReceipt = true;
        break;
    default:
        faults.losesConfirmations = true;
    }
}

void Troubles::BreakMeasurement() {
    app::Assembly& outside = *stage_.assembly;
    outside.analytics.mode = AnyMode();
    outside.referrer.mode = AnyMode();
    outside.attribution.silent = dice_.OneIn(2);
    stage_.Note(fmt::format("analytics trouble {}, referrer trouble {}", fmt::underlying(outside.analytics.mode),
                            fmt::underlying(outside.referrer.mode)));
}

void Troubles::AskForUpdate() {
    localserver::UpdateMpo update;
    update.max_ver = stage_.device.version;
    update.store_ver = "9.0.0";
    update.force = dice_.OneIn(4);
    // The list is replaced, not added to, so there is at most one update on offer and the latest
    // draw decides whether it is forced.
    stage_.http.master.updates = {update};
    stage_.Note(update.force ? "the server demands an update" : "the server offers an update");
}

// Answer is among the choices, so a trouble may leave a service working, or mend one that an
// earlier trouble broke.
StandInMode Troubles::AnyMode() {
    return dice_.Pick({StandInMode::Answer, StandInMode::Fail, StandInMode::Throw, StandInMode::Silent});
}

} // namespace playtest

/*
 * Follows coins and boosters through a run by adding up the game's own requests, then compares the
 * sums with what the game holds. Requests must be booked before the frame is reconciled, since
 * reconciling takes the held numbers over as the new base. Boosters that vanish between two frames
 * are gathered until the next scene, which has to account for them.
 */
#include "playtest/monkey/Ledger.h"

#include "foundation/data/Data.h"
#include "foundation/data/ServerSave.h"
#include "match/control/PlayGameController.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace playtest {

using Request = support::DirectHttpClient::Request;
using Velloran::Api::Shared::History::GetCoinType;
using Velloran::Api::Shared::History::UseCoinType;

void Ledger::Open(bool carriedOver) {
    // Compared before the reset below, while the books still hold the last run's closing numbers.
    report_.Require(!carriedOver || (coins_ == Data::CoinCount() && boosters_ == HeldBoosters()),
                    "coins or boosters changed over a clean restart");
    coins_ = Data::CoinCount();
    boosters_ = HeldBoosters();
    taken_ = {};
    receipts_.clear();
    purchases_ = 0;
    giftIsDue_ = Data::AppVer().empty();
}

void Ledger::Book(const Request& request) {
    if (request.url.ends_with("History/GetCoin")) {
        BookCoins(request, "get_num", 1);
        if (std::stoi(request.Field("type_id")) == static_cast<int>(GetCoinType::Purchase)) {
            // Receipts are a set, so one sent twice counts once, and a second credit for it makes
            // 2 purchases against 1 receipt.
            report_.Require(++purchases_ <= receipts_.size(), "coins were credited twice for one purchase");
        }
    } else if (request.url.ends_with("History/UseCoin")) {
        BookCoins(request, "use_num", -1);
        if (std::stoi(request.Field("type_id")) == static_cast<int>(UseCoinType::BuyBooster)) {
            const int type = std::stoi(request.Field("sub_int"));
            boosters_.at(type) += ServerSave::GetBoosterBuyVolume(static_cast<BoosterType>(type));
        }
    } else if (request.url.find("/Purchase/") != std::string::npos &&
               request.body.find("receipt=") != std::string::npos) {
        receipts_.insert(request.Field("receipt"));
    }
}

void Ledger::BookCoins(const Request& request, const char* amountField, int sign) {
    const std::int64_t amount = std::stoll(request.Field(amountField));
    coins_ += sign * amount;
    // The sum has already moved: from 100 coins, a use of 30 must report 70 left. The amount
    // itself is never negative; `sign` gives the direction.
    report_.Require(amount >= 0 && std::stoll(request.Field("rest_num")) == coins_,
                    fmt::format("a history record does not lead to {} coins: {}", coins_, request.body));
}

void Ledger::Reconcile(bool online) {
    const int held = Data::CoinCount();
    if (held < 0) {
        report_.faults.push_back(fmt::format("coins fell below zero, to {}", held));
    } else if (online && held != coins_) {
        report_.faults.push_back(fmt::format("coins do not add up: {} are held, {} accounted for", held, coins_));
    }
    // Taken over even after a mismatch, so that one error is not reported again on each later
    // frame.
    coins_ = held;

    // The gift is due until the version is first stored. It must enter the books before the
    // boosters are compared, or it would count as unpaid.
    if (giftIsDue_ && !Data::AppVer().empty()) {
        giftIsDue_ = false;
        boosters_.fill(Data::DefaultBoosterNum);
    }
    ReconcileBoosters(online);
}

void Ledger::ReconcileBoosters(bool exact) {
    const Boosters held = HeldBoosters();
    for (std::size_t type = 0; type < held.size(); ++type) {
        if (held[type] < 0) {
            report_.faults.push_back(fmt::format("boosters fell below zero: {}", held));
        } else if (exact && held[type] > boosters_[type]) {
            report_.faults.push_back(fmt::format("boosters do not add up: {} are held, {} paid for", held, boosters_));
        }
        // With 5 on the books and 3 held, 2 were taken. A surplus adds nothing, so it cannot
        // cancel out boosters taken earlier.
        taken_[type] += std::max(0, boosters_[type] - held[type]);
    }
    boosters_ = held;
}

// Outside a match the expected counts are all zero, so a booster taken without a match following
// is a fault.
void Ledger::EnterScene(bool isMatch) {
    const Boosters atWork = isMatch ? Boosters{*PlayGameController::boosterLife, *PlayGameController::boosterServe,
                                               *PlayGameController::boosterCoin}
                                    : Boosters{};
    report_.Require(taken_ == atWork,
                    fmt::format("boosters do not add up: {} were taken, {} are at work", taken_, atWork));
    taken_ = {};
}

// `Book` indexes this array by booster type, and `EnterScene` lists its counts in the same order,
// so the three must change together.
Ledger::Boosters Ledger::HeldBoosters() {
    return {Data::BoosterLife(), Data::BoosterServe(), Data::BoosterCoin()};
}

} // namespace playtest

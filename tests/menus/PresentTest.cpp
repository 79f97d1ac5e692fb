/*
 * Checks the present box: claiming, the history tab, the badge on the title and what remains after
 * failures. Offer adds presents to the test server, which already holds one of 200 coins. Many
 * steps raise the server's latency so that a tab, a row or the whole scene goes away while a reply
 * is still on its way. Coins are to be credited once per accepted claim, however the screen has
 * changed.
 */
#include "foundation/data/Data.h"
#include "support/TitleFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class Presents : public support::TitleFixture {
protected:
    void Offer(int itemId, int count, const std::string& description) {
        // Ids follow the list's size, so they stay unique as long as presents are only appended.
        const int id = static_cast<int>(http.master.presents.size()) + 1;
        http.master.presents.push_back(
            {.id = id, .item_id = itemId, .count = count, .descriptions = {description, description}});
    }

    void OpenBox() {
        LaunchAsRegular();
        Choose("Presents");
    }

    static std::vector<Node> Rows() {
        std::vector<Node> rows;
        // Inactive children of the list are left out, so only the rows that are showing count.
        std::ranges::copy_if(FindVisible("Content", FindVisible("List")).Children(), std::back_inserter(rows),
                             &Node::IsActive);
        return rows;
    }

    static bool HasBadge() { return static_cast<bool>(FindVisible("Badge", FindVisible("Presents"))); }
};

TEST_F(Presents, CoinsAreClaimedOnceAndMoveToTheHistory) {
    Offer(2, 1, "Unknown item");
    Offer(1, 50, "Thanks");
    LaunchAsRegular();
    Frames(3);
    EXPECT_TRUE(HasBadge());
    Choose("Presents");
    Choose("GiftTab");
    EXPECT_EQ(http.Count("LoadPresentList"), 1);
    // The stock present and the two offered ones. The newest comes first, so row 0 is "Thanks" and
    // row 1 the unknown item.
    ASSERT_EQ(Rows().size(), 3U);
    EXPECT_FLOAT_EQ(Rows()[0].Position().y - Rows()[1].Position().y, 105);
    EXPECT_FALSE(FindVisible("Claim", Rows()[1]));

    http.latencySeconds = 0.2;
    // The position is taken before the first tap, so that the second tap hits the same spot while
    // the first claim is still waiting for its reply.
    const Vec2 claim = CenterOf(FindVisible("Claim"));
    Tap(claim);
    Tap(claim);
    Seconds(1);
    EXPECT_EQ(Data::CoinCount(), 50);
    EXPECT_EQ(http.Count("History/GetCoin"), 1);
    EXPECT_EQ(http.Last("History/GetCoin").Field("type_id"), "6");
    EXPECT_TRUE(HasBadge());
    Choose("Claim");
    EXPECT_EQ(Data::CoinCount(), 250);
    // The present with the unknown item stays in the list, but it has no button and must not keep
    // the badge alight.
    EXPECT_EQ(Rows().size(), 1U);
    EXPECT_FALSE(HasBadge()) << "what is left cannot be claimed";

    Choose("HistoryTab");
    EXPECT_EQ(Rows().size(), 2U);
    EXPECT_THAT(Words("List"), HasSubstr("Thanks||2025-01-15 12:00:"));
    EXPECT_FALSE(FindVisible("Claim"));
}

TEST_F(Presents, AReplyFillsItsOwnTabOnlyAndOnlyOnce) {
    OpenBox();
    // With three seconds of latency the quick changes of tab leave requests in flight, and a late
    // reply must neither fill the other tab nor add its rows twice.
    http.latencySeconds = 3;
    Click("HistoryTab");
    Click("GiftTab");
    Click("HistoryTab");
    Seconds(4);
    EXPECT_THAT(Words("List"), testing::StartsWith("You haven't claimed"));

    for (const char* tab : {"GiftTab", "HistoryTab", "GiftTab"}) {
        Click(tab);
    }
    Seconds(5);
    EXPECT_EQ(Rows().size(), 1U);
    EXPECT_FALSE(FindVisible("PresentsUnavailable"));
}

TEST_F(Presents, AClaimIsCreditedForGoodAfterItsRowOrItsSceneHasGone) {
    Offer(1, 50, "Thanks");
    OpenBox();
    http.latencySeconds = 2;
    Click("Claim");
    Click("HistoryTab");
    Click("GiftTab");
    Seconds(3);
    EXPECT_EQ(Data::CoinCount(), 50);

    Click("Claim");
    Click("HistoryTab");
    Click("GiftTab");
    // Leaves the scene while the second claim is pending. The restart below shows that its 200
    // coins were not only credited but also stored.
    JumpTo(SceneName::PlayData);
    Seconds(3);
    EXPECT_EQ(log.Count("途中で遷移した"), 1) << "for the gifts, and not for the history";
    NewRun();
    EXPECT_EQ(Data::CoinCount(), 250);
}

TEST_F(Presents, WithoutTheGamesOwnServerTheySayThatItCouldNotStart) {
    serverUrl.clear();
    // The new run comes after the change of address, so that the game starts without a server.
    NewRun();
    OpenBox();
    EXPECT_THAT(Words("List"), HasSubstr("The game's own server"));
    EXPECT_THAT(Words("List"), testing::Not(HasSubstr("connection")));
}

TEST_F(Presents, FailuresCreditNothingAndTheNextLoadOffersThePresentAgain) {
    OpenBox();
    http.Fail(Fault::Refuse);
    Choose("Claim");
    EXPECT_EQ(Data::CoinCount(), 0);
    EXPECT_EQ(Rows().size(), 1U);
    // The row stays after the refused claim but loses its button; loading the tab again is what
    // offers the present once more.
    EXPECT_FALSE(FindVisible("Claim"));
    Choose("HistoryTab");
    EXPECT_THAT(Words("List"), HasSubstr("couldn't load"));
    EXPECT_FALSE(FindVisible("ConnectionErrorTitle Dialog"));

    http.Heal();
    Choose("GiftTab");
    Choose("Claim");
    EXPECT_EQ(Data::CoinCount(), 200);
    EXPECT_THAT(Words("List"), HasSubstr("No presents"));
}

} // namespace

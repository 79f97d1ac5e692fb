/*
 * Checks the ranking dialog from the first request for a name to its tables, its errors and play
 * without a server. A player without a registered name meets the name dialog first; the ranking is
 * fetched once the server has accepted a name. One reply holds the tables for both tabs and is
 * reused until the title is loaded again. Some tests use the test server's own scores, others
 * replace the whole reply through AnswerWith.
 */
#include "foundation/data/Data.h"
#include "foundation/dialog/CommunicationPanel.h"
#include "server/wire/records/ranking/RankingMpo.h"
#include "support/TitleFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace Velloran::Api::Shared::Ranking;
using testing::HasSubstr;
using testing::MatchesRegex;

class Ranking : public support::TitleFixture {
protected:
    void LaunchNamed() {
        // With both values stored before the launch, the ranking opens without asking for a name.
        Data::SetUserName("Me");
        Data::SetIsOpenRanking(true);
        LaunchAsRegular();
    }

    // The first table belongs to the tab that opens first, the second to the monthly one. A
    // shorter list leaves the later tab without a table.
    void AnswerWith(MessagePack::List<RankingInfoMpo> tables) {
        RankingMpo reply;
        reply.baseParam.emplace().server_datetime = clock.UtcNow();
        reply.infos = std::move(tables);
        http.AnswerRecord(reply, "GetRanking");
    }

    void DismissError() {
        EXPECT_TRUE(FindVisible("ConnectionErrorTitle Dialog"));
        // The loading panel has to be gone by the time the error shows.
        EXPECT_FALSE(CommunicationPanel::IsLoading());
        Choose("Ok");
    }

    static bool IsGold(std::string_view row) {
        return FindVisible("Name", FindVisible(row)).Get<ui::Text>()->GetColor() != Color::White;
    }
};

TEST_F(Ranking, AsksForANameFirstAndThenServesBothTabsFromOneReply) {
    Data::SetUserName("Player");
    LaunchAsRegular();
    // This score is a day old after the clock moves on, so it belongs in the monthly table but not
    // in the first one.
    http.AddScore(http.CreateAccount("Yesterday").generate_id, 12'345);
    clock.Advance(86'400);
    http.AddScore(Data::GenerateId(), 7);

    Choose("Ranking");
    EXPECT_THAT(Words("Input"), MatchesRegex("Guest[0-9]{5}"));
    Type("");
    Choose("DecideName");
    // An empty name is turned down, and the player stays unregistered.
    EXPECT_FALSE(Data::IsOpenRanking());
    Type("たっきゅう王");
    Choose("DecideName");
    EXPECT_EQ(http.Last("UpdateUser").Field("name"), "たっきゅう王");
    EXPECT_FALSE(FindVisible("RankingName Dialog"));
    EXPECT_EQ(Words("List"), "たっきゅう王|7");

    Choose("MonthlyRanking");
    Choose("ChangeName");
    Type("Ace");
    Choose("DecideName");
    Choose("Close");
    Choose("Ranking");
    // The renamed player appears in the monthly table although nothing was fetched again, and the
    // dialog has reopened on the tab last used. 12,345 is shortened to 12.3K.
    EXPECT_EQ(Words("List"), "Yesterday|12.3K|Ace|7");
    EXPECT_EQ(Words("Own Row"), "Ace|7");
    EXPECT_EQ(http.Count("GetRanking"), 1);
}

TEST_F(Ranking, ALongTableScrollsToItsEndAndTheOwnRowLiesBeyondIt) {
    std::vector<RankingDataMpo> rows;
    for (int rank = 1; rank <= 100; ++rank) {
        // Rank 1 gets a score of 499 and rank 100 gets 400, so a row in the wrong place shows in
        // its numbers.
        rows.push_back({.name = engine::Format("P{0}", rank), .score = 500 - rank, .rank = rank});
    }
    AnswerWith({{{.rankings = rows, .myData = {{.score = 3, .rank = 250}}}}});
    LaunchNamed();
    Choose("Ranking");
    // The first three rows carry no number in their text; numbers begin with the fourth.
    EXPECT_THAT(Words("List"), testing::StartsWith("P1|499|P2|498|P3|497|4|P4|496|"));
    EXPECT_EQ(Words("Own Row"), "100+|Me|3");
    ScrollToEnd();
    // Row nodes are named from zero, so "99" is rank 100 and a node called "100" would be one row
    // too many.
    EXPECT_EQ(Words("99"), "100|P100|400");
    EXPECT_FALSE(FindVisible("100", FindVisible("List")));
}

TEST_F(Ranking, TiesOddRowsAndMissingListsAreShownSoundly) {
    // The first row has an overlong name with line breaks and a rank of 0, so it gets no medal and
    // no gold. The other two share rank 2 and score 5, and the player's own data equals "Old"
    // alone.
    const std::vector<RankingDataMpo> rows{{std::string(200, 'W') + "\nW\nW", 9, 0}, {"Old", 5, 2}, {"Tied", 5, 2}};
    AnswerWith({{{.rankings = rows, .myData = rows[1]}}});
    LaunchNamed();
    Choose("Ranking");
    EXPECT_FALSE(FindVisible("Medal", FindVisible("0")));
    const Node longName = FindVisible("Name", FindVisible("0"));
    const Vec2 extent = longName.Get<ui::Text>()->Layout().extent;
    EXPECT_TRUE(extent.x <= longName.Size().x && extent.y <= longName.Size().y);
    // The own entry shows the current name in place of the one in the reply, while the tied rival
    // keeps his.
    EXPECT_EQ(Words("1") + "|" + Words("2"), "Me|5|Tied|5");
    EXPECT_TRUE(!IsGold("0") && IsGold("1") && IsGold("2"));

    Choose("MonthlyRanking");
    EXPECT_THAT(Words("List"), HasSubstr("No scores yet"));
    for (const auto& tables : {MessagePack::List<RankingInfoMpo>(), {{RankingInfoMpo()}}}) {
        AnswerWith(tables);
        // Loading the title again makes the dialog fetch the new answer instead of reusing the
        // earlier reply.
        JumpTo(SceneName::Title);
        Choose("Ranking");
        EXPECT_THAT(Words("List"), HasSubstr("No scores yet"));
        EXPECT_EQ(Words("Own Row"), "-|Me|-");
    }
}

TEST_F(Ranking, EachFailureShowsTheErrorAndKeepsOnlyWhatTheServerAccepted) {
    LaunchAsRegular();
    Choose("Ranking");
    Type("Ace");
    http.Fail(Fault::Refuse);
    Choose("DecideName");
    DismissError();
    EXPECT_NE(Data::UserName(), "Ace");
    EXPECT_FALSE(Data::IsOpenRanking());

    http.Heal();
    // Only the second request hangs, so the name is accepted and stored even though the table
    // never arrives.
    http.Fail(Fault::Hang, "GetRanking");
    Choose("DecideName");
    EXPECT_TRUE(CommunicationPanel::IsLoading());
    Seconds(10);
    DismissError();
    EXPECT_EQ(Data::UserName(), "Ace");
    EXPECT_FALSE(FindVisible("Ranking Dialog"));

    http.Heal();
    Choose("Cancel");
    // The name dialog is skipped this time, because the earlier acceptance has registered the
    // player.
    Choose("Ranking");
    EXPECT_EQ(Words("Own Row"), "-|Ace|-");
}

TEST_F(Ranking, WithoutAServerItSaysThatRankingsAreOfflineAndAsksForNothing) {
    serverUrl.clear();
    NewRun();
    Data::SetUserName("Me");
    LaunchAsRegular();
    for (const bool registered : {false, true}) {
        Data::SetIsOpenRanking(registered);
        JumpTo(SceneName::Title);
        Choose("Ranking");
        ASSERT_TRUE(FindVisible("Ranking Dialog")) << registered;
        EXPECT_THAT(Words("Ranking Dialog"), HasSubstr("Rankings are offline"));
        // Neither a registered nor an unregistered player may see these parts, which make sense
        // only with a server.
        for (const char* online :
             {"RankingName Dialog", "ConnectionErrorTitle Dialog", "List", "Own Row", "MonthlyRanking", "ChangeName"}) {
            EXPECT_FALSE(FindVisible(online)) << online << " " << registered;
        }
        Choose("Close");
        EXPECT_FALSE(FindVisible("Ranking Dialog"));
    }
    EXPECT_EQ(http.Count("GetRanking") + http.Count("UpdateUser"), 0);
    EXPECT_EQ(Data::UserName(), "Me");
}

TEST_F(Ranking, ANameAcceptedAfterTheTitleHasGoneIsStored) {
    LaunchAsRegular();
    Choose("Ranking");
    Type("Ace");
    http.latencySeconds = 2;
    Choose("DecideName");
    // The reply comes after the scene has gone. The name still has to be stored, but no table is
    // requested for a dialog that no longer exists.
    JumpTo(SceneName::PlayData);
    Seconds(3);
    EXPECT_EQ(Data::UserName(), "Ace");
    EXPECT_TRUE(Data::IsOpenRanking());
    EXPECT_EQ(http.Count("GetRanking"), 0);
    EXPECT_FALSE(CommunicationPanel::IsLoading());
}

} // namespace

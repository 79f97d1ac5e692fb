/*
 * Drives a Core the way a client does, with an endpoint path and a url-encoded form, and judges it
 * by the status, the decoded reply and what is left in its SQLite file. The fixture gives each
 * test a fresh folder, a clock that the test moves by hand and a Master that it may change while
 * the core runs. The first tests cover accounts, forms, rankings, presents, purchases and erasure
 * on the fixture's own core. The later ones start further cores on files that are new, damaged,
 * read-only or locked, and compare a shared server with a player's own one. Those depend on order:
 * a file's bytes are read before it is locked or made read-only, so that they can be compared
 * afterwards.
 */
#include "localserver/Core.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/storage/FileHeld.h"
#include "engine/time/VirtualClock.h"
#include "localserver/Database.h"
#include "localserver/UnusableData.h"
#include "server/wire/msgpack/MessagePackSerializer.h"
#include "support/AsNobody.h"
#include "support/Bytes.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

namespace localserver {
namespace {

using engine::Format;
using support::Bytes;
using testing::ElementsAre;
using namespace std::chrono_literals;

// In seconds, the unit of clock.Advance.
constexpr double Hour = 3'600;
const std::string Device = "language=English&app_ver=1.1.0&model=m&legal_ver=0";
// Starts with an ampersand, so it is appended straight after an account or a name field, while
// Device has none and needs one put before it.
const std::string Profile = "&coin=1&racket=1&login_count=1&tutorial=0&tutorial_skip=0";

/// The names in a folder, in order.
std::vector<std::string> Listing(const support::TemporaryFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename());
    }
    // A directory iterator promises no order, and the callers compare with ElementsAre, which
    // does.
    std::ranges::sort(names);
    return names;
}

/// The same data, in the rollback-journal mode.
std::string WithRollbackJournal(std::string database) {
    // The header's write and read versions.
    database[18] = database[19] = '\x01';
    return database;
}

/// Refuses to start with a reason that names the database file.
auto NamesTheFile(const std::string& file) {
    return testing::Throws<UnusableData>(testing::Property(&UnusableData::what, testing::HasSubstr(file)));
}

// Tests assign to master or add to it after core is built and expect the next answer to follow, so
// the core has to go on reading this very object.
class LocalServerCore : public testing::Test {
protected:
    Core::Reply Post(const std::string& endpoint, const std::string& form) {
        return core.Handle("/Android/" + endpoint, form);
    }

    // Only the body is decoded and the status is dropped, so a refusal has to be looked for in
    // baseParam->error. Where R is MpoBase, just that shared part of the reply is read, which lets
    // one loop check endpoints with different reply types.
    template <class R>
    static R AskOf(Core& server, const std::string& endpoint, const std::string& form) {
        const auto options = MessagePack::MessagePackSerializerOptions::WithRecords();
        const std::string body = server.Handle("/Android/" + endpoint, form).body;
        return MessagePack::MessagePackSerializer::Deserialize<R>(body, options).value();
    }

    template <class R>
    R Ask(const std::string& endpoint, const std::string& form) {
        return AskOf<R>(core, endpoint, form);
    }

    /// The form field that names a new account.
    std::string NewAccount(const std::string& device = Device) {
        // Returns the whole "generate_id=..." pair and not the bare id, so callers use it as the
        // start of a form and add further fields with an ampersand.
        return "generate_id=" + Ask<MainMpo>("Main/Register", device).userMpo->generate_id;
    }

    // Returns the status alone. The rankings test relies on a match with result 2 not counting,
    // whatever its score, while the default of 0 does count.
    Status Play(const std::string& account, int score, int result = 0) {
        return Post("History/FinishGame", Format("{0}&player_racket=1&result={1}&score={2}&continue_count=0&booster_1=0"
                                                 "&booster_2=0&booster_3=0&time=9&play_count=1&app_ver=1",
                                                 account, result, score))
            .status;
    }

    // The enum's value is the table's index in the reply, so the order of RankingType and the
    // order in which the server lists its tables must agree.
    RankingInfoMpo Table(const std::string& account, RankingType type) {
        return Ask<RankingMpo>("Ranking/GetRanking", account + "&app_ver=1").infos->at(static_cast<int>(type));
    }

    static std::string PurchaseForm(const std::string& account, const std::string& product,
                                    const std::string& receipt) {
        // The receipt is JSON, and its quotes and braces have to be escaped to travel as one form
        // value.
        return Format("{0}&product_type=0&product_id={1}&receipt={2}&language=l&app_ver=1&model=m&os=o", account,
                      product, engine::PercentEncode(receipt));
    }

    static std::string Receipt(const std::string& product, const std::string& transaction) {
        return R"({"store":"test","product_id":")" + product + R"(","transaction_id":")" + transaction + R"("})";
    }

    // Gives only the flag in the body. A purchase refused by status has to be checked through Post
    // instead.
    bool Buy(const std::string& account, const std::string& product, const std::string& receipt) {
        return Ask<ApplyPurchaseProductStatusMpo>("Purchase/ApplyPurchaseProduct",
                                                  PurchaseForm(account, product, receipt))
            .IsProcessPurchaseResult;
    }

    // The connection is a temporary that closes at the end of the statement. Closing the last
    // connection folds a write-ahead log back into the main file, so a folder.Read that follows
    // sees the whole change.
    void Execute(const char* sql) const {
        SQLite::Database(folder.PathOf("other"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(sql);
    }

    /// Every value in the database.
    std::string Dump() {
        // A second connection beside the core's own, so it shows what has been committed and not
        // what the core may hold in memory.
        Database database(folder.PathOf("db"));
        std::string dump;
        for (const char* table : {"accounts", "history", "best_scores", "claimed_presents", "purchases"}) {
            for (SQLite::Statement rows(database, std::string("SELECT * FROM ") + table); rows.executeStep();) {
                // The table's name is written once for each row, so an empty table leaves no
                // trace. The erasure test uses this: finding no "history" in the dump means that
                // no history row is left.
                dump += Format("\n{0}", table);
                for (int column = 0; column < rows.getColumnCount(); ++column) {
                    dump += " " + rows.getColumn(column).getString();
                }
            }
        }
        return dump;
    }

    // The order of these members matters: the core is built from the three above it, so it must
    // come last, and it is then destroyed first, before the folder that holds its file.
    support::TemporaryFolder folder;
    engine::VirtualClock clock;
    Master master = Master::Shipped();
    Core core{{.databaseFile = folder.PathOf("db")}, master, clock};
};

// Compares raw bytes, because Ask reads with the same serializer that the server may write with
// and would miss a change of layout made on both sides.
TEST_F(LocalServerCore, AnswersWithTheMasterFileInTheWireFormat) {
    master = Master::Parse(R"({"general": [], "ads": [], "presents": [], "deletionWaitHours": 1,
        "updates": [{"store_ver": "3", "max_ver": "2", "force": true}],
        "products": [{"id": 1, "product_id": "a", "volume": 500, "need_ver": "1.9", "descriptions": ["j", "e"]},
                     {"id": 2, "product_id": "b", "volume": 900, "need_ver": "1.10.1"}]})");
    const std::string time = "d6ff6787a340";
    const std::string rules = "91 95 93 c70cff00000000fffffff1886e0900 a0 c0 a1'3' a1'2' a0 c3";
    // Versions compare part by part as numbers. For app_ver 1.10, product a with need_ver 1.9 is
    // listed, since 10 is above 9, though as text "1.9" would sort after "1.10". Product b needs
    // 1.10.1, which is above 1.10, and is left out.
    EXPECT_EQ(Post("Purchase/GetProductList", "app_ver=1.10").body,
              Bytes("92 93" + time + "a0" + rules + "91 96 01 a1'a' 00 cd01f4 a3'1.9' 92 a1'j' a1'e'"));
    // A refusal still carries the time and the rules, in the same leading object as a good answer.
    EXPECT_EQ(Post("Present/LoadPresentList", "generate_id=x").body,
              Bytes("91 93" + time + "b7'The account is unknown.'" + rules));

    for (const char* broken : {"", "{}", R"({"general": [{"id": "one"}]})"}) {
        EXPECT_THROW(Master::Parse(broken), engine::Failure) << broken;
    }
    EXPECT_THROW(Master::Load(folder.PathOf("none")), engine::Failure);
}

TEST_F(LocalServerCore, OnlyThePrivateIdOpensAnAccount) {
    const UserMpo user = *Ask<MainMpo>("Main/Register", Device).userMpo;
    EXPECT_THAT(user.generate_id, testing::MatchesRegex("[0-9a-f]{32}"));
    // Registering the same device again makes another account, so the device fields do not
    // identify a player.
    EXPECT_NE(NewAccount(), "generate_id=" + user.generate_id);

    // Three ids that open nothing: the public id that other players may be shown, an empty one,
    // and one that decodes to ' OR 1--, which would match every row if it were pasted into SQL
    // text.
    for (const std::string& id : {user.public_id, std::string(), std::string("'+OR+1--")}) {
        for (const char* endpoint :
             {"History/FinishGame", "History/Gacha", "History/GetCoin", "History/UseCoin", "History/Video",
              "Main/UpdateUser", "InstallReferrer/InsertInstallReferrerHistory", "Purchase/ApplyPurchaseProduct"}) {
            EXPECT_EQ(Post(endpoint, "generate_id=" + id).status, Status::Forbidden) << endpoint;
        }
        // These endpoints report an unknown account inside a readable body, unlike those above,
        // which answer with the bare status.
        for (const char* endpoint : {"Main/Login", "Main/DeleteAccountRequest", "Present/LoadPresentList",
                                     "Present/LoadPresentHistoryList", "Present/GetPresent", "Ranking/GetRanking"}) {
            EXPECT_EQ(Ask<MpoBase>(endpoint, "generate_id=" + id).baseParam->error, "The account is unknown.")
                << endpoint;
        }
    }
}

TEST_F(LocalServerCore, ABadFormIsRefusedAndChangesNothing) {
    const std::string account = NewAccount();
    const std::string before = Dump();
    // Each form has one defect: no name, a name of 257 bytes, a byte that is not UTF-8, a NUL, a
    // cut-off escape, an escape with a sign in it, a name given twice, a name without a value, a
    // number with a trailing letter, 2147483648, which is one more than a 32-bit int holds, and a
    // form of more than 20,000 bytes.
    const std::string fields[] = {
        Profile,
        "&name=" + std::string(257, 'n') + Profile,
        "&name=%ff" + Profile,
        "&name=a%00" + Profile,
        "&name=%4" + Profile,
        "&name=%-1" + Profile,
        "&name=a&name=b" + Profile,
        "&name" + Profile,
        "&name=a&coin=1x&racket=1&login_count=1&tutorial=0&tutorial_skip=0",
        "&name=a&coin=2147483648&racket=1&login_count=1&tutorial=0&tutorial_skip=0",
        "&name=a" + Profile + "&padding=" + std::string(20'000, 'p'),
    };
    for (const std::string& field : fields) {
        // Asks only for something other than Ok, so the kind of refusal is free to differ. The
        // text is cut to keep the long forms out of a failure message.
        EXPECT_NE(Post("Main/UpdateUser", account + field).status, Status::Ok) << field.substr(0, 40);
    }
    EXPECT_EQ(Play(account, -1), Status::BadRequest);
    EXPECT_EQ(Ask<MpoBase>("Main/Register", "language=l&app_ver=1&model=m").baseParam->error,
              "The field legal_ver is missing.");
    // One comparison at the end covers all the refusals above, so every request between the two
    // dumps must be one that fails.
    EXPECT_EQ(Dump(), before);
}

TEST_F(LocalServerCore, RankingsListTheBestHundredAndTheCallersOwnRow) {
    // The late player registers first, so a table that broke ties by the age of the account would
    // put the wrong one on top.
    const std::string late = NewAccount();
    const std::string early = NewAccount();
    Post("Main/UpdateUser", early + "&name=Early" + Profile);
    EXPECT_TRUE(Table(early, RankingType::Daily).rankings->empty());
    // Early reaches 500 at second 0, late at second 1, and early again at second 2. Early must
    // stay first, so equalling one's best must not renew its time.
    for (const std::string& account : {early, late, early}) {
        Play(account, 500);
        clock.Advance(1);
    }
    // Neither match may change the table: 3 is below early's best, and the 900 has a result that
    // does not count.
    Play(early, 3);
    Play(late, 900, 2);
    const std::string last = NewAccount();
    // An account without a counted match has no row of its own, which is told by an absent myData
    // and not by a rank of zero.
    EXPECT_FALSE(Table(last, RankingType::Daily).myData);
    Play(last, 1);
    // A hundred more players with scores 2 to 101. With the two at 500 and the last one at 1, 103
    // players are ranked.
    for (int score = 2; score <= 101; ++score) {
        Play(NewAccount(), score);
    }

    const RankingInfoMpo table = Table(last, RankingType::Daily);
    const auto& rows = *table.rankings;
    ASSERT_EQ(rows.size(), 100);
    EXPECT_EQ(std::tuple(rows[0].name, rows[0].score, rows[0].rank), std::tuple("Early", 500, 1));
    // Equal scores get separate ranks, 1 and 2. After the two 500s the rows run 101, 100 and so
    // on, so the hundredth row, index 99, is 101 - 97 = 4.
    EXPECT_EQ(std::tuple(rows[1].score, rows[1].rank, rows[99].score), std::tuple(500, 2, 4));
    // The caller's row is given even when it falls outside the hundred listed.
    EXPECT_EQ(table.myData->rank, 103);
}

TEST_F(LocalServerCore, RankingsTurnOverAtMidnightUtc) {
    // With this offset the local date is already the 31st at both matches. Days counted in local
    // time would put them together and give a daily best of 9 instead of 4.
    clock.SetUtcOffsetSeconds(9 * 3'600);
    clock.SetUtcNow(engine::DateTime::Parse("2025-01-30 23:59:59").value());
    const std::string account = NewAccount();
    Play(account, 9);
    // Now 2025-01-31 00:00:00 UTC: a new day in the same month, so the daily table starts over
    // while the monthly one keeps the 9.
    clock.Advance(1);
    Play(account, 4);
    EXPECT_EQ(Table(account, RankingType::Daily).myData->score, 4);
    EXPECT_EQ(Table(account, RankingType::Monthly).myData->score, 9);
    // Exactly midnight on 1 February, so the first instant of a month already belongs to the new
    // table.
    clock.Advance(24 * Hour);
    EXPECT_TRUE(Table(account, RankingType::Monthly).rankings->empty());
}

TEST_F(LocalServerCore, APresentIsHandedOverOnceAndOnlyWhileItIsOffered) {
    // Offered from one hour to two hours from now, beside the shipped present 1.
    master.presents.push_back({.id = 2, .start = clock.UtcNow().AddHours(1), .end = clock.UtcNow().AddHours(2)});
    const std::string account = NewAccount();
    const auto list = [&](const std::string& function) {
        const auto presents = Ask<PresentsMpo>("Present/" + function, account).presents.value();
        std::vector<int> ids;
        std::ranges::transform(presents, std::back_inserter(ids), &PresentMpo::id);
        return ids;
    };
    const auto claim = [&](int id) {
        return Ask<PresentsMpo>("Present/GetPresent", Format("{0}&present_id={1}", account, id))
            .baseParam->error.empty();
    };

    EXPECT_FALSE(claim(2));
    EXPECT_TRUE(claim(1));
    EXPECT_FALSE(claim(1));
    // The clock stands exactly at the start of present 2, which is already offered, so the start
    // is inclusive. Present 1 has been claimed and is gone from the list.
    clock.Advance(Hour);
    EXPECT_THAT(list("LoadPresentList"), ElementsAre(2));
    // Now exactly at the end, when the claim is refused: the end is exclusive. The failed claims
    // leave nothing in the history.
    clock.Advance(Hour);
    EXPECT_FALSE(claim(2));
    EXPECT_THAT(list("LoadPresentHistoryList"), ElementsAre(1));

    // A new account, because claims are kept per account and present 1 is still open to this one.
    // The language given at registration picks the description, the first for Japanese.
    const std::string japanese = NewAccount("language=Japanese&app_ver=1&model=m&legal_ver=0");
    EXPECT_EQ(Ask<PresentsMpo>("Present/LoadPresentList", japanese).presents->at(0).description,
              master.presents[0].descriptions[0]);
}

TEST_F(LocalServerCore, AReceiptIsGoodForItsOwnProductAndFirstAccount) {
    const std::string buyer = NewAccount();
    const std::string receipt = Receipt("coins_500", "t1");
    // The refusal must not use up the transaction, as the next line redeems the same receipt for
    // its right product.
    EXPECT_FALSE(Buy(buyer, "coins_7000", receipt));
    EXPECT_TRUE(Buy(buyer, "coins_500", receipt));
    // Repeating a purchase from the same account succeeds again, so a client that lost the first
    // answer can ask once more.
    EXPECT_TRUE(Buy(buyer, "coins_500", receipt));
    EXPECT_FALSE(Buy(NewAccount(), "coins_500", receipt));
    // The transaction id is what counts as spent, so a different product under the same id does
    // not make a new purchase.
    EXPECT_FALSE(Buy(buyer, "coins_7000", Receipt("coins_7000", "t1")));
    EXPECT_EQ(Post("Purchase/ApplyPurchaseProduct", PurchaseForm(buyer, "gems", Receipt("gems", "t2"))).status,
              Status::BadRequest);
    // Text that is not JSON, JSON that is not an object, an empty transaction id, and a store
    // other than "test". The last uses the fresh id t3, so that it cannot fail merely for being
    // spent.
    for (const std::string& forged : {std::string("{"), std::string("[1]"), Receipt("coins_500", ""),
                                      engine::ReplaceAll(Receipt("coins_500", "t3"), "test", "other")}) {
        EXPECT_FALSE(Buy(buyer, "coins_500", forged)) << forged;
    }
}

TEST_F(LocalServerCore, AnAccountIsErasedWhenItsWaitingTimeIsOver) {
    master.deletionWaitHours = 2;
    const std::string account = NewAccount();
    Post("Main/UpdateUser", account + "&name=Leaver" + Profile);
    Post("Present/GetPresent", account + "&present_id=1");
    Play(account, 7);
    Buy(account, "coins_500", Receipt("coins_500", "t"));
    const auto status = [&] { return Ask<MainMpo>("Main/Login", account + "&" + Device).userMpo->account_status; };

    // Asks at hour 0 and again at hour 1. The wait of two hours runs from the first request: the
    // account is gone at hour 2, where a wait begun anew would last until hour 3.
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_EQ(Ask<UserMpo>("Main/DeleteAccountRequest", account).account_status, AccountStatus::RequestDelete);
        EXPECT_EQ(status(), AccountStatus::RequestDelete);
        clock.Advance(Hour);
    }
    EXPECT_EQ(status(), AccountStatus::Deleted);
    // The form is checked for an erased account too, so a missing field is reported before
    // anything about the account.
    EXPECT_EQ(Ask<MainMpo>("Main/Login", account).baseParam->error, "The field language is missing.");
    EXPECT_EQ(Play(account, 8), Status::Forbidden);
    // Rows in accounts and purchases may remain, but without the name or the language. The logins
    // above sent language=English again, so this also shows that they did not store it.
    EXPECT_THAT(Dump(), testing::Not(testing::ContainsRegex("Leaver|English|history|best_scores|claimed_presents")));
    // The transaction stays spent after its buyer is erased, so erasing must not free it for
    // another account.
    EXPECT_FALSE(Buy(NewAccount(), "coins_500", Receipt("coins_500", "t")));
}

TEST_F(LocalServerCore, OnlyThePlayersOwnServerTakesBackTheAccountOfTheSave) {
    const UserMpo user = *Ask<MainMpo>("Main/Register", Device).userMpo;
    const auto login = [&](Core& server, const std::string& id) {
        return AskOf<MainMpo>(server, "Main/Login", "generate_id=" + id + "&" + Device);
    };
    // Both this server and the next start with an empty database and have never seen the user, who
    // was registered on the fixture's core.
    Core shared({.databaseFile = folder.PathOf("shared")}, master, clock);
    EXPECT_EQ(login(shared, user.generate_id).baseParam->error, "The account is unknown.");

    Core own({.databaseFile = folder.PathOf("own"), .isPlayersOwn = true}, master, clock);
    const UserMpo back = *login(own, user.generate_id).userMpo;
    EXPECT_EQ(std::tuple(back.generate_id, back.account_status), std::tuple(user.generate_id, AccountStatus::Normal));
    EXPECT_THAT(back.public_id, testing::MatchesRegex("[0-9a-f]{24}"));
    // The first login created the account, and a second has to find that one and not make another,
    // which the unchanged public id shows.
    EXPECT_EQ(login(own, user.generate_id).userMpo->public_id, back.public_id);
    EXPECT_EQ(own.Handle("/Android/Main/UpdateUser", "generate_id=" + user.generate_id + "&name=Back" + Profile).status,
              Status::Ok);

    // Nor does it take an id that no server of ours could have made, or any id at another endpoint.
    std::string upper = user.generate_id;
    std::ranges::transform(upper, upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    // The wrong shapes are the 24-digit public id, an empty one, one with other characters,
    // upper-case hex, 33 digits and 31 digits.
    for (const std::string& id : {user.public_id, std::string(), std::string("'+OR+1--"), upper, user.generate_id + "0",
                                  user.generate_id.substr(1)}) {
        EXPECT_EQ(login(own, id).baseParam->error, "The account is unknown.") << id;
    }
    // This id has the right shape, 32 lower-case hex digits, so it is the endpoint that causes the
    // refusal.
    const std::string stranger = "generate_id=" + std::string(32, 'a');
    EXPECT_EQ(AskOf<PresentsMpo>(own, "Present/LoadPresentList", stranger).baseParam->error, "The account is unknown.");
}

TEST_F(LocalServerCore, TheDamagedDataOfThePlayersOwnServerIsMovedAsideAndBegunAnew) {
    {
        Core sound({.databaseFile = folder.PathOf("sound")}, master, clock);
        AskOf<MainMpo>(sound, "Main/Register", Device);
    }
    // Read only after the core above has gone out of scope and closed its database, so that the
    // file holds all of its data.
    const std::string sound = folder.Read("sound");
    // A valid SQLite file in which accounts is a view and the other tables are lacking, so it
    // opens and reads without being one of ours.
    Execute("CREATE VIEW accounts AS SELECT 1 AS id");
    const std::string foreign = folder.Read("other");
    // These two read well, but refuse what a login or a match would write.
    const auto withTriggers = [&](const char* sql) {
        folder.Write("other", sound);
        Execute(sql);
        return folder.Read("other");
    };
    const std::string frozen =
        withTriggers("CREATE TRIGGER no_insert BEFORE INSERT ON accounts BEGIN SELECT RAISE(ABORT, 'read only'); END;"
                     "CREATE TRIGGER no_update BEFORE UPDATE ON accounts BEGIN SELECT RAISE(ABORT, 'read only'); END");
    // RAISE(IGNORE) drops the row without an error, so only looking for the row after writing it
    // can reveal this trigger.
    const std::string forgetful =
        withTriggers("CREATE TRIGGER deaf BEFORE INSERT ON best_scores BEGIN SELECT RAISE(IGNORE); END");
    const std::string rollback = WithRollbackJournal(sound);
    // Any change before the checks, such as of the journal mode, would show in a file that is not in the WAL mode.
    const std::string frozenRollback =
        withTriggers("PRAGMA journal_mode = DELETE;"
                     "CREATE TRIGGER no_insert BEFORE INSERT ON accounts BEGIN SELECT RAISE(ABORT, 'read only'); END");

    // The two replace calls overwrite the second page, at SQLite's default page size of 4096. The
    // first page, with the header, stays whole, so the damage is not evident from the start of the
    // file.
    const std::string cases[] = {
        "not a database at all",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(4096, 4096, 4096, '\xFF'),
        std::string(rollback).replace(4096, 4096, 4096, '\xFF'),
        foreign,
        frozen,
        forgetful,
        frozenRollback,
    };
    for (const std::string& bytes : cases) {
        for (const bool isPlayersOwn : {false, true}) {
            support::TemporaryFolder server;
            server.Write("server.db", bytes);
            const auto open = [&] {
                return Core({.databaseFile = server.PathOf("server.db"), .isPlayersOwn = isPlayersOwn}, master, clock);
            };
            if (!isPlayersOwn) {
                // A shared server's data is its operator's to look at and to mend, and it does not start on it.
                EXPECT_THAT(open, NamesTheFile(server.PathOf("server.db")));
                // Compared with == inside EXPECT_TRUE so that a failure does not print a whole
                // binary file.
                EXPECT_TRUE(server.Read("server.db") == bytes);
                // No moved copy, journal or write-ahead log may be left beside the file by the
                // refused start.
                EXPECT_THAT(Listing(server), ElementsAre("server.db"));
                continue;
            }
            Core fresh = open();
            EXPECT_EQ(fresh.DamagedDataPath(), server.PathOf("server.db.damaged"));
            EXPECT_TRUE(server.Read("server.db.damaged") == bytes);
            EXPECT_EQ(AskOf<MainMpo>(fresh, "Main/Register", Device).baseParam->error, "");
        }
    }

    // One that cannot be opened at all may well be sound.
    std::filesystem::create_directory(folder.PathOf("folder"));
    // Being the player's own server does not matter here: what cannot be opened is reported and
    // left in place, not moved aside.
    EXPECT_THROW(Core({.databaseFile = folder.PathOf("folder"), .isPlayersOwn = true}, master, clock), engine::Failure);
    EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf("folder")));
}

TEST_F(LocalServerCore, ThePlayersOwnDatabaseIsMovedAsideWhenOnlyItsFileRefusesWrites) {
    const support::TemporaryFolder server;
    const std::string file = server.PathOf("server.db");
    const auto open = [&](bool isPlayersOwn) {
        return Core({.databaseFile = file, .isPlayersOwn = isPlayersOwn}, master, clock);
    };
    {
        Core first = open(true);
        AskOf<MainMpo>(first, "Main/Register", Device);
    }
    const std::string bytes = server.Read("server.db");
    using std::filesystem::perms;
    // Only the file becomes read-only. Moving it aside is a rename, which needs write permission
    // on the folder and not on the file.
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);

    // Root may write whatever the permission bits say, so the mode set above takes effect only for
    // a process without that privilege. The bytes were read and the mode was set before this
    // point.
    const support::AsNobody nobody({server.Path(), file});
    // A shared server's data is its operator's to look at, and its operator's to mend.
    EXPECT_THAT([&] { open(false); }, NamesTheFile(file));
    EXPECT_TRUE(server.Read("server.db") == bytes);
    EXPECT_THAT(Listing(server), ElementsAre("server.db"));
    // Once, and then no more.
    for (const std::optional<std::string>& aside : {std::optional(server.PathOf("server.db.damaged")), {}}) {
        Core own = open(true);
        EXPECT_EQ(own.DamagedDataPath(), aside);
        EXPECT_EQ(AskOf<MainMpo>(own, "Main/Register", Device).baseParam->error, "");
    }
    EXPECT_TRUE(server.Read("server.db.damaged") == bytes);
}

TEST_F(LocalServerCore, ADatabaseThatAnotherProgramHoldsAtStartIsWaitedFor) {
    const support::TemporaryFolder server;
    const std::string file = server.PathOf("server.db");
    {
        Core first({.databaseFile = file}, master, clock);
        AskOf<MainMpo>(first, "Main/Register", Device);
    }
    // As a backup that keeps even readers out, and as a tool that keeps out only writers, for longer than a request
    // waits.
    for (const char* hold : {"PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", "BEGIN EXCLUSIVE"}) {
        const std::string bytes = server.Read("server.db");
        // Held in an optional so that the release thread can close the connection, and with it
        // drop the lock, at a chosen moment.
        std::optional<SQLite::Database> other(std::in_place, file, SQLite::OPEN_READWRITE);
        other->exec(hold);
        // One that lasts is told as such, and the file stays where it is.
        EXPECT_THAT(
            [&] { Core({.databaseFile = file, .isPlayersOwn = true, .holdWait = 100ms}, master, clock); },
            testing::Throws<engine::FileHeld>(testing::Property(&engine::FileHeld::what, testing::HasSubstr(file))))
            << hold;
        EXPECT_TRUE(server.Read("server.db") == bytes) << hold;
        // So is one whose wait is cut short, however long it would wait.
        std::stop_source stop;
        // Stopped before the core is even built, so the constructor must notice a request made
        // earlier and not only one that arrives while it waits.
        stop.request_stop();
        EXPECT_THROW(Core({.databaseFile = file, .isPlayersOwn = true, .stopWaiting = stop.get_token()}, master, clock),
                     engine::FileHeld)
            << hold;

        // Declared after the connection it closes and before the core that waits for it, so it is
        // joined before the connection's own destructor runs. The main thread must not touch that
        // connection from here on.
        const std::jthread release([&] {
            std::this_thread::sleep_for(2500ms);
            other.reset();
        });
        Core own({.databaseFile = file, .isPlayersOwn = true}, master, clock);
        // The wait ended in opening the file itself, with nothing moved aside.
        EXPECT_FALSE(own.DamagedDataPath()) << hold;
        EXPECT_EQ(AskOf<MainMpo>(own, "Main/Register", Device).baseParam->error, "") << hold;
    }
}

TEST_F(LocalServerCore, WhileAnotherProgramHoldsTheDatabaseEachRequestWaitsOnItsOwn) {
    const support::TemporaryFolder server;
    const std::string file = server.PathOf("server.db");
    Core shared({.databaseFile = file}, master, clock);
    AskOf<MainMpo>(shared, "Main/Register", Device);
    const std::string bytes = server.Read("server.db");

    SQLite::Database other(file, SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    // Far longer than one request waits, and far shorter than all of them would, one after another.
    constexpr auto Held = 10 * Database::RequestWait;
    constexpr int Requests = 20;
    // Guards the list, the counter and the flag below, which the request threads and the test
    // share.
    std::mutex mutex;
    std::condition_variable answered;
    std::vector<Status> whileHeld;
    int afterwards = 0;
    bool isHeld = true;
    {
        std::vector<std::jthread> requests;
        for (int request = 0; request < Requests; ++request) {
            requests.emplace_back([&] {
                const Status status = shared.Handle("/Android/Main/Register", Device).status;
                const std::scoped_lock lock(mutex);
                // Both branches must have the same type, and push_back returns void, hence the
                // cast on the count.
                isHeld ? whileHeld.push_back(status) : static_cast<void>(++afterwards);
                answered.notify_all();
            });
        }
        std::unique_lock lock(mutex);
        // Returns as soon as all the answers are in, so the full time is spent only when the test
        // is about to fail.
        answered.wait_for(lock, Held, [&] { return whileHeld.size() == Requests; });
        // Cleared under the lock and before the rollback, so an answer that comes once the
        // database is free is never counted as given while it was held. The lock is then let go,
        // because the threads need it to finish and are joined at the end of this block.
        isHeld = false;
        lock.unlock();
        other.exec("ROLLBACK");
    }
    // Needed beside the next check, since Each also passes on an empty list. Every thread adds to
    // one of the two, so zero here means that all 20 were answered during the hold.
    EXPECT_EQ(afterwards, 0);
    EXPECT_THAT(whileHeld, testing::Each(Status::Unavailable));
    // A request answered as unavailable must not have registered anything, neither then nor after
    // the lock was released.
    EXPECT_TRUE(server.Read("server.db") == bytes);
    EXPECT_EQ(AskOf<MainMpo>(shared, "Main/Register", Device).baseParam->error, "");
}

} // namespace
} // namespace localserver

/*
 * Puts the save store through real files in a temporary folder, since much of what it promises
 * concerns locks, crashes, permissions and damage. Some tests commit to and load from
 * SqlitePrefsStore directly; others provide it to a Run and go through Prefs, which adds flushes
 * in the background and at quitting. Hold plays another program, on a connection and a thread of
 * its own. What was saved is often read back through a fresh store or connection, so that it comes
 * from the file and not from memory. The last test concerns DataFolder alone.
 */
#include "engine/Run.h"
#include "engine/core/Failure.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileHeld.h"
#include "engine/storage/FileReadOnly.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "engine/time/Clock.h"
#include "engine/time/VirtualClock.h"
#include "support/AsNobody.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using Values = PrefsStore::Values;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::chrono_literals;
using std::chrono::steady_clock;

/// Far above what a frame may wait in all, however busy the machine, and far below what one that waited for a hold
/// would: the hold outlasts it, and so does a commit's wait in the background.
constexpr std::chrono::milliseconds FarAboveAFramesWait = SqlitePrefsStore::HoldWait / 2;

steady_clock::duration Since(steady_clock::time_point began) {
    return steady_clock::now() - began;
}

/// Another program's hold on the save: a read transaction, as a backup's, or an exclusive one, as a program's that
/// writes, which keeps out other writers. It stands from construction for the given time, or else until `Release`.
class Hold {
public:
    enum class Kind { Read, Exclusive };

    // The transaction begins on the constructing thread, so the hold already stands when the
    // constructor returns; the new thread only waits and then ends it. The default of an hour
    // stands for "until Release".
    Hold(const std::string& path, Kind kind, std::chrono::milliseconds lasting = 1h)
        : other_(path, SQLite::OPEN_READWRITE) {
        // A plain BEGIN takes no lock until the first read, so the SELECT is what makes the read
        // transaction real. BEGIN EXCLUSIVE takes its lock at once.
        other_.exec(kind == Kind::Read ? "BEGIN; SELECT count(*) FROM prefs" : "BEGIN EXCLUSIVE");
        thread_ = std::thread([this, lasting] {
            // The mutex is held from the end of the wait through the ROLLBACK to the setting of
            // ended_. A store let in by the ROLLBACK may be followed at once by a call of Ended(),
            // which then waits for the mutex and gets the true answer instead of a stale false.
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, lasting, [this] { return released_; });
            other_.exec("ROLLBACK");
            ended_ = true;
            changed_.notify_all();
        });
    }

    ~Hold() {
        // Without the release, the join would sit out the rest of the hold's time, up to an hour.
        Release();
        thread_.join();
    }

    void Release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    bool Ended() {
        const std::lock_guard lock(mutex_);
        return ended_;
    }

    void AwaitEnd() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ended_; });
    }

private:
    SQLite::Database other_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    bool ended_ = false;
    std::thread thread_;
};

class SaveFile : public testing::Test {
protected:
    void Execute(const char* sql) const {
        SQLite::Database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(sql);
    }

    /// Whether a reader finds the number in the file within a few seconds, or within that many looks.
    bool SoonHolds(const std::string& key, int value, int looks = 100) const {
        for (int look = 0; look < looks; ++look) {
            // A new connection for each look sees what is committed to the file, not what a store
            // keeps in memory. A hundred failed looks with 30 ms after each make at least 3 s.
            SQLite::Database reader(path, SQLite::OPEN_READONLY, 1000);
            SQLite::Statement select(reader, "SELECT value FROM prefs WHERE key = ?1");
            select.bind(1, key);
            if (select.executeStep() && select.getColumn(0).getInt() == value) {
                return true;
            }
            std::this_thread::sleep_for(30ms);
        }
        return false;
    }

    support::TemporaryFolder folder;
    // Initialised from folder, so it has to stay declared after it.
    std::string path = folder.PathOf("save.db");
};

TEST_F(SaveFile, KeepsEachValueWithItsTypeAndOnlyForItsOwner) {
    // The length is given because the text contains a zero byte, at which it would otherwise end:
    // 21 characters, the zero and two characters of three bytes each make 28. The quote and the
    // SQL would do harm if keys or values were pasted into a statement instead of bound.
    const std::string awkward("'); DROP TABLE prefs;\0卓球", 28);
    {
        SqlitePrefsStore store(path);
        store.Commit({{"int", -7}, {"whole float", 1.0F}, {"digits", "007"}, {awkward, awkward}, {"gone", 1}},
                     PrefsStore::FrameWait);
        // A commit leaves the keys it does not name alone, and nullopt deletes one: of the first
        // five, "int" becomes 8, "gone" goes and three stay. The empty string is a value, not a
        // deletion.
        store.Commit({{"int", 8}, {"empty", ""}, {"gone", std::nullopt}}, PrefsStore::FrameWait);
    }
    SqlitePrefsStore store(path);
    EXPECT_EQ(store.Load(),
              (Values{{"int", 8}, {"whole float", 1.0F}, {"digits", "007"}, {awkward, awkward}, {"empty", ""}}));
    EXPECT_FALSE(store.DamagedSavePath());
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(SaveFile, PassesOverRowsThatItCouldNotHaveWritten) {
    // Only the first row fits what can be saved. 4294967297 is 2^32 + 1, which cut to 32 bits
    // would pass for 1; 1e300 is beyond a float; a PRIMARY KEY on a TEXT column lets a NULL key
    // in; and the hex of 5000000 bytes is ten million characters long.
    Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
            "INSERT INTO prefs VALUES ('sound', 1), ('wide', 4294967297), ('vast', 1e300), ('blob', x'00'),"
            "('null', NULL), (NULL, 1), ('long', hex(zeroblob(5000000)))");
    EXPECT_EQ(SqlitePrefsStore(path).Load(), (Values{{"sound", 1}}));
}

// Each flush writes one and the same text, which begins with its number, under all 200 keys. Two
// different texts in the file would therefore betray a flush that was written only in part.
TEST_F(SaveFile, AKillLeavesItAsOfAWholeFlush) {
    constexpr int Keys = 200;
    for (int round = 1; round <= 8; ++round) {
        std::array<int, 2> progress{};
        ASSERT_EQ(pipe(progress.data()), 0);
        const pid_t game = fork();
        if (game == 0) {
            SqlitePrefsStore store(path);
            for (int flush = 1; flush < 1000; ++flush) {
                PrefsStore::Changes changes;
                for (int key = 0; key < Keys; ++key) {
                    changes[std::to_string(key)] = std::to_string(flush) + std::string(500, ' ');
                }
                store.Commit(changes, PrefsStore::FrameWait);
                std::ignore = write(progress[1], &flush, sizeof flush);
            }
            // Leaves at once, without the exit handlers and destructors that the child inherited
            // from the test process.
            _exit(0);
        }
        // With the parent's writing end closed, a child that dies early makes the read below
        // return 0 and the test fail, instead of waiting for ever.
        close(progress[1]);
        int flushed = 0;
        // The log beside the file grows while a flush is under way, which is the moment to strike: a little further
        // into the flush each round.
        const auto logSize = [this] {
            std::error_code gone;
            const std::uintmax_t size = std::filesystem::file_size(path + "-wal", gone);
            return gone ? 0 : size;
        };
        ASSERT_GT(read(progress[0], &flushed, sizeof flushed), 0);
        const std::uintmax_t flushedSize = logSize();
        // Strikes once the log is 10000 bytes per round past the size first seen: 10000 in the
        // first round, 80000 in the eighth. One flush carries 200 values of over 500 bytes, some
        // 100000 in all. The looks are bounded, so the kill comes even if the log does not grow.
        for (int look = 0; look < 100000 && logSize() < flushedSize + round * 10000U; ++look) {
        }
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(progress[0]);

        SqlitePrefsStore store(path);
        const Values values = store.Load();
        ASSERT_EQ(values.size(), Keys);
        EXPECT_THAT(values, testing::Each(testing::Pair(testing::_, values.at("0"))));
        // The number was sent only after its commit had returned, so the file may be ahead of it
        // but must not be behind. stoi stops at the spaces that pad the text.
        EXPECT_GE(std::stoi(std::get<std::string>(values.at("0"))), flushed);
    }
}

TEST_F(SaveFile, AFullDiskLosesNothingAndTheNextFlushSucceeds) {
    SqlitePrefsStore store(path);
    store.Commit({{"coins", 100}}, PrefsStore::FrameWait);
    const PrefsStore::Changes changes{{"coins", 50}, {"cache", std::string(200000, 'x')}};

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A write beyond the size limit raises SIGXFSZ, which would end the process; ignored, it lets
    // the write fail with an error, much as on a full disk. Only the soft limit is lowered below,
    // so it can be raised again.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // No room for the journal, and then none for the file to grow.
    for (const rlim_t room : {0, 50000}) {
        const rlimit full{room, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        EXPECT_THROW(store.Commit(changes, PrefsStore::FrameWait), Failure);
        EXPECT_FALSE(SqlitePrefsStore(path).DamagedSavePath()) << "it cannot tell a full disk from a damaged save";
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_EQ(SqlitePrefsStore(path).Load(), (Values{{"coins", 100}}));
    }
    std::signal(SIGXFSZ, handler);

    store.Commit(changes, PrefsStore::FrameWait);
    EXPECT_EQ(SqlitePrefsStore(path).Load().at("coins"), PrefsStore::Value(50));
}

TEST_F(SaveFile, AFlushInTheBackgroundIsCompletedOrMadeUpFor) {
    const support::LogRecorder log;
    SqlitePrefsStore store(path);
    {
        const engine::Run run;
        SystemClock clock;
        Provide<Clock>(clock);
        Provide<PrefsStore>(store);
        // Made here, before anything is committed, so that the table has a CHECK: SQLite refuses
        // one particular value, and with it the transaction that brings it.
        Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(value <> 'refused'))");
        Prefs::SetInt("coins", 1);
        Prefs::SetString("name", "refused");
        // The background takes coins = 1 and the refused name, and fails as a whole. Flush then
        // has to bring coins along again, though it was not set since, together with the newer
        // name.
        Prefs::BeginFlush();
        Prefs::SetString("name", "newer");
        EXPECT_TRUE(Prefs::Flush());
        EXPECT_EQ(log.Count("could not be saved"), 1);
        EXPECT_EQ(store.Load(), (Values{{"coins", 1}, {"name", "newer"}}));

        Prefs::SetInt("coins", 2);
        Prefs::BeginFlush();
        // Set after the flush began and not flushed itself: the end of the run completes the 2
        // that is under way and does not write the 3.
        Prefs::SetInt("coins", 3);
    }
    EXPECT_EQ(store.Load().at("coins"), PrefsStore::Value(2));
}

TEST_F(SaveFile, AHoldOfAFewSecondsAtOpenIsWaitedFor) {
    SqlitePrefsStore(path).Commit({{"coins", 100}}, PrefsStore::FrameWait);
    {
        Hold hold(path, Hold::Kind::Exclusive, 3s);
        // The constructor blocks this thread until the other program is done, which is why the
        // hold has already ended on the next line.
        SqlitePrefsStore store(path);
        EXPECT_TRUE(hold.Ended());
        EXPECT_FALSE(store.DamagedSavePath());
        const engine::Run run;
        SystemClock clock;
        Provide<Clock>(clock);
        Provide<PrefsStore>(store);
        EXPECT_EQ(Prefs::GetInt("coins"), 100);
        Prefs::SetInt("boots", 1);
        EXPECT_TRUE(Prefs::Flush());
        EXPECT_FALSE(Prefs::KeepsFailing());
    }
    EXPECT_EQ(SqlitePrefsStore(path).Load(), (Values{{"coins", 100}, {"boots", 1}}));
}

TEST_F(SaveFile, AReaderKeepsNothingWaiting) {
    SqlitePrefsStore(path).Commit({{"coins", 100}}, PrefsStore::FrameWait);
    Hold hold(path, Hold::Kind::Read);
    int told = 0;
    {
        SqlitePrefsStore store(path);
        engine::Run run;
        SystemClock clock;
        Provide<Clock>(clock);
        Provide<PrefsStore>(store);
        EXPECT_EQ(Prefs::GetInt("coins"), 100);
        // As the start flushes the boot count, before the first frame.
        Prefs::SetInt("boots", 1);
        EXPECT_TRUE(Prefs::Flush()) << "the start waited for the reader";
        Prefs::SetFramesRunning(true);
        EXPECT_TRUE(SoonHolds("boots", 1, 1)) << "a new reader does not see the start while the first still reads";
        // As the play time is saved, which the quit finds under way.
        Prefs::SetInt("play", 1);
        Prefs::BeginFlush();
        Prefs::SetInt("coins", 101);
        // Quit has to complete the flush of "play" and also write "coins", which changed after
        // that flush began, both while the reader still has its transaction open.
        run.Quit([&told] { ++told; });
    }
    EXPECT_EQ(told, 0) << "the quit said that it waited";
    EXPECT_FALSE(hold.Ended());
    EXPECT_EQ(SqlitePrefsStore(path).Load(), (Values{{"coins", 101}, {"boots", 1}, {"play", 1}}));
}

TEST_F(SaveFile, AQuitThatWaitsForAWriterSaysSoForAsLongAsItWaits) {
    SqlitePrefsStore(path).Commit({{"coins", 100}}, PrefsStore::FrameWait);
    {
        SqlitePrefsStore store(path);
        engine::Run run;
        SystemClock clock;
        Provide<Clock>(clock);
        Provide<PrefsStore>(store);
        Prefs::SetFramesRunning(true);
        // Far shorter than the quit's wait.
        Hold hold(path, Hold::Kind::Exclusive, 2s);
        Prefs::SetInt("play", 1);
        Prefs::BeginFlush();
        Prefs::SetInt("coins", 101);
        int toldWhileHeld = 0;
        // Calls made after the hold has ended add nothing, so a sum above 0 proves that word came
        // during the wait.
        run.Quit([&] { toldWhileHeld += hold.Ended() ? 0 : 1; });
        EXPECT_TRUE(hold.Ended()) << "the quit gave up before the writer was done";
        EXPECT_GT(toldWhileHeld, 0) << "the quit waited without a word";
    }
    EXPECT_EQ(SqlitePrefsStore(path).Load(), (Values{{"coins", 101}, {"play", 1}}));
}

TEST_F(SaveFile, OneKeptInTheRollbackJournalKeepsItsValuesAndMovesToTheLog) {
    Execute("PRAGMA journal_mode = TRUNCATE; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
            "INSERT INTO prefs VALUES ('coins', 100)");
    const auto journalMode = [this] {
        return SQLite::Database(path, SQLite::OPEN_READONLY).execAndGet("PRAGMA journal_mode").getString();
    };
    {
        // A reader at the first start of this version keeps the file as it is for that run, and only then.
        Hold hold(path, Hold::Kind::Read);
        SqlitePrefsStore store(path);
        EXPECT_EQ(store.Load(), (Values{{"coins", 100}}));
        EXPECT_FALSE(store.DamagedSavePath());
        // In a rollback journal mode a reader blocks a commit, so the hold must be gone before the
        // one below. It has done its part by then, since it stood in the way of a change of mode
        // while the store opened.
        hold.Release();
        hold.AwaitEnd();
        store.Commit({{"boots", 1}}, PrefsStore::FrameWait);
    }
    // Of the journal modes only WAL is recorded in the file, so a new connection would not report
    // TRUNCATE, and the test asks merely that it is not WAL.
    EXPECT_NE(journalMode(), "wal");
    {
        SqlitePrefsStore store(path);
        EXPECT_EQ(store.Load(), (Values{{"coins", 100}, {"boots", 1}}));
        store.Commit({{"boots", 2}}, PrefsStore::FrameWait);
    }
    EXPECT_EQ(journalMode(), "wal");
    EXPECT_EQ(SqlitePrefsStore(path).Load(), (Values{{"coins", 100}, {"boots", 2}}));
    EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << "the log was not taken back into the file";
}

TEST_F(SaveFile, DuringPlayAHoldDelaysTheSaveWithoutKeepingTheFrameWaiting) {
    SqlitePrefsStore store(path);
    store.Commit({{"coins", 100}}, PrefsStore::FrameWait);
    const engine::Run run;
    SystemClock clock;
    Provide<Clock>(clock);
    Provide<PrefsStore>(store);
    Prefs::SetFramesRunning(true);
    // A reader delays nothing, as above, so another program writes.
    Hold hold(path, Hold::Kind::Exclusive);
    // The first frame flushes twice, as the login bonus does; the next begins with the flush in the background
    // that took what the first failed to write. Each flushes once more with nothing to write.
    for (int frame = 0; frame < 2; ++frame) {
        Prefs::FollowUp();
        const auto began = steady_clock::now();
        Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
        if (frame == 0) {
            EXPECT_FALSE(Prefs::Flush());
        } else {
            Prefs::BeginFlush();
        }
        Prefs::SetInt("lives", Prefs::GetInt("lives") + 1);
        EXPECT_FALSE(Prefs::Flush());
        const auto idle = steady_clock::now();
        EXPECT_FALSE(Prefs::Flush()) << "what is under way is not yet written";
        EXPECT_LT(Since(idle), FarAboveAFramesWait) << "a flush with nothing to write waited";
        EXPECT_LT(Since(began), FarAboveAFramesWait) << "the frame waited for the other program";
    }
    hold.Release();
    hold.AwaitEnd();
    // All reaches the file without another flush: what failed follows what was under way, as frames go on.
    for (int frame = 0; frame < 300 && !SoonHolds("lives", Prefs::GetInt("lives"), 1); ++frame) {
        Prefs::FollowUp();
    }
    EXPECT_TRUE(SoonHolds("lives", Prefs::GetInt("lives"), 1));
    EXPECT_TRUE(SoonHolds("coins", Prefs::GetInt("coins"), 1));
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_FALSE(Prefs::KeepsFailing());
    EXPECT_EQ(store.Load(), (Values{{"coins", 102}, {"lives", 2}}));
}

TEST_F(SaveFile, OnlyAFailureThatLastsIsToldOf) {
    SqlitePrefsStore store(path);
    store.Commit({{"coins", 100}}, PrefsStore::FrameWait);
    const engine::Run run;
    // This clock moves when the test advances it, so how long saving has failed does not depend on
    // how long the flushes really take.
    VirtualClock clock;
    Provide<Clock>(clock);
    Provide<PrefsStore>(store);
    Prefs::SetFramesRunning(true);
    const support::LogRecorder log;
    const auto told = [&log] {
        return std::ranges::count(log.lines, Log::Level::Notice, &support::LogRecorder::Line::level);
    };
    Hold hold(path, Hold::Kind::Exclusive);
    // Flushes that come as quickly as at start.
    for (int coins = 101; coins <= 106; ++coins) {
        // The six flushes fail at 0 to 1.25 s on the clock, so many failures in quick succession
        // must not count as lasting. The next loop goes on from 1.5 s in steps of a second and
        // allows less than 10 s for the failure to be told.
        Prefs::SetInt("coins", coins);
        EXPECT_FALSE(Prefs::Flush());
        EXPECT_FALSE(Prefs::KeepsFailing()) << "after " << clock.MonotonicSeconds() << " s";
        clock.Advance(0.25);
    }
    for (int coins = 107; !Prefs::KeepsFailing(); ++coins) {
        ASSERT_LT(clock.MonotonicSeconds(), 10);
        EXPECT_EQ(told(), 0) << "the player heard of a failure that had not lasted";
        Prefs::SetInt("coins", coins);
        EXPECT_FALSE(Prefs::Flush());
        clock.Advance(1);
    }
    EXPECT_GT(told(), 0);
    EXPECT_TRUE(Prefs::FailsForHold()) << "the hold is not told as the cause";
    hold.Release();
    hold.AwaitEnd();
    // The first that failed went on in the background, and is written first.
    ASSERT_TRUE(SoonHolds("coins", 101));
    Prefs::FollowUp();
    Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_FALSE(Prefs::KeepsFailing());
    EXPECT_EQ(store.Load(), (Values{{"coins", Prefs::GetInt("coins")}}));
}

TEST_F(SaveFile, EachDamagedOneIsMovedAsideUntouched) {
    // Each of these opens and reads, but takes no write.
    const auto made = [this](const char* sql) {
        // Emptied first, since SQLite takes an empty file for a new database, and the CREATE would
        // otherwise meet the tables of the call before.
        folder.Write("save.db", "");
        Execute(sql);
        return folder.Read("save.db");
    };
    const std::string otherTable = made("CREATE TABLE prefs(other)");
    const std::string extraColumn = made("CREATE TABLE prefs(key TEXT PRIMARY KEY, value, owner NOT NULL);"
                                         "INSERT INTO prefs VALUES ('coins', 100, 'me')");
    const std::string view = made("CREATE TABLE kept(key TEXT PRIMARY KEY, value);"
                                  "INSERT INTO kept VALUES ('coins', 100); CREATE VIEW prefs AS SELECT * FROM kept");
    const std::string refusesChanges = made("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                                            "INSERT INTO prefs VALUES ('coins', 100);"
                                            "CREATE TRIGGER frozen BEFORE UPDATE ON prefs BEGIN"
                                            " SELECT RAISE(ABORT, 'read only'); END");
    // IGNORE drops the new row without an error, so an insert that seems to succeed proves nothing
    // here.
    const std::string dropsNewKeys = made("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                                          "CREATE TRIGGER deaf BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END");
    folder.Write("save.db", "");
    SqlitePrefsStore(path).Commit({{"text", std::string(20000, 'x')}}, PrefsStore::FrameWait);
    const std::string sound = folder.Read("save.db");

    // The order matters: the number in each name counts the ones already moved aside, which must
    // stay in the folder. The second case has lost its latter half; the third keeps its first 4096
    // bytes, and with them an intact header, while the next 4096 are overwritten.
    const std::pair<std::string, std::string> cases[] = {
        {"save.db.damaged", "this is not a database at all"},
        {"save.db.damaged-2", sound.substr(0, sound.size() / 2)},
        {"save.db.damaged-3", std::string(sound).replace(4096, 4096, 4096, '\xFF')},
        {"save.db.damaged-4", otherTable},
        {"save.db.damaged-5", extraColumn},
        {"save.db.damaged-6", view},
        {"save.db.damaged-7", refusesChanges},
        {"save.db.damaged-8", dropsNewKeys},
    };
    for (const auto& [aside, bytes] : cases) {
        folder.Write("save.db", bytes);
        SqlitePrefsStore store(path);
        EXPECT_EQ(store.DamagedSavePath(), folder.PathOf(aside));
        EXPECT_EQ(store.Load(), Values());
        store.Commit({{"new", 1}}, PrefsStore::FrameWait);
    }
    // Compared only after all eight, so that a later move that overwrote an earlier file would
    // show.
    for (const auto& [aside, bytes] : cases) {
        EXPECT_TRUE(folder.Read(aside) == bytes) << aside;
    }

    // Finding that out leaves a sound one as it was.
    folder.Write("save.db", sound);
    EXPECT_EQ(SqlitePrefsStore(path).Load().size(), 1);
    EXPECT_TRUE(folder.Read("save.db") == sound);
}

TEST_F(SaveFile, AnUnreadableOneIsTakenNeitherForMissingNorForDamaged) {
    SqlitePrefsStore(path).Commit({{"coins", 100}}, PrefsStore::FrameWait);
    // The short wait takes the place of the default one, so that opening gives up after 100 ms on
    // a hold that would last an hour.
    const auto open = [this] { SqlitePrefsStore store(path, 100ms); };
    {
        const Hold endless(path, Hold::Kind::Exclusive);
        EXPECT_THAT(open, ThrowsMessage<FileHeld>(HasSubstr("another program has held the save")));
    }

    std::filesystem::permissions(path, std::filesystem::perms::none);
    {
        // Permission bits do not stop root, so the refusal can only be seen as another user.
        const support::AsNobody nobody({});
        EXPECT_THAT(open, ThrowsMessage<Failure>(HasSubstr("Permission denied")));
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(SqlitePrefsStore(path).Load(), (Values{{"coins", 100}}));
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(SaveFile, OneThatMayOnlyBeReadIsToldAsSuchAndLeftAsItWas) {
    SqlitePrefsStore(path).Commit({{"coins", 100}}, PrefsStore::FrameWait);
    const std::string before = folder.Read("save.db");
    // Compared before and after, to catch a log or another file left beside the save.
    const auto listing = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    };
    const std::vector<std::string> files = listing();
    using std::filesystem::perms;
    // The file, and the folder in which its log would lie.
    for (const std::string& locked : {path, folder.Path()}) {
        const perms kept = std::filesystem::status(locked).permissions();
        std::filesystem::permissions(locked, perms::owner_write, std::filesystem::perm_options::remove);
        {
            const support::AsNobody nobody({folder.Path(), path});
            EXPECT_THROW(SqlitePrefsStore store(path), FileReadOnly) << locked;
            EXPECT_EQ(SqlitePrefsStore::ReadOnly(path), (Values{{"coins", 100}})) << locked;
            // Nothing at all to read is no read-only save.
            EXPECT_THROW(SqlitePrefsStore::ReadOnly(folder.PathOf("missing.db")), Failure);
        }
        std::filesystem::permissions(locked, kept);
        EXPECT_TRUE(folder.Read("save.db") == before) << locked;
        EXPECT_EQ(listing(), files) << locked;
    }
}

TEST(DataFolder, IsMadeOnDemandAndHeldByOneAtATime) {
    const support::TemporaryFolder parent;
    const auto open = [&] { return DataFolder(parent.PathOf("new/folder")); };
    {
        // The folder stays taken for as long as this object lives. Once the block ends and its
        // destructor has run, the same call succeeds.
        const DataFolder first = open();
        EXPECT_THAT([&] { open(); }, ThrowsMessage<Failure>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(open());

    parent.Write("file", "");
    EXPECT_THROW(DataFolder(parent.PathOf("file")), Failure);
}

} // namespace
} // namespace engine

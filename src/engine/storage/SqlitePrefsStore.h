#pragma once

#include "engine/core/Worker.h"
#include "engine/storage/PrefsStore.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
class Exception;
} // namespace SQLite

namespace engine {

/// The stored settings in an SQLite file that only its owner can read, as the table `prefs(key, value)`. It keeps a
/// write-ahead log beside it, in "-wal" and "-shm" files, which the last connection takes back into the file as it
/// closes; a run that ends otherwise leaves them, and the next open takes them in.
///
/// A row that `Prefs` could not have written (a blob, a number out of range, an enormous text) is left where it is and
/// reads as absent.
class SqlitePrefsStore final : public PrefsStore {
public:
    /// How long opening, and a commit in the background, wait for another program that holds the file: long enough for
    /// a backup to copy it.
    static constexpr std::chrono::milliseconds HoldWait{10000};

    /// A damaged file is moved aside and a new one begun; so is one that reads well but would refuse every flush. One
    /// that another program holds for longer than `holdWait` throws `FileHeld`, one that may be read but not written
    /// throws `FileReadOnly`, and one that cannot be read throws `Failure`; all may well be sound, and are left alone.
    explicit SqlitePrefsStore(std::string path, std::chrono::milliseconds holdWait = HoldWait);
    /// What a file holds, read without a write and without waiting long for a hold. Throws `Failure`.
    static Values ReadOnly(const std::string& path);
    ~SqlitePrefsStore() override;

    /// Where the damaged file went, if there was one.
    const std::optional<std::string>& DamagedSavePath() const { return damagedSavePath_; }

    Values Load() override;
    void Commit(const Changes& changes, std::chrono::milliseconds longest) override;
    /// The work between the halves waits `holdWait` for another program.
    void BeginCommit(const Changes& changes) override;
    void FinishCommit() override { worker_.Finish(); }
    bool AwaitCommit(std::chrono::milliseconds longest) override { return worker_.AwaitIdle(longest); }
    void LimitCommit(std::chrono::milliseconds longest) override;
    bool WaitsForHold() const override { return waitsForHold_; }

private:
    /// False when the file is damaged, also when it reads well but takes no write.
    bool Open();
    bool RefusesWrites();
    /// So that a program that only reads the file keeps no commit waiting, and sees each as soon as it is made.
    void UseWriteAheadLog();
    void MoveAside();
    [[noreturn]] void ThrowHeld(const SQLite::Exception& error) const;
    /// Within the wait that the caller set.
    void Transact(const Changes& changes);
    /// SQLite's busy handler: true while the wait goes on.
    static int WaitWhileHeld(void* store, int attempts);

    std::string path_;
    std::chrono::milliseconds holdWait_;
    /// Until when a statement waits for another program; the worker's wait can be cut short meanwhile.
    std::atomic<std::chrono::steady_clock::time_point> waitsUntil_;
    std::atomic<bool> waitsForHold_ = false;
    std::unique_ptr<SQLite::Database> database_;
    std::optional<std::string> damagedSavePath_;
    Worker worker_;
};

} // namespace engine

#pragma once

#include "engine/core/Worker.h"
#include "engine/storage/PrefsStore.h"

#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace engine {

/// The stored settings in an SQLite file that only its owner can read, as the table `prefs(key, value)`.
///
/// A row that `Prefs` could not have written (a blob, a number out of range, an enormous text) is left where it is and
/// reads as absent.
class SqlitePrefsStore final : public PrefsStore {
public:
    /// A damaged file is moved aside and a new one begun; so is one that reads well but would refuse every flush. One
    /// that cannot be read, and so may well be sound, throws `Failure` and is left alone.
    explicit SqlitePrefsStore(std::string path);
    ~SqlitePrefsStore() override;

    /// Where the damaged file went, if there was one.
    const std::optional<std::string>& DamagedSavePath() const { return damagedSavePath_; }

    Values Load() override;
    void Commit(const Changes& changes) override;
    void BeginCommit(const Changes& changes) override;
    void FinishCommit() override { worker_.Finish(); }

private:
    /// False when the file is damaged, also when it reads well but takes no write.
    bool Open();
    bool RefusesWrites();
    void MoveAside();

    std::string path_;
    std::unique_ptr<SQLite::Database> database_;
    std::optional<std::string> damagedSavePath_;
    Worker worker_;
};

} // namespace engine

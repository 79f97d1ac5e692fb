#include "localserver/Core.h"

#include "engine/core/Format.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/FileHeld.h"
#include "engine/time/Clock.h"
#include "localserver/IdGenerator.h"
#include "localserver/UnusableData.h"
#include "localserver/areas/HistoryArea.h"
#include "localserver/areas/MainArea.h"
#include "localserver/areas/PresentArea.h"
#include "localserver/areas/PurchaseArea.h"
#include "localserver/areas/RankingArea.h"
#include "server/wire/msgpack/MessagePackSerializer.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace localserver {

/// What the server does with a request to one path.
struct Endpoint {
    std::string_view path;
    std::string (*serve)(const Request& request);
    bool replyHasHeader;
};

namespace {

/// How often a request looks whether another program still holds the data.
constexpr std::chrono::milliseconds HeldStep{10};

template <class Record>
constexpr bool HasHeader = std::is_base_of_v<MpoBase, Record>;

template <class Record>
std::string Encode(Record record, const Master& master, engine::DateTime now) {
    if constexpr (HasHeader<Record>) {
        record.baseParam->server_datetime = now;
        record.baseParam->updateMpoes = master.updates;
    }
    return MessagePack::MessagePackSerializer::Serialize(std::move(record),
                                                         MessagePack::MessagePackSerializerOptions::WithRecords());
}

template <auto Handler>
constexpr Endpoint At(std::string_view path) {
    using Record = std::invoke_result_t<decltype(Handler), const Request&>;
    const auto serve = [](const Request& request) {
        if constexpr (std::is_void_v<Record>) {
            Handler(request);
            return std::string();
        } else {
            return Encode(Handler(request), request.master, request.now);
        }
    };
    return {path, serve, HasHeader<Record>};
}

constexpr std::array Endpoints{
    At<HistoryArea::FinishGame>("/Android/History/FinishGame"),
    At<HistoryArea::Gacha>("/Android/History/Gacha"),
    At<HistoryArea::GetCoin>("/Android/History/GetCoin"),
    At<HistoryArea::UseCoin>("/Android/History/UseCoin"),
    At<HistoryArea::Video>("/Android/History/Video"),
    At<HistoryArea::InsertInstallReferrerHistory>("/Android/InstallReferrer/InsertInstallReferrerHistory"),
    At<MainArea::Register>("/Android/Main/Register"),
    At<MainArea::Login>("/Android/Main/Login"),
    At<MainArea::UpdateUser>("/Android/Main/UpdateUser"),
    At<MainArea::DeleteAccountRequest>("/Android/Main/DeleteAccountRequest"),
    At<PresentArea::LoadPresentList>("/Android/Present/LoadPresentList"),
    At<PresentArea::LoadPresentHistoryList>("/Android/Present/LoadPresentHistoryList"),
    At<PresentArea::GetPresent>("/Android/Present/GetPresent"),
    At<PurchaseArea::GetProductList>("/Android/Purchase/GetProductList"),
    At<PurchaseArea::ApplyPurchaseProduct>("/Android/Purchase/ApplyPurchaseProduct"),
    At<RankingArea::GetRanking>("/Android/Ranking/GetRanking"),
};

/// Takes the write lock at the start, where a busy file is waited for, and undoes the work if it throws.
template <class Work>
void Transact(Database& database, Work work) {
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

/// Why a database that opened cannot serve, by checks that leave it as it was: nothing where it can.
std::optional<std::string_view> FaultOf(Database& database) {
    if (database.IsReadOnly()) {
        return "it may be read, but not written";
    }
    if (!database.IsSound()) {
        return "it is damaged";
    }
    database.MakeTables();
    if (database.RefusesWrites()) {
        return "it reads well, but refuses what requests write";
    }
    return std::nullopt;
}

[[noreturn]] void ThrowUnusable(const std::string& file, std::string_view reason) {
    throw UnusableData(std::filesystem::path(file).parent_path(),
                       engine::Format("cannot use the server's data in {0}: {1}", file, reason));
}

} // namespace

Core::Core(const Options& options, const Master& master, const engine::Clock& clock)
    : master_(master),
      clock_(clock),
      ids_(std::make_unique<IdGenerator>(options.idSeed)),
      isPlayersOwn_(options.isPlayersOwn) {
    database_ = Open(options);
}

/// A shared server's damaged data is left as it is for its operator, and the server does not start on it, since a new
/// database would lock every player out. The player's own server starts afresh, since the player's progress is in the
/// save; so it also does where its file reads well but would refuse every login.
std::unique_ptr<Database> Core::Open(const Options& options) {
    const std::string& file = options.databaseFile;
    try {
        auto database = std::make_unique<Database>(file, options.holdWait, options.stopWaiting);
        const std::optional<std::string_view> fault = FaultOf(*database);
        if (!fault) {
            database->Serve();
            return database;
        }
        if (!isPlayersOwn_) {
            ThrowUnusable(file, *fault);
        }
    } catch (const SQLite::Exception& error) {
        if (engine::TellsOfHold(error)) {
            const auto seconds = std::chrono::duration<double>(options.holdWait).count();
            throw engine::FileHeld(engine::Format("another program has held the server's data {0} for {1} s ({2})",
                                                  file, seconds, error.what()));
        }
        if (!isPlayersOwn_ || !engine::TellsOfRefusedWrites(error)) {
            ThrowUnusable(file, error.what());
        }
    }
    std::error_code error;
    damagedDataPath_ = engine::MoveDamagedFileAside(file, error);
    if (!damagedDataPath_) {
        ThrowUnusable(file, "it is damaged, and cannot be moved aside: " + error.message());
    }
    try {
        auto database = std::make_unique<Database>(file, options.holdWait, options.stopWaiting);
        database->MakeTables();
        database->Serve();
        return database;
    } catch (const SQLite::Exception& error) {
        ThrowUnusable(file, error.what());
    }
}

Core::~Core() = default;

Core::Reply Core::Handle(std::string_view path, std::string_view formBody) {
    const auto* endpoint = std::ranges::find(Endpoints, path, &Endpoint::path);
    if (endpoint == Endpoints.end()) {
        return {Status::NotFound, "There is no such endpoint."};
    }
    // Waited for without the lock, so that each request waits on its own while another program holds the data.
    const auto due = std::chrono::steady_clock::now() + Database::RequestWait;
    while (true) {
        if (std::optional<Reply> reply = TryHandle(*endpoint, formBody)) {
            return std::move(*reply);
        }
        if (std::chrono::steady_clock::now() >= due) {
            return {Status::Unavailable, "Another program holds the server's data. Try again later."};
        }
        std::this_thread::sleep_for(HeldStep);
    }
}

std::optional<Core::Reply> Core::TryHandle(const Endpoint& endpoint, std::string_view formBody) {
    const std::scoped_lock lock(mutex_);
    const engine::DateTime now = clock_.UtcNow();
    try {
        Transact(*database_, [&] { MainArea::DeleteDueAccounts(*database_, now); });
        const Form form(formBody);
        Reply reply;
        Transact(*database_, [&] {
            reply.body = endpoint.serve({form, *database_, master_, *ids_, now, isPlayersOwn_});
        });
        return reply;
    } catch (const Refusal& refusal) {
        if (endpoint.replyHasHeader) {
            return Reply{Status::Ok, Encode(MpoBase(refusal.what()), master_, now)};
        }
        return Reply{refusal.status, refusal.what()};
    } catch (const SQLite::Exception& error) {
        if (engine::TellsOfHold(error)) {
            return std::nullopt;
        }
        return Reply{Status::InternalError, error.what()};
    }
}

} // namespace localserver

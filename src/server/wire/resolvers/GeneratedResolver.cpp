/*
 * Ties the record types, their lists and their enumerations to their formatters. `GetFormatter`
 * passes the requested type to `Table`, which is keyed by the `Value` of each listed class and
 * makes a formatter when it is first asked for. A new record needs its formatter in this list, and
 * a `ListFormatter` entry as well if it travels in a list; without them the lookup gives null.
 */
#include "server/wire/resolvers/GeneratedResolver.h"

#include "server/wire/formatters/Formatters.h"
#include "server/wire/resolvers/FormatterTable.h"

namespace MessagePack::Resolvers {
namespace {

using Formatters::ListFormatter;

namespace FrameworkRecords = Kitebase::Api::Shared;
namespace GameRecords = Velloran::Api::Shared;
namespace Framework = Formatters::Kitebase::Api::Shared;
namespace Game = Formatters::Velloran::Api::Shared;

// clang-format off
using Table = FormatterTable<
    ListFormatter<FrameworkRecords::Base::UpdateMpo>,
    ListFormatter<FrameworkRecords::Master::AdInfoMpo>,
    ListFormatter<FrameworkRecords::Master::GeneralMpo>,
    ListFormatter<FrameworkRecords::Master::LegalMpo>,
    ListFormatter<FrameworkRecords::Master::ReviewMpo>,
    ListFormatter<GameRecords::Present::PresentMpo>,
    ListFormatter<GameRecords::Purchase::ProductMpo>,
    ListFormatter<GameRecords::Ranking::RankingDataMpo>,
    ListFormatter<GameRecords::Ranking::RankingInfoMpo>,
    ListFormatter<std::string>,
    Game::Ranking::RankingTypeFormatter,
    Game::User::AccountStatusFormatter,
    Framework::Purchase::IConfigFormatter,
    Formatters::Kitebase::Ad::AdInfoesMpoFormatter,
    Framework::Base::BaseParamMpoFormatter,
    Framework::Base::MpoBaseFormatter,
    Framework::Base::UpdateMpoFormatter,
    Framework::Master::AdInfoMpoFormatter,
    Framework::Master::GeneralMpoFormatter,
    Framework::Master::LegalMpoFormatter,
    Framework::Master::MasterMpoFormatter,
    Framework::Master::ReviewMpoFormatter,
    Framework::Purchase::ApplyPurchaseProductStatusMpoFormatter,
    Framework::Purchase::PurchaseProductMpoFormatter,
    Framework::Takeover::TakeoverMpoFormatter,
    Framework::User::UserAccountMpoFormatter,
    Game::Main::MainMpoFormatter,
    Game::Present::PresentMpoFormatter,
    Game::Present::PresentsMpoFormatter,
    Game::Purchase::ProductMpoFormatter,
    Game::Purchase::ProductsMpoFormatter,
    Game::Ranking::RankingDataMpoFormatter,
    Game::Ranking::RankingInfoMpoFormatter,
    Game::Ranking::RankingMpoFormatter,
    Game::User::UserMpoFormatter>;
// clang-format on

} // namespace

const GeneratedResolver& GeneratedResolver::Instance() {
    // Made on the first call, and only once even when threads race for it, so callers share one
    // object.
    static const GeneratedResolver instance;
    return instance;
}

const FormatterBase* GeneratedResolver::GetFormatter(const std::type_info& type) const {
    // The match is on the exact type: a record that derives from `MpoBase` is not found through
    // `MpoBaseFormatter` and needs its own entry. The result points to a static object, so callers
    // must not delete it.
    return Table::Find(type);
}

} // namespace MessagePack::Resolvers

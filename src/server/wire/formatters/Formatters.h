#pragma once

// The formatter of each record and enumeration, in the namespace of its type under `MessagePack::Formatters`.

#include "server/wire/formatters/EnumFormatter.h"
#include "server/wire/formatters/IConfigFormatter.h"
#include "server/wire/formatters/RecordFormatter.h"
#include "server/wire/records/base/UpdateMpo.h"
#include "server/wire/records/master/AdInfoesMpo.h"
#include "server/wire/records/present/PresentsMpo.h"
#include "server/wire/records/purchase/ApplyPurchaseProductStatusMpo.h"
#include "server/wire/records/purchase/ProductsMpo.h"
#include "server/wire/records/ranking/RankingMpo.h"
#include "server/wire/records/user/MainMpo.h"
#include "server/wire/records/user/TakeoverMpo.h"
#include "server/wire/records/user/UserAccountMpo.h"

namespace MessagePack::Formatters {

namespace Kitebase::Ad {
using AdInfoesMpoFormatter = RecordFormatter<::Kitebase::Ad::AdInfoesMpo>;
} // namespace Kitebase::Ad

namespace Kitebase::Api::Shared::Base {
using BaseParamMpoFormatter = RecordFormatter<::Kitebase::Api::Shared::Base::BaseParamMpo>;
using MpoBaseFormatter = RecordFormatter<::Kitebase::Api::Shared::Base::MpoBase>;
using UpdateMpoFormatter = RecordFormatter<::Kitebase::Api::Shared::Base::UpdateMpo>;
} // namespace Kitebase::Api::Shared::Base

namespace Kitebase::Api::Shared::Master {
using AdInfoMpoFormatter = RecordFormatter<::Kitebase::Api::Shared::Master::AdInfoMpo>;
using GeneralMpoFormatter = RecordFormatter<::Kitebase::Api::Shared::Master::GeneralMpo>;
using LegalMpoFormatter = RecordFormatter<::Kitebase::Api::Shared::Master::LegalMpo>;
using MasterMpoFormatter = RecordFormatter<::Kitebase::Api::Shared::Master::MasterMpo>;
using ReviewMpoFormatter = RecordFormatter<::Kitebase::Api::Shared::Master::ReviewMpo>;
} // namespace Kitebase::Api::Shared::Master

namespace Kitebase::Api::Shared::Purchase {
using ApplyPurchaseProductStatusMpoFormatter =
    RecordFormatter<::Kitebase::Api::Shared::Purchase::ApplyPurchaseProductStatusMpo>;
using PurchaseProductMpoFormatter = RecordFormatter<::Kitebase::Api::Shared::Purchase::PurchaseProductMpo>;
} // namespace Kitebase::Api::Shared::Purchase

namespace Kitebase::Api::Shared::Takeover {
using TakeoverMpoFormatter = RecordFormatter<::Kitebase::Api::Shared::Takeover::TakeoverMpo>;
} // namespace Kitebase::Api::Shared::Takeover

namespace Kitebase::Api::Shared::User {
using UserAccountMpoFormatter = RecordFormatter<::Kitebase::Api::Shared::User::UserAccountMpo>;
} // namespace Kitebase::Api::Shared::User

namespace Velloran::Api::Shared::Main {
using MainMpoFormatter = RecordFormatter<::Velloran::Api::Shared::Main::MainMpo>;
} // namespace Velloran::Api::Shared::Main

namespace Velloran::Api::Shared::Present {
using PresentMpoFormatter = RecordFormatter<::Velloran::Api::Shared::Present::PresentMpo>;
using PresentsMpoFormatter = RecordFormatter<::Velloran::Api::Shared::Present::PresentsMpo>;
} // namespace Velloran::Api::Shared::Present

namespace Velloran::Api::Shared::Purchase {
using ProductMpoFormatter = RecordFormatter<::Velloran::Api::Shared::Purchase::ProductMpo>;
using ProductsMpoFormatter = RecordFormatter<::Velloran::Api::Shared::Purchase::ProductsMpo>;
} // namespace Velloran::Api::Shared::Purchase

namespace Velloran::Api::Shared::Ranking {
using RankingTypeFormatter = EnumFormatter<::Velloran::Api::Shared::Ranking::RankingType>;
using RankingDataMpoFormatter = RecordFormatter<::Velloran::Api::Shared::Ranking::RankingDataMpo>;
using RankingInfoMpoFormatter = RecordFormatter<::Velloran::Api::Shared::Ranking::RankingInfoMpo>;
using RankingMpoFormatter = RecordFormatter<::Velloran::Api::Shared::Ranking::RankingMpo>;
} // namespace Velloran::Api::Shared::Ranking

namespace Velloran::Api::Shared::User {
using AccountStatusFormatter = EnumFormatter<::Velloran::Api::Shared::User::AccountStatus>;
using UserMpoFormatter = RecordFormatter<::Velloran::Api::Shared::User::UserMpo>;
} // namespace Velloran::Api::Shared::User

} // namespace MessagePack::Formatters

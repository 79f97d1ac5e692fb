#pragma once

// The wire records that the server sends, by their short names.

#include "server/wire/records/base/UpdateMpo.h"
#include "server/wire/records/present/PresentsMpo.h"
#include "server/wire/records/purchase/ApplyPurchaseProductStatusMpo.h"
#include "server/wire/records/purchase/ProductsMpo.h"
#include "server/wire/records/ranking/RankingMpo.h"
#include "server/wire/records/user/MainMpo.h"

namespace localserver {

using Kitebase::Api::Shared::Base::MpoBase;
using Kitebase::Api::Shared::Base::UpdateMpo;
using Kitebase::Api::Shared::Master::AdInfoMpo;
using Kitebase::Api::Shared::Master::GeneralMpo;
using Kitebase::Api::Shared::Master::MasterMpo;
using Kitebase::Api::Shared::Purchase::ApplyPurchaseProductStatusMpo;
using Velloran::Api::Shared::Main::MainMpo;
using Velloran::Api::Shared::Present::PresentMpo;
using Velloran::Api::Shared::Present::PresentsMpo;
using Velloran::Api::Shared::Purchase::ProductMpo;
using Velloran::Api::Shared::Purchase::ProductsMpo;
using Velloran::Api::Shared::Ranking::RankingDataMpo;
using Velloran::Api::Shared::Ranking::RankingInfoMpo;
using Velloran::Api::Shared::Ranking::RankingMpo;
using Velloran::Api::Shared::Ranking::RankingType;
using Velloran::Api::Shared::User::AccountStatus;
using Velloran::Api::Shared::User::UserMpo;

} // namespace localserver

#pragma once

#include "monetization/purchase/ProductInfo.h"
#include "server/wire/records/purchase/ProductMpo.h"

/// All that this game sells is coins.
using CoinPack = Kitebase::Purchase::ProductInfo<Velloran::Api::Shared::Purchase::ProductMpo>;

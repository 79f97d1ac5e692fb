#pragma once

#include "engine/Prelude.h"

/// The actions of the buttons that lead to the two shops.
class ShopButton final : public engine::Component {
public:
    void OpenPurchaseDialog();
    void OpenLifeRecovery();
};

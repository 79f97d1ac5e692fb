#pragma once

#include "engine/Prelude.h"
#include "services/store/StoreProduct.h"

#include <string_view>

namespace services {

/// The test store's screen, on which the player buys or cancels. The game is paused beneath it, and the back key
/// cancels.
class TestPurchaseSheet final : public engine::Component {
public:
    /// A `Blueprint` with this component on its root.
    static constexpr std::string_view ResourcePath = "TestPurchaseSheet";

    struct View {
        Ref<ui::Text> title;
        Ref<ui::Text> description;
        Ref<ui::Text> price;
    };

    using Answer = std::function<void(bool bought)>;

    explicit TestPurchaseSheet(View view) : view_(view) {}

    /// The sheet goes when it has answered.
    static Ref<TestPurchaseSheet> Show(const StoreProduct::Metadata& product, Answer answer);

    void Buy() { Close(true); }
    void Cancel() { Close(false); }

    void OnFrame() override;

private:
    void Close(bool bought);

    View view_;
    Answer answer_;
};

} // namespace services

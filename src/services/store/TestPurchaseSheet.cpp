/*
 * Puts one product's texts on a kept copy of the sheet and holds the caller's callback until the
 * player buys, cancels or presses back, all of which end in `Close`.
 */
#include "services/store/TestPurchaseSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/KeptCopy.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace services {

Ref<TestPurchaseSheet> TestPurchaseSheet::Show(const StoreProduct::Metadata& product, Answer answer) {
    const Node root = engine::KeptCopy(ResourcePath);
    engine::Scene::SetExclusive(root);
    const auto sheet = root.Get<TestPurchaseSheet>();
    sheet->view_.title->SetText(product.localizedTitle);
    sheet->view_.description->SetText(product.localizedDescription);
    sheet->view_.price->SetText(product.localizedPriceString);
    sheet->answer_ = std::move(answer);
    return sheet;
}

void TestPurchaseSheet::OnFrame() {
    if (engine::Input::TakeBackPress()) {
        Cancel();
    }
}

void TestPurchaseSheet::Close(bool bought) {
    GetNode().Destroy();
    // The callback is moved out first, so `answer_` is already empty while it runs.
    engine::Invoke(std::exchange(answer_, {}), bought);
}

} // namespace services

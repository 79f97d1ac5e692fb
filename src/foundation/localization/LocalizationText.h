#pragma once

#include "engine/Prelude.h"

#include <string>
#include <string_view>

namespace Kitebase::Localization {

/// Keeps a label showing one text of the table, in whichever language is in use.
class LocalizationText final : public engine::Component {
public:
    explicit LocalizationText(std::string_view key = {}) : key(key) {}

    const std::string& Key() const { return key; }
    /// An empty key is ignored.
    void SetKey(std::string_view newKey);

    void OnEnable() override;

    /// Being enabled leaves the label alone.
    bool unUse = false;
    /// The label of the same node, unless another is set.
    Ref<ui::Text> text;

private:
    void Register();

    std::string key;
};

} // namespace Kitebase::Localization

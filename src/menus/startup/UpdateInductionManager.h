#pragma once

#include "engine/Prelude.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Kitebase::Api::Shared::Base {
struct UpdateMpo;
}

/// The prompt that leads to the store when the server says that this version should be replaced. An optional one can
/// be closed; a forced one cannot. It is made on first use and outlives scenes.
class UpdateInductionManager final : public engine::Component {
public:
    using UpdateMpo = Kitebase::Api::Shared::Base::UpdateMpo;
    using Records = std::optional<std::vector<UpdateMpo>>;

    enum class InductionStatus { None = 0, Show = 1, ForceShow = 2, Cancel = 3 };

    /// The `Blueprint` resource whose root has this component.
    static constexpr std::string_view ResourcePath = "UpdateInductionManager";

    struct View {
        Node dialog;
        Ref<ui::Text> inductionText;
        Node closeButton;
    };

    /// The buttons refer to the prompt, so it is made first and connected afterwards.
    void Connect(View sceneView) { view = sceneView; }

    static Ref<UpdateInductionManager> Instance();

    /// Opens the prompt of the first record that applies to the running version; true if it did. An optional prompt
    /// that was closed does not come back in the same run. A malformed record is logged and opens nothing.
    static bool CheckInduction(const Records& records, Action cancelAction);

    /// Does nothing without a record.
    void Open(const UpdateMpo* record, Action onCancel);
    void TapUpdateButton();
    void TapCloseButton();

    inline static RunLocal<InductionStatus> Status{InductionStatus::None};

private:
    inline static RunLocal<Ref<UpdateInductionManager>> instance;

    View view;
    Action cancelAction;
};

#pragma once

#include "foundation/dialog/Spinner.h"

#include <string_view>

namespace Kitebase::Utility {

/// A spinner over whatever scene is loaded, which gives up by itself when nobody closes it.
class LoadingManager final : public engine::Component {
public:
    /// The `Blueprint` resource whose root has this component.
    static constexpr std::string_view ResourcePath = "LoadingManager";
    static constexpr float DefaultTimeOutSeconds = 30;
    static constexpr float RotateAngle = Spinner::RotateAngle;
    static constexpr float RotateWaitSeconds = Spinner::RotateWaitSeconds;

    struct View {
        Node loadingObject;
        Node rotateObject;
    };

    explicit LoadingManager(View view) : view(view) {}

    /// The time-out is in scaled time: it stands still while the game is paused.
    static void Open(float timeOutSeconds = DefaultTimeOutSeconds);
    static void Close();

    void OnFrame() override;

private:
    void Show(bool shown);

    View view;
    Spinner spinner;
    bool isActive = false;
    float timeOutSeconds = DefaultTimeOutSeconds;
};

} // namespace Kitebase::Utility

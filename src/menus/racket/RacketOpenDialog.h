#pragma once

#include "foundation/dialog/DialogOpenClose.h"

/// Announces a racket that was unlocked outside the lottery. Activating its node opens it.
class RacketOpenDialog final : public engine::Component {
public:
    explicit RacketOpenDialog(Ref<DialogOpenClose> dialog) : dialog(dialog) {}

    void Close() const { dialog->Close(); }

private:
    Ref<DialogOpenClose> dialog;
};

/*
 * Plays its effect on a click and notes that it has sounded even while `_once` is off, so turning
 * `_once` on later silences further clicks.
 */
#include "foundation/sound/TapSeCall.h"

#include "foundation/sound/SoundManager.h"

void TapSeCall::OnPointerClick(const engine::ui::PointerEvent& /*event*/) {
    if (_once && called) {
        return;
    }
    Kitebase::Sound::SoundManager::PlaySe(_se);
    called = true;
}

void TapSeCall::OnValidate() {
    if (std::exchange(_reset, false)) {
        _se = SoundName::NoSe;
        _once = false;
    }
}

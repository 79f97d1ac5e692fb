#pragma once

#include "foundation/sound/SoundManager.h"

/// The events of the lottery's draw animation.
class GachaSound {
public:
    static void BoxMoveSE() { Kitebase::Sound::SoundManager::PlaySe(SoundName::Se::SE_Gacha_1); }
    static void BoxOpenSe() { Kitebase::Sound::SoundManager::PlaySe(SoundName::Se::SE_Gacha_2); }
    /// Silent: the fanfare belongs to the result, so that a skipped draw has it too.
    static void RacketGetSe() {}
};

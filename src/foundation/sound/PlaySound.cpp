/*
 * Forwards to `SoundManager` whichever sound is set. `Stop` tests the two in the same order as
 * `Play`, so it acts on the sound that `Play` chose.
 */
#include "foundation/sound/PlaySound.h"

#include "foundation/sound/SoundManager.h"

using Kitebase::Sound::SoundManager;

void PlaySound::Play() const {
    if (_bgm != SoundName::NoBgm) {
        SoundManager::PlayBgm(_bgm);
    } else if (_se != SoundName::NoSe) {
        SoundManager::PlaySe(_se);
    }
}

void PlaySound::Stop() const {
    if (_bgm != SoundName::NoBgm) {
        SoundManager::StopBgm();
    } else if (_se != SoundName::NoSe) {
        SoundManager::StopSe(_se);
    }
}

void PlaySound::OnEnable() {
    if (_onEnable) {
        Play();
    }
}

void PlaySound::OnValidate() {
    // Reading the flag also clears it, so one tick resets once.
    if (std::exchange(_reset, false)) {
        _bgm = SoundName::NoBgm;
        _se = SoundName::NoSe;
        _onEnable = false;
    }
}

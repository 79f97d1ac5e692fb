#include "match/control/AdBreak.h"

#include "foundation/dialog/CommunicationPanel.h"
#include "foundation/sound/SoundManager.h"

using Kitebase::Sound::SoundManager;

void AdBreak::Play([[maybe_unused]] Occasion occasion, Action finished) {
    const Action resume = [finished = std::move(finished)] {
        SoundManager::RestoreMutes();
        CommunicationPanel::CloseLoad();
        engine::Invoke(finished);
    };
    CommunicationPanel::OpenLoad();
    SoundManager::MuteForAd();
    // CONNECT: AdInterstitial::Show(resume) on AdPresenter::InterstitialScore or InterstitialResult, in place of this
    // call.
    resume();
}

/*
 * Interrupts a scene for an interstitial: `Play` mutes the game, covers it with the loading
 * overlay and hands the spot one callback, which undoes both and lets the game go on.
 */
#include "match/control/AdBreak.h"

#include "foundation/dialog/CommunicationPanel.h"
#include "foundation/sound/SoundManager.h"
#include "monetization/ads/AdPresenter.h"

using Kitebase::Sound::SoundManager;

void AdBreak::Play(Occasion occasion, Action finished) {
    // The spot outlives the scene, and this node does not.
    const Node inScene = Node::Create("Ad Break");
    // Restores the sound before looking at the node, as the mutes must end even when the scene has
    // gone and `finished` may no longer run.
    const Action resume = [inScene, finished = std::move(finished)] {
        SoundManager::RestoreMutes();
        if (inScene) {
            inScene.Destroy();
            CommunicationPanel::CloseLoad();
            engine::Invoke(finished);
        }
    };
    CommunicationPanel::OpenLoad();
    SoundManager::MuteForAd();
    if (const auto spot =
            occasion == Occasion::Score ? *AdPresenter::InterstitialScore : *AdPresenter::InterstitialResult) {
        spot->Show(resume);
    } else {
        resume();
    }
}

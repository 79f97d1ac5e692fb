#include "scenes/Program.h"

#include "engine/core/Assets.h"
#include "engine/core/Resources.h"
#include "foundation/localization/FontManager.h"
#include "foundation/localization/Localization.h"
#include "foundation/platform/AndroidApiLevel.h"
#include "foundation/platform/AppQuitWatcher.h"
#include "foundation/sound/SoundPool.h"
#include "menus/startup/MainManager.h"
#include "menus/startup/MeasureManager.h"
#include "scenes/ads/AdAssets.h"
#include "scenes/ads/TestAds.h"
#include "scenes/kit/Dialog.h"
#include "scenes/kit/Overlays.h"
#include "scenes/match/GameScene.h"
#include "scenes/rackets/RacketSelectScene.h"
#include "scenes/shop/PurchaseSheet.h"
#include "scenes/startup/ConsentScene.h"
#include "scenes/startup/MainScene.h"
#include "scenes/startup/UpdatePrompt.h"
#include "scenes/stats/PlayDataScene.h"
#include "scenes/title/TitleScene.h"
#include "scenes/training/TrainingScene.h"

namespace scenes {

void RegisterResources() {
    using Kitebase::Localization::Localization;
    using Kitebase::Sound::SoundPool;

    engine::Resources::Register<Localization>(Localization::LocalizationPath, [] {
        return Localization::Parse(engine::Assets::Read("text/localization.tsv"));
    });
    engine::Resources::Register<SoundPool>(SoundPool::ResourcePath, SoundPool::FromAssets);
    engine::Resources::Register<engine::Font>(FontManager::BuiltInFontPath, [] { return theme::BoldFont; });
    widgets::RegisterDialogAnimations();
    widgets::RegisterOverlays();
    RegisterPurchaseSheet();
    RegisterAdSpots();
    RegisterTestAds();
    RegisterUpdatePrompt();
}

engine::Run::Program Program() {
    return {
        // In the order of `SceneName`.
        .scenes =
            {
                {"ATT", BuildConsentScene},
                {"Main", BuildMainScene},
                {"Title", BuildTitleScene},
                {"Game", BuildGameScene},
                {"Training", BuildTrainingScene},
                {"RacketSelect", BuildRacketSelectScene},
                {"PlayData", BuildPlayDataScene},
            },
        .loadHooks =
            {
                MainManager::InitializeApplication,
                MeasureManager::CreateInstance,
                AppQuitWatcher::Initialize,
                AndroidApiLevel::Initialize,
            },
    };
}

} // namespace scenes

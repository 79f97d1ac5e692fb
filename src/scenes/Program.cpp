/*
 * Puts together what the engine needs to run the game. RegisterResources ties resource paths to
 * functions that make the resources, partly here and partly through the features' own register
 * functions. Program and NoticeProgram then describe two separate runs, each with its scenes and
 * load hooks. Scenes are listed as build functions that take a node, so nothing is built while the
 * lists are made.
 */
#include "scenes/Program.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/SaveNotice.h"
#include "foundation/localization/FontManager.h"
#include "foundation/localization/Localization.h"
#include "foundation/platform/AndroidApiLevel.h"
#include "foundation/platform/AppQuitWatcher.h"
#include "foundation/scene/SceneName.h"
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
#include "scenes/startup/NoticeScene.h"
#include "scenes/startup/UpdatePrompt.h"
#include "scenes/stats/PlayDataScene.h"
#include "scenes/title/TitleScene.h"
#include "scenes/training/TrainingScene.h"

namespace scenes {

void RegisterResources() {
    using Kitebase::Localization::Localization;
    using Kitebase::Sound::SoundPool;

    // The function reads and parses the table when it is called, not while this line registers it.
    engine::Resources::Register<Localization>(Localization::LocalizationPath, [] {
        return Localization::Parse(engine::Assets::Read("text/localization.tsv"));
    });
    engine::Resources::Register<SoundPool>(SoundPool::ResourcePath, SoundPool::FromAssets);
    // The built-in font's path leads to the theme's bold font, so text that loads its font by that
    // path matches the rest.
    engine::Resources::Register<engine::Font>(FontManager::BuiltInFontPath, [] { return theme::BoldFont; });
    widgets::RegisterDialogAnimations();
    widgets::RegisterOverlays();
    RegisterPurchaseSheet();
    RegisterAdSpots();
    RegisterTestAds();
    RegisterUpdatePrompt();
}

engine::Run::Program Program() {
    // The name comes from NameOf, so a scene is listed under the same string that its enum value
    // gives elsewhere. The builder is a plain function pointer and can carry no captured state.
    const auto scene = [](SceneName name, void (*build)(Node)) {
        return engine::Blueprint{std::string(NameOf(name)), build};
    };
    return {
        // In the order of `SceneName`.
        .scenes =
            {
                scene(SceneName::ATT, BuildConsentScene),
                scene(SceneName::Main, BuildMainScene),
                scene(SceneName::Title, BuildTitleScene),
                scene(SceneName::Game, BuildGameScene),
                scene(SceneName::Training, BuildTrainingScene),
                scene(SceneName::RacketSelect, BuildRacketSelectScene),
                scene(SceneName::PlayData, BuildPlayDataScene),
            },
        .loadHooks =
            {
                MainManager::InitializeApplication,
                MeasureManager::CreateInstance,
                SaveNotice::CreateInstance,
                AppQuitWatcher::Initialize,
                AndroidApiLevel::Initialize,
            },
    };
}

// The single hook sets up localization, which the notice's texts need. None of the hooks of
// Program are listed, so BuildNoticeScene must not count on what those prepare.
engine::Run::Program NoticeProgram() {
    return {
        .scenes = {engine::Blueprint{"Notices", BuildNoticeScene}},
        .loadHooks = {[] { Kitebase::Localization::Localization::Initialize(Data::Language()); }},
    };
}

} // namespace scenes

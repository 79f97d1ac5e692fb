/*
 * Puts the title scene together from the builders of its parts. Two structures are filled on the
 * way: `actions`, with what the menu's buttons do, and `view`, with what `TitleManager` works
 * with. Dialogs come before the menu, since the menu's buttons need their actions, and the present
 * box comes after it, since it needs one of those buttons. At the end the manager is connected to
 * the finished view.
 */
#include "scenes/title/TitleScene.h"

#include "menus/booster/BoosterPanel.h"
#include "menus/life/LifeUseAnim.h"
#include "menus/life/ShopButton.h"
#include "menus/lottery/GachaManager.h"
#include "menus/title/TitleManager.h"
#include "scenes/booster/BoosterDialogs.h"
#include "scenes/kit/Screen.h"
#include "scenes/lottery/Lottery.h"
#include "scenes/settings/SettingsDialogs.h"
#include "scenes/shop/CoinShop.h"
#include "scenes/title/LifeShopDialogs.h"
#include "scenes/title/LoginBonus.h"
#include "scenes/title/PresentBox.h"
#include "scenes/title/Profile.h"
#include "scenes/title/Ranking.h"
#include "scenes/title/Showcase.h"
#include "scenes/title/TitleDialogs.h"
#include "scenes/title/TitleMenu.h"

namespace scenes {

void BuildTitleScene(Node scene) {
    // Made first, because actions and dialogs below are bound to it. It gets its view only at the
    // end, through `Connect`.
    const auto title = scene.AddChild("TitleManager").Add<TitleManager>();
    const widgets::ScreenParts screen = widgets::Screen(scene);
    TitleManager::View view;
    // The two actions that need no dialog are set at once. The others are assigned below, except
    // that presents have none here.
    TitleActions actions{.rackets = Bind(title, &TitleManager::RacketSelectButton),
                         .stats = Bind(title, &TitleManager::PlayDataButton)};

    BuildTitleBackdrop(scene);
    view.playerRacketModel = BuildRacketShowcase(scene);
    view.titleLogo = BuildLogo(screen.content);

    // Playing and learning
    actions.play = [boosters = BuildBoosterPanel(scene, screen.dialogs)] { boosters->Open(); };
    actions.training = BuildLessonList(screen.dialogs, title);
    view.tutorialDialog = BuildTutorialOffer(screen.dialogs, title);

    // The lottery
    view.gachaManager = BuildLottery(screen.dialogs);
    actions.lottery = Bind(view.gachaManager, &GachaManager::Open);

    // The server's pages and the daily gift
    actions.ranking = BuildRanking(screen.dialogs);
    actions.profile = BuildProfile(screen.dialogs);
    view.loginBonusManager = BuildLoginBonus(screen.dialogs);

    // The shops
    BuildLifeShop(scene, screen.dialogs);
    BuildCoinPackCheck(scene, screen.dialogs);
    BuildCoinShop(scene);
    // The shop button has no widget of its own here. Its two methods serve the counters for coins
    // and lives in the menu.
    const auto shopButton = scene.AddChild("ShopButton").Add<ShopButton>();
    actions.coins = Bind(shopButton, &ShopButton::OpenPurchaseDialog);
    actions.lives = Bind(shopButton, &ShopButton::OpenLifeRecovery);

    // Settings and leaving
    const SettingsDialogs settings = BuildSettingsDialogs(screen.dialogs, Bind(title, &TitleManager::LanguageChenge));
    actions.settings = settings.open;
    view.settingManager = settings.settingManager;
    view.deleteAccountPanel = settings.deleteAccountPanel;
    view.exitDialog = BuildExitDialog(screen.dialogs);

    const UpdateNotice notice = BuildUpdateNotice(screen.dialogs);
    view.updateContentsDialog = notice.dialog;
    view.updateContentsText = notice.message;

    // Every action has to be assigned by now, as the buttons are made from them here.
    const TitleMenu menu = BuildTitleMenu(screen.content, actions);
    // The heart flies from the counter of lives to the play button, so both must exist. It is
    // built over the same content as the menu.
    view.lifeUseAnim = BuildFlyingLife(screen.content, menu.lives, menu.play.root);
    // The heart's parent is the layer made for it, not the screen's content.
    view.lifeAnimationContent = view.lifeUseAnim->GetNode().Parent();
    BuildPresentBox(screen.dialogs, menu.presents);

    // Comes after the last assignment to `view`; a part set below this line would come too late.
    title->Connect(view);
    // It starts last, so that whatever it opens has started.
    title->GetNode().MoveToFront();
}

} // namespace scenes

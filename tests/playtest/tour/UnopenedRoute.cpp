/*
 * Opens dialogs and calls by reaching into the game's own objects, and uses taps to close them or
 * to move on. OpenOnTitle needs the objects of the title scene, so it runs before the taps that
 * lead into the match, where OpenInMatch takes over.
 */
#include "engine/scene/Scene.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/LoadingManager.h"
#include "match/ball/Judge.h"
#include "match/dialog/EnemyStatusCheck.h"
#include "menus/life/CoinShop.h"
#include "menus/title/TitleManager.h"
#include "playtest/tour/Routes.h"
#include "scenes/Sprites.h"

namespace playtest {
namespace {

namespace Scene = engine::Scene;

void Settle(TourStage& tour, std::string_view picture, double seconds = 1) {
    tour.Seconds(seconds);
    tour.Picture(picture);
}

void OpenOnTitle(TourStage& tour) {
    // The old version has to be stored before the check, which compares against it and opens the
    // notice.
    Data::SetUpdateContentsVer("0.1.0");
    Scene::Find<TitleManager>()->UpdateDialogOpenCheck();
    Settle(tour, "update-notice");
    tour.Click("Ok");

    Scene::Find<CoinShop>()->PurchaseCheck(sprite::CoinPile, 1200, "$1.99");
    Settle(tour, "coin-pack-check");
    tour.Click("Ok");

    Kitebase::Utility::LoadingManager::Open();
    Settle(tour, "loading");
    // Closed by a call, as it was opened, so that it does not stand over the next steps.
    Kitebase::Utility::LoadingManager::Close();
}

void OpenInMatch(TourStage& tour) {
    using Call = Judge::BallJugle;
    const Ref<Judge> judge = Scene::Find<Judge>();
    // The match waits for its start dialog, whether that can be seen or not.
    const Node dialogs = Scene::FindNode("GetReady Dialog").Parent();
    // Hiding the shared parent uncovers the calls while the match goes on waiting. It must be
    // active again before StartMatch, as a node under an inactive parent cannot be tapped.
    dialogs.SetActive(false);
    for (const auto& [call, picture] : {std::pair{Call::Out, "call-out"},
                                        {Call::Net, "call-net"},
                                        {Call::TwoBounds, "call-no-return"},
                                        {Call::Let, "call-let"}}) {
        // Switched on anew for each call, so the loop does not depend on how the last one left it.
        // The call is pictured after 0.4 seconds and has 1.1 in all.
        judge->GetNode().SetActive(true);
        judge->JudgeAnim(call);
        Settle(tour, picture, 0.4);
        tour.Seconds(0.7);
    }

    dialogs.SetActive(true);
    tour.Click("StartMatch", 0.4);
    Scene::FindNode("RacketUnlocked Dialog").SetActive(true);
    Settle(tour, "racket-unlocked");
    tour.Click("Ok", 0);

    const Ref<EnemyStatusCheck> status = Scene::Find<EnemyStatusCheck>();
    status->GetNode().SetActive(true);
    status->StatusWrite(0, {});
    Settle(tour, "next-opponent", 3);
}

} // namespace

void TourUnopened(TourStage& tour) {
    tour.LaunchAsRegular();
    OpenOnTitle(tour);
    tour.Click("Play");
    tour.Click("PlayMatch");
    tour.Await("StartMatch");
    OpenInMatch(tour);
}

} // namespace playtest

/*
 * Runs the racket list, the panel that describes a racket and the preview that shows its model.
 * Each frame the nodes measure themselves against the centre, and one that arrives there calls
 * back to fill the panel and the preview. A tap on a node instead starts a timed scroll and fills
 * the panel at once; the nodes hold still until the scroll is over, and the one then at the centre
 * loads the preview. The catalogue and the nodes share one order, so an index into one is good for
 * the other.
 */
#include "menus/racket/RacketSelectManager.h"

#include "engine/task/Wait.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/data/Data.h"
#include "foundation/dialog/BackKey.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/localization/Localization.h"
#include "foundation/scene/SceneChange.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/Utility.h"
#include "match/control/GameControllerBase.h"
#include "match/master/MstData.h"
#include "match/master/RacketData.h"
#include "match/master/RacketModelManager.h"
#include "menus/racket/CheckModelMove.h"
#include "menus/racket/RacketSelectParameter.h"
#include "menus/startup/MainManager.h"

using Kitebase::Localization::Localization;
using Kitebase::Sound::SoundManager;

namespace {

constexpr std::string_view OwnedCountKey = "151";
constexpr std::string_view MaskedName = "???????";

Ranks RanksAtLevel(const RacketModelData& racket, int level) {
    return {RacketData::RankAtLevel(racket.power, racket.powerUPVolume, level),
            RacketData::RankAtLevel(racket.spin, racket.spinUPVolume, level),
            RacketData::RankAtLevel(racket.stamina, racket.staminaUPVolume, level),
            RacketData::RankAtLevel(racket.control, racket.controlUPVolume, level)};
}

} // namespace

void RacketSelectManager::BackSceneSet(SceneName scene) {
    *BackScene = NameOf(scene);
}

void RacketSelectManager::TitleButton() {
    // The title screen stands in until BackSceneSet has named another.
    SceneChange::FadeCanvasGroup(BackScene->value_or(std::string(NameOf(SceneName::Title))));
}

void RacketSelectManager::OnStart() {
    MainManager::LogScreen("RacketSelect");
    scale = RankScale::OfAllTables();
    SoundManager::Volume::SetBgm(1);
    SoundManager::PlayBgm(SoundName::Bgm::BGM_Title);
    view.debugObje.SetActive(GameControllerBase::IsDebug);

    racketModelDatas = MstData::RacketMsts();
    racketId = Data::UseRacket();
    // Needs racketModelDatas, which sets both the number of nodes and their rows.
    BuildNodes();
    StartRoutine(ScrollToRacketInUse());
    // Fills the preview at once, without waiting for a node to arrive at the centre.
    ModelCheck(racketId, true);
    RacketCountCheck();
}

void RacketSelectManager::OnFrame() {
    // The nodes come before the scroll. In the frame that ends a scroll they still see it running,
    // so the centred node arrives one frame later, with the scrollbar at its final value.
    for (const Ref<RacketSelectParameter>& node : nodeClones) {
        node->NodeUpdate();
    }
    AdvanceScroll();
    view.checkModelMove->CheckModelMoveUpdate();
    if (BackKey::Pressed() && DialogOpenClose::CloseDialog()) {
        TitleButton();
    }
}

void RacketSelectManager::BuildNodes() {
    nodeClones = Utility::Clone(view.racketNodeOriginal, static_cast<int>(racketModelDatas.size()));
    for (std::size_t i = 0; i < nodeClones.size(); ++i) {
        // The node keeps a pointer to its row, and racketModelDatas is itself only a view, so the
        // table must stay in place while this screen lives.
        nodeClones[i]->SetRow(racketModelDatas[i]);
    }
    // The nodes measure their distance from the centre in this very frame.
    ui::LayOut(view.racketNodeOriginal->GetNode().Parent());
}

Routine RacketSelectManager::ScrollToRacketInUse() const {
    co_await engine::NextFrame();
    const std::size_t index = IndexOf(Data::UseRacket());
    view.scrollbar->SetValue(ScrollValueOf(index));
    // Marks one node and clears none, which is enough before the first choice. For an unknown id
    // this is the first node.
    nodeClones[index]->MarkInUse(true);
}

void RacketSelectManager::Select() {
    // TextWrite left both values behind; the mask is the opposite of ownership.
    Choose(MstData::RacketById(racketId), !nonRacketSet);
}

void RacketSelectManager::Choose(const RacketModelData& racket, bool owned) {
    racketId = racket.racketID;
    // A racket that is neither owned nor won in the lottery changes racketId and nothing more.
    if (owned) {
        SelectAction();
    } else if (racket.getType == RacketModelData::WonInLottery) {
        view.nonGachaRacketSelectDialog->Open();
    }
}

void RacketSelectManager::SelectAction() const {
    Data::SetUseRacket(racketId);
    RacketData::Apply(MstData::RacketById(racketId));
    // Goes over all the nodes, so that the mark leaves the former racket as it reaches the new
    // one.
    for (std::size_t i = 0; i < nodeClones.size(); ++i) {
        nodeClones[i]->MarkInUse(racketModelDatas[i].racketID == racketId);
    }
    MainManager::UpdateUserData();
}

void RacketSelectManager::RacketSelect(const RacketModelData& racket) {
    TextWrite(racket, false);
}

void RacketSelectManager::NotRacketSelect(const RacketModelData& racket) {
    TextWrite(racket, true);
}

void RacketSelectManager::TextWrite(const RacketModelData& racket, bool masked) {
    // Kept for Select, which takes no argument and acts on the racket in the panel.
    racketId = racket.racketID;
    nonRacketSet = masked;

    const std::string name = masked ? std::string(MaskedName) : racket.GetName();
    view.nameText_Blue->SetText(name);
    view.nameText_White->SetText(name);

    const int level = masked ? 0 : Data::GetRacketData(racket.racketID);
    view.starParent.SetActive(!masked && racket.getType != RacketModelData::OwnedFromStart);
    // The first level has no star of its own: level 3 asks for 2 stars.
    Utility::ShowFirst(view.starImages, level - 1);

    const Ranks base = masked ? Ranks() : Ranks::Of(racket);
    // At level 0, as for a masked racket, these ranks are zero and the second set of meters is
    // empty.
    const Ranks levelled = level > 0 ? RanksAtLevel(racket, level) : Ranks();
    scale.Show(base, view.powerMeter, view.spinMeter, view.staminaMeter, view.controlMeter);
    scale.Show(levelled, view.powerUPMeter, view.spinUPMeter, view.staminaUPMeter, view.controlUPMeter);
    Utility::SetActive(view.locks, masked);
}

void RacketSelectManager::ModelCheck(int id, bool owned) {
    const Ref<CheckModelMove> preview = view.checkModelMove;
    // An inactive preview returns before racketSelectId changes, so the same racket can still be
    // loaded once the preview is active.
    if (!preview->GetNode().IsActive() || racketSelectId == id) {
        return;
    }
    racketSelectId = id;
    const RacketModelData& racket = MstData::RacketById(id);
    Utility::ShowOnly(view.rarityIcons, racket.rarity);
    // `at` throws for a rarity that has no star sprite.
    Utility::SetSprite(view.starImages, view.rarityStars.at(racket.rarity));

    const int model = racket.racketModelNumber;
    RacketModelManager::Instance()->RacketModelSet(model, racket.racketID, preview->racketModelParent, !owned, false);
    preview->racketModelParent.SetLocalPosition(RacketData::PenRacketCheck(model) ? preview->penPos
                                                                                  : preview->shakePos);
}

void RacketSelectManager::TouchScrollSet(bool owned, int id) {
    const std::size_t index = IndexOf(id);
    touchScroll = true;
    scrollTime = 0;
    // Starts from where the list is now, so a tap during a scroll redirects it without a jump.
    scrollStartvalue = view.scrollbar->Value();
    scrollEndvalue = ScrollValueOf(index);
    // A node that is at the centre already will not arrive there, which is what would take its mask off.
    if (owned || nodeClones[index]->IsCentredAndOwned()) {
        RacketSelect(racketModelDatas[index]);
    } else {
        NotRacketSelect(racketModelDatas[index]);
    }
}

void RacketSelectManager::AdvanceScroll() {
    if (!touchScroll) {
        return;
    }
    // The time is a share of the way, not seconds: a scrollSpeed of 2 arrives in half a second.
    scrollTime += Time::Delta() * scrollSpeed;
    view.scrollbar->SetValue(engine::Lerp(scrollStartvalue, scrollEndvalue, scrollTime));
    if (scrollTime >= 1) {
        touchScroll = false;
        scrollTime = 0;
    }
}

void RacketSelectManager::RacketCountCheck() const {
    // Both numbers have at least two digits: 7 of 40 reads "07/40".
    const std::string count = engine::Format("{0:00}/{1:00}", RacketData::OwnedCount(), racketModelDatas.size());
    view.haveRacketCountText->SetText(engine::Format(Localization::GetText(OwnedCountKey), count));
}

void RacketSelectManager::RacketSelectSet(int id) {
    nodeClones[IndexOf(id)]->SetOwned(true);
    if (racketSelectId == id) {
        // The preview may still be showing it locked.
        racketSelectId = 0;
        // With racketSelectId cleared, ModelCheck no longer takes the racket for one that is
        // already shown.
        ModelCheck(id, true);
    }
}

std::size_t RacketSelectManager::IndexOf(int id) const {
    const auto row = std::ranges::find(racketModelDatas, id, &RacketModelData::racketID);
    return row != racketModelDatas.end() ? static_cast<std::size_t>(row - racketModelDatas.begin()) : 0;
}

float RacketSelectManager::ScrollValueOf(std::size_t index) const {
    const std::size_t last = racketModelDatas.size() - 1;
    // The scrollbar runs against the list: with 5 rackets, index 0 gives 1, index 1 gives 0.75 and
    // index 4 gives 0. The catalogue needs at least two rows, as `last` is the divisor.
    return static_cast<float>(last - index) / static_cast<float>(last);
}

#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#include "engine/core/Application.h"
#include "engine/ui/Scrollbar.h"
#include "foundation/data/Data.h"
#include "match/master/MstData.h"
#include "scenes/rackets/RacketSelectScene.h"
#include "scenes/stats/PlayDataScene.h"
#include "support/SceneFixture.h"
#include "support/Screenshot.h"
struct RShot : support::SceneFixture, testing::WithParamInterface<int> {
    int n = 0;
    void S(const char* p) { support::Screenshot(engine::Format("/tmp/rackets/{0}{1}_{2:00}.png", p, GetParam(), n++)); }
    void Go(SceneName s, void (*b)(Node)) {
        Enter(s, b);
        auto l = GetParam() ? Language::Japanese : Language::English;
        Data::SetLanguage(l);
        Kitebase::Localization::Localization::Initialize(l);
        engine::Scene::Load(NameOf(s));
        Seconds(0.4);
    }
};
TEST_P(RShot, A) {
    Data::SetCoinCount(1280);
    Data::SetRacketData(1, 1);
    for (int i : {11, 13, 22, 24, 27}) {
        Data::SetRacketData(i, 2);
    }
    Data::SetRacketData(26, 5);
    Data::SetUseRacket(26);
    Go(SceneName::RacketSelect, scenes::BuildRacketSelectScene);
    S("a");
    auto bar = FindVisible("List").GetInChildren<ui::Scrollbar>();
    bar->SetValue(16 / 30.F);
    Seconds(.2);
    S("a");
    bar->SetValue(0);
    Seconds(.2);
    S("a");
    Click("UseRacket");
    Seconds(.5);
    S("a");
    Click("Ok");
    Click("Grip");
    Seconds(.5);
    Click("Grip");
    Seconds(.5);
    S("a");
    Back();
    Seconds(.5);
    Click("Lottery");
    Seconds(.5);
    S("a");
    Click("Odds");
    Seconds(.5);
    S("a");
    Back();
    Click("Draw");
    Seconds(1.5);
    S("a");
    Seconds(.65);
    S("a");
    Seconds(.6);
    S("a");
    Seconds(1);
    S("a");
    for (auto& r : MstData::RacketMsts()) {
        Data::SetRacketData(r.racketID, 10);
    }
    Data::SetRacketData(39, 9);
    Data::SetFirstFreeGacha(true);
    Data::SetUseRacket(1);
    engine::Scene::Load("RacketSelect");
    Seconds(.3);
    S("b");
    Click("Lottery");
    Seconds(.5);
    S("b");
    Click("Draw");
    Click("Skip");
    Seconds(1.3);
    S("b");
    Back();
    Seconds(.5);
    S("b");
    Click("Lottery");
    Seconds(.5);
    S("b");
}
TEST_P(RShot, B) {
    Data::SetTotalPlayCount(128);
    Data::SetTotalScore(57);
    Data::SetSpinDriveCount(530);
    Data::SetSpinCutCount(120);
    Data::SetSpinCurveLeftCount(210);
    Data::SetSpinCurveRightCount(171);
    Data::SetOutHitCount(60);
    Data::SetCrossHitCount(400);
    Data::RallyAverageRecord(0, 7);
    Data::SetCountrySelect(GetParam() ? Country::Japan : Country::Brazil);
    Go(SceneName::PlayData, scenes::BuildPlayDataScene);
    Seconds(2);
    n = 20;
    S("b");
}
INSTANTIATE_TEST_SUITE_P(L, RShot, testing::Values(0, 1));

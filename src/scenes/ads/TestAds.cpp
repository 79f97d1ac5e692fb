/*
 * Builds the looks of the test ads and registers them as templates under the paths that
 * TestAdNetwork names. The banner is a plain strip with no screen component. The three full-screen
 * formats each add a TestAdScreen to their root, let BuildPage lay out the shared parts around it,
 * and then add their own picture and buttons. Closing goes through the one action that BuildPage
 * binds to that screen. The rewarded ad also gives its screen a countdown, which swaps one group
 * of widgets for another.
 */
#include "scenes/ads/TestAds.h"

#include "engine/ui/Canvas.h"
#include "scenes/kit/Overlays.h"
#include "scenes/kit/Widgets.h"
#include "services/ads/TestAdNetwork.h"
#include "services/ads/TestAdScreen.h"

#include <cmath>

namespace scenes {
namespace {

using namespace widgets;
using services::AdFormat;
using services::TestAdNetwork;
using services::TestAdScreen;

// Both the countdown's length and the meter's full scale. They must stay the same value, or the
// meter would not run from empty to full.
constexpr float VideoSeconds = 5;
constexpr float TextWidth = 620;

/// The tag that says what this is.
Node TestMark(Node parent) {
    const Node mark = Box(parent, "Test Mark", {148, 40});
    Paint(mark, sprite::Round8, theme::Gold);
    Fill(Label(mark, text::TestAd, {.size = theme::SmallestText, .color = theme::Ink, .heavy = true, .oneLine = true}),
         {.left = 6, .right = 6});
    return mark;
}

/// It takes no touches, so that a stroke which begins on it still moves the racket.
void BuildBanner(Node root) {
    constexpr LabelStyle Headline{.size = 28, .heavy = true, .align = engine::Align::Start, .oneLine = true};
    constexpr LabelStyle Detail{.size = 24, .color = theme::Mist, .align = engine::Align::Start, .oneLine = true};

    // The strip beneath it is every scene's own, but the banner is also up between scenes.
    const Node strip = Box(MakeCanvas(root, theme::order::Banner), "Strip", {ui::CanvasSize.x, theme::BannerHeight});
    Paint(strip, {}, theme::Ink);
    Paint(Put(strip.AddChild("Rule"), anchor::Top, {}, {ui::CanvasSize.x, 2}), {}, theme::Edge);
    Put(Picture(strip, sprite::AppIcon, Vec2(64)), anchor::Left, {theme::Margin, 0});
    // The two lines are set 17 above and 18 below the strip's middle, so they stack without
    // overlapping. Both start at 104 to leave room for the icon.
    Put(Label(strip, text::TestBannerHeadline, Headline), anchor::Left, {104, 17}, {430, 38});
    Put(Label(strip, text::TestBannerDetail, Detail), anchor::Left, {104, -18}, {430, 34});
    Put(TestMark(strip), anchor::Right, {-theme::Margin, 0});
}

// What BuildPage leaves for each format to fill: where to add buttons, where to add the picture,
// and what closes the ad.
struct Page {
    Node root;
    /// The middle of the picture.
    Node stage;
    Action close;
};

/// What the full-screen ads share: an opaque page with the mark, the close button, a picture and two texts.
Page BuildPage(Ref<TestAdScreen> screen, Color glow, TextKey headline, TextKey detail) {
    const Node page = BackFilter(MakeCanvas(screen->GetNode(), theme::order::System), 1);
    // The close button and the later continue button share this action, so both end the same
    // screen.
    const Action close = Bind(screen, &TestAdScreen::Close);

    const Node stage = Put(Box(page, "Stage"), anchor::Center, {0, 210});
    Picture(stage, sprite::Glow, Vec2(720), glow);
    Rays(stage, 700, glow);

    Put(TestMark(page), anchor::TopLeft, {theme::Margin, -48});
    Put(IconButton(page, "Close Ad", sprite::IconClose, close, SoundName::Se::SE_ButtonCancel), anchor::TopRight,
        {-theme::Margin, -theme::Margin});
    Put(Label(page, headline, {.size = 54, .heavy = true, .oneLine = true}), anchor::Center, {0, -150},
        {TextWidth, 80});
    Put(Label(page, detail, {.color = theme::Mist}), anchor::Center, {0, -244}, {TextWidth, 96});
    Put(Label(page, text::TestAdNote, {.size = theme::SmallestText, .color = theme::Mist}), anchor::Bottom, {0, 36},
        {TextWidth, 72});
    // The returned stage is a new box inside the one with the glow and the rays. Only what the
    // formats add to it takes part in the pop-in, and the glow stays still.
    return {page, PopIn(Box(stage, "Picture"))->GetNode(), close};
}

// Uses just the root and the close action, so a caller may pass a page without a stage, as
// BuildRewarded does.
Node AddContinueButton(const Page& page) {
    const ButtonParts button = PrimaryButton(page.root, text::TestAdContinue, page.close);
    return Put(button.root, anchor::Bottom, {0, 160}, {440, theme::ButtonHeight});
}

void BuildInterstitial(Node root) {
    const Page page =
        BuildPage(root.Add<TestAdScreen>(), theme::Blue, text::TestInterstitialHeadline, text::TestInterstitialDetail);
    // The pictures lean to the left by themselves.
    const auto addRacket = [&page](int racketId, Vec2 position, float degrees, float size) {
        // Racket ids count from 1 and the sprites from 0, so racket 24 takes entry 23.
        const auto picture = Picture(page.stage, sprite::Rackets.at(racketId - 1), Vec2(size));
        NodeOf(Put(picture, anchor::Center, position)).SetLocalEulerAngles({0, 0, degrees});
    };
    addRacket(24, {-170, -30}, 2, 320);
    addRacket(32, {170, -30}, -50, 320);
    addRacket(40, {0, 10}, -24, 400);
    AddContinueButton(page);
}

/// Shows the seconds that are left and, once there are none, that the reward is earned.
struct CountdownPanel {
    // Exactly one of the two groups is active after each call. With 4.2 seconds left the number
    // rounds up to 5, the meter stands at 1 - 4.2 / 5 = 0.16 and the watching group shows. At 0
    // the meter is full and the earned group takes over.
    void operator()(float secondsLeft) const {
        seconds->SetText(engine::ToString(static_cast<int>(std::ceil(secondsLeft))));
        meter->SetFillAmount(1 - secondsLeft / VideoSeconds);
        watching.SetActive(secondsLeft > 0);
        earned.SetActive(secondsLeft <= 0);
    }

    Node watching;
    Node earned;
    Ref<ui::Text> seconds;
    Ref<ui::Image> meter;
};

void BuildRewarded(Node root) {
    const auto screen = root.Add<TestAdScreen>();
    const Page page = BuildPage(screen, theme::Gold, text::TestRewardedHeadline, text::TestRewardedDetail);
    Pulse(NodeOf(Picture(page.stage, sprite::CoinPile, Vec2(340))));

    const Node watching = Put(Box(page.root, "Watching"), anchor::Bottom, {0, 208});
    const Node clock = Put(Row(watching, 12), anchor::Center, {0, 36}, {TextWidth, 64});
    const auto seconds = IconLabel(clock, sprite::IconClock, {.size = 48, .heavy = true, .oneLine = true});
    const auto meter = Meter(Put(Box(watching, "Progress"), anchor::Center, {0, -24}), {440, 20});
    // The meter is the part that fills, so the colour of its track is set on the parent's image.
    NodeOf(meter).Parent().Get<ui::Image>()->SetColor(theme::Panel);

    // It starts hidden and holds the text, the continue button and the sparkles, so all of them
    // appear together when the countdown ends. The close button lies outside it, on the page.
    const Node earned = Hidden(Fill(page.root.AddChild("Earned")));
    const LabelStyle look{.size = 34, .color = theme::Mint, .heavy = true};
    Put(Label(earned, text::TestRewardEarned, look), anchor::Bottom, {0, 272}, {TextWidth, 52});
    AddContinueButton({earned, {}, page.close});
    Sparkles(Put(Box(earned, "Burst"), anchor::Center, {0, 210}), 300);

    screen->SetCountdown(VideoSeconds, CountdownPanel{watching, earned, seconds, meter});
}

void BuildAppOpen(Node root) {
    const Page page =
        BuildPage(root.Add<TestAdScreen>(), theme::Blue, text::TestAppOpenHeadline, text::TestAppOpenDetail);
    Picture(page.stage, sprite::AppIcon, Vec2(280));
    AddContinueButton(page);
}

} // namespace

// The banner has a path of its own, while the full-screen formats derive theirs from the format.
// Taking both from TestAdNetwork keeps the two sides in step.
void RegisterTestAds() {
    RegisterTemplate(TestAdNetwork::BannerPath, BuildBanner);
    RegisterTemplate(TestAdNetwork::PathOf(AdFormat::Interstitial), BuildInterstitial);
    RegisterTemplate(TestAdNetwork::PathOf(AdFormat::Rewarded), BuildRewarded);
    RegisterTemplate(TestAdNetwork::PathOf(AdFormat::AppOpen), BuildAppOpen);
}

} // namespace scenes

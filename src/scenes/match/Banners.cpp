/*
 * Builds the hidden words of a match: four calls under one Judge, and a serve banner for each
 * side. Call and ServeBanner make the nodes and give each an animation in game time; BuildJudge
 * and BuildServeBanners gather them for the code that shows them. Both kinds stand at BannerPlace,
 * the calls through their judge's node.
 */
#include "scenes/match/Banners.h"

#include "engine/ui/Canvas.h"
#include "foundation/sound/PlaySound.h"
#include "match/ball/Judge.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using namespace widgets;
using engine::Curve;
using engine::Ease;
namespace animate = engine::animate;

/// Over the near half, which leaves the opponent and a new coin in view.
const Vec2 BannerPlace{0, -50};

/// A word that is stamped on the screen for a second.
Node Call(Node judge, TextKey text, Color color) {
    const ui::Padding padding{.left = 52, .right = 52, .bottom = 6};
    const Node call = Hidden(Plaque(judge, std::string(text.name), 116, padding, sprite::Round24, color));
    Label(call, text, {.size = 64, .heavy = true, .oneLine = true});
    call.SetLocalEulerAngles({0, 0, 4});
    // It shrinks to full size in 0.2 s and ends at alpha 0, so it is out of sight after 1 s even
    // while its node stays active.
    AnimateInGameTime(call, {.tracks = {{"", animate::Scale, {{0, 1.7F}, {0.2F, 1, Ease::OutBack}}},
                                        {"", animate::Alpha, {{0, 0}, {0.08F, 1}, {0.85F, 1}, {1, 0}}}}});
    return call;
}

/// A band across the screen, whose words slide in from one side. It has gone by the time that the ball appears.
Node ServeBanner(Node content, TextKey title, TextKey hint, Color color, float fromX) {
    const Node band = Hidden(Box(content, std::string(title.name), {ui::CanvasSize.x, 164}));
    Paint(Put(band, anchor::Center, BannerPlace), {}, theme::Ink.WithAlpha(0.86F));
    for (const Vec2& edge : {anchor::Top, anchor::Bottom}) {
        Paint(Put(Box(band, "Edge", {ui::CanvasSize.x, 6}), edge), {}, color);
    }
    const Node words = Fill(Named(Column(band, 0, {.bottom = 6}), "Words"));
    Label(words, title, {.size = 56, .color = color, .heavy = true, .oneLine = true});
    Label(words, hint, {.size = 28, .oneLine = true});

    constexpr float Leaves = 2.7F;
    constexpr float Gone = 3;
    // The words leave on the side opposite to the one they came from. For the player fromX is
    // minus one canvas width, so they enter from the left and go out to the right. The band folds
    // up only from 2.8 s, when they are well on their way out.
    const Curve slide{{0.05F, fromX}, {0.4F, 0, Ease::Out}, {Leaves - 0.1F, 0}, {Gone - 0.1F, -fromX, Ease::In}};
    const Curve unfold{{0, 0}, {0.18F, 1, Ease::Out}, {Leaves + 0.1F, 1}, {Gone, 0, Ease::In}};
    AnimateInGameTime(band, {.tracks = {{"Words", animate::AnchoredX, slide}, {"", animate::ScaleY, unfold}}});
    return band;
}

} // namespace

Ref<Judge> BuildJudge(Node content) {
    // The judge's node and its calls all start hidden, so a call is seen only once both nodes are
    // active.
    const Node judge = Hidden(Put(Box(content, "Judge"), anchor::Center, BannerPlace));
    const Judge::View calls{.outUI = Call(judge, text::CallOut, theme::Coral),
                            .netUI = Call(judge, text::CallNet, theme::Coral),
                            .twoBoundsUI = Call(judge, text::CallNoReturn, theme::Ink),
                            .letUI = Call(judge, text::CallLet, theme::Ink)};
    calls.letUI.Add<PlaySound>(SoundName::Se::SE_AreaBound, true);
    return judge.Add<Judge>(calls);
}

ServeBanners BuildServeBanners(Node content) {
    return {.player = ServeBanner(content, text::YourServe, text::YourServeHint, theme::Mint, -ui::CanvasSize.x),
            .enemy = ServeBanner(content, text::OpponentServe, text::OpponentServeHint, theme::Gold, ui::CanvasSize.x)};
}

} // namespace scenes

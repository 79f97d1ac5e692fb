/*
 * Builds the sheet that stands in for a store's purchase window, and registers it as a template
 * under the path that its component names. The builder filters input behind the sheet, lays out a
 * paper that slides up from the bottom, and fills it from top to bottom with a test mark, the
 * product, a note and two buttons. Both buttons call the component on the root, so it has to be
 * added before them.
 */
#include "scenes/shop/PurchaseSheet.h"

#include "engine/ui/Canvas.h"
#include "scenes/kit/Overlays.h"
#include "scenes/kit/Widgets.h"
#include "services/store/TestPurchaseSheet.h"

namespace scenes {
namespace {

using namespace widgets;
using services::TestPurchaseSheet;

// The sheet is the store's and not the game's, so it is light where the game is dark.
constexpr Color Paper = Color::Hex(0xF4F6FC);
constexpr Color Pencil = Color::Hex(0x4A5680);

/// Gives the sheet's column, which slides up from the foot of the screen.
Node BuildPaper(Node root) {
    // The lower corners stay below the screen's edge.
    constexpr float Sunk = 32;
    // The animation moves this outer node and leaves the paper's own offset of -32 alone.
    // Animating the paper itself would end at 0 and bring the lower corners into view.
    const Node slider = Fill(root.AddChild("Slider"));
    // The bottom padding makes up for the sunken part: 44 + 32 = 76, of which 44 remain above the
    // screen's edge.
    const Node paper = Column(slider, 28, {.left = 36, .top = 36, .right = 36, .bottom = 44 + Sunk});
    Put(paper, anchor::Bottom, {0, -Sunk}, {ui::CanvasSize.x, 0}).Add<ui::SizeFitter>(ui::Axis::Vertical);
    Paint(paper, sprite::Round24, Paper);
    // Starts 560 units too low and reaches its place at 0.22, slowing down towards the end.
    Animate(slider, {.tracks = {{"", engine::animate::AnchoredY, {{0, -560}, {0.22F, 0, engine::Ease::Out}}}}});
    return paper;
}

void BuildTestMark(Node paper) {
    const Node band = Sized(Row(paper, 12), {0, 64});
    Paint(band, sprite::Round16, theme::Gold);
    Picture(band, sprite::IconWarning, Vec2(40), theme::Ink);
    Label(band, text::TestPurchase, {.size = 32, .color = theme::Ink, .heavy = true, .oneLine = true});
}

// The fields are built in the order written: title and description stack in the middle column, and
// the price joins the row after it.
TestPurchaseSheet::View BuildProduct(Node paper) {
    constexpr engine::Align Start = engine::Align::Start;
    const Node row = Row(paper, 24);
    Picture(row, sprite::AppIcon, Vec2(112));
    const Node words = Flex(Column(row, 4));
    return {
        .title = ValueLabel(words, {.size = 36, .color = theme::Ink, .heavy = true, .align = Start, .oneLine = true}),
        .description = ValueLabel(words, {.size = 26, .color = Pencil, .align = Start, .oneLine = true}),
        .price = ValueLabel(row, {.size = 42, .color = theme::Ink, .heavy = true, .oneLine = true}),
    };
}

void BuildSheet(Node root) {
    BackFilter(MakeCanvas(root, theme::order::System));
    const Node paper = BuildPaper(root);
    BuildTestMark(paper);
    // Making the product row inside this call puts it in the column after the mark and before the
    // note.
    const auto sheet = root.Add<TestPurchaseSheet>(BuildProduct(paper));
    Label(paper, text::TestPurchaseNote, {.size = 28, .color = Pencil});

    const Node actions = Row(paper);
    QuietButton(actions, text::Cancel, Bind(sheet, &TestPurchaseSheet::Cancel));
    Button(actions, text::Buy, Bind(sheet, &TestPurchaseSheet::Buy), {.tone = Tone::Mint});
}

} // namespace

// Hands over the builder itself, so no sheet is built by this call.
void RegisterPurchaseSheet() {
    RegisterTemplate(TestPurchaseSheet::ResourcePath, BuildSheet);
}

} // namespace scenes

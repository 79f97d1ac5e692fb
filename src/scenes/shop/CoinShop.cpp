/*
 * Builds the coin shop on a canvas of its own: the list of packs, the dialog for a finished
 * purchase, and the notices for a failed one and for being offline. The rows come from one
 * template, each with its own purchase component that takes the click. The main component is added
 * last, when the template, the four dialogs and the label for the bought amount all exist.
 */
#include "scenes/shop/CoinShop.h"

#include "foundation/sound/PlaySound.h"
#include "monetization/purchase/PurchaseDialog.h"
#include "monetization/purchase/PurchaseNode.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using namespace widgets;

constexpr float RowHeight = 132;
constexpr float RowSpacing = 12;
// Sets the height of the list and not the number of packs it can hold.
constexpr int VisibleRows = 4;

/// All of the row is the button; the price only looks like one.
void BuildPackRow(Node row) {
    Sized(row, {0, RowHeight});
    const Node face = Fill(Row(row, theme::Gap, {.left = 16, .right = 18}));
    Paint(face, sprite::Round16, theme::Ink);
    const auto picture = Picture(face, sprite::CoinPile, Vec2(104));

    const Node words = Flex(Column(face, 2));
    LabelStyle volumeLook = style::Coins;
    volumeLook.size = 36;
    volumeLook.align = engine::Align::Start;
    const auto volume = Named(ValueLabel(words, volumeLook), "Volume");
    const auto description =
        Named(ValueLabel(words, {.size = 26, .color = theme::Mint, .align = engine::Align::Start, .oneLine = true}),
              "Description");

    // A plain box with a button's picture: it has no click of its own, and a press on it belongs
    // to the row.
    const Node plate = Sized(Box(face, "Price Plate"), {172, 84});
    Paint(plate, sprite::ButtonGold);
    const auto price =
        Named(ValueLabel(plate, {.size = 32, .color = theme::Ink, .heavy = true, .oneLine = true}), "Price");
    // The insets leave the price 148 by 76 of the plate's 172 by 84, and more room below than
    // above.
    Fill(price, {.left = 12, .right = 12, .bottom = 8});

    // The description is passed twice, first as a node and then as a text.
    const auto node = row.Add<PurchaseNode>({picture, volume, price, NodeOf(description), description});
    // The component has to be on the row before this, because the press is bound to it.
    MakePressable(row, face, Bind(node, &PurchaseNode::ClickNode));
}

/// Gives the template of the rows.
Ref<PurchaseNode> BuildPackList(Node body) {
    const Node balance = Row(body);
    Label(balance, text::CoinsHeld, style::Caption);
    Counter(balance, DiamondTextSet::ItemType::Coin);

    // Four rows with three gaps between them: 4 * (132 + 12) - 12 = 564. The subtraction drops the
    // gap that would follow the last visible row.
    const ListParts list = List(body, VisibleRows * (RowHeight + RowSpacing) - RowSpacing, RowSpacing);
    EmptyNote(list, text::NoCoinPacks);
    return Template(list.content, "Coin Pack", BuildPackRow).Get<PurchaseNode>();
}

/// Gives the label for what was bought.
Ref<ui::Text> BuildPrize(Node body) {
    const Node stage = Box(body, "Prize", {0, 200});
    Rays(stage, 300);
    PopIn(NodeOf(Picture(stage, sprite::CoinPile, Vec2(184))));
    Sparkles(stage, 170);
    // A copy of the shared coin style, so the larger size stays in this dialog.
    LabelStyle look = style::Coins;
    look.size = 56;
    return Named(ValueLabel(body, look), "Granted");
}

Ref<DialogOpenClose> BuildFailureDialog(Node canvas) {
    const DialogParts dialog =
        Notice(canvas, text::PurchaseFailedTitle, {sprite::IconWarning, theme::Gold}, text::PurchaseFailed);
    Label(dialog.body, text::PurchaseResumeHint, style::Note);
    return dialog.openClose;
}

} // namespace

void BuildCoinShop(Node scene) {
    const Node canvas = Canvas(scene, "PurchaseDialog", theme::order::Shop);

    const DialogParts products = Dialog(canvas, {.title = text::CoinShop, .closeButton = true, .width = 656});
    const Ref<PurchaseNode> rowTemplate = BuildPackList(products.body);
    // Buying starts from a row and closing from the corner button, so this dialog needs no actions
    // below.
    Hidden(products.actions);

    const DialogParts success = Dialog(canvas, {.title = text::PurchaseDoneTitle, .width = 560});
    const Ref<ui::Text> granted = BuildPrize(success.body);
    Label(success.body, text::PurchaseDone);
    success.root.Add<PlaySound>(SoundName::Se::SE_CoinGet, true);
    Button(success.actions, text::Ok, success.Closer());

    // Braced values are evaluated in the order written, so the failure dialog is built on the
    // canvas before the offline notice, and both after the success dialog.
    canvas.Add<PurchaseDialog>(
        {.nodeBase = rowTemplate,
         .productObject = products.openClose,
         .successObject = success.openClose,
         .failureObject = BuildFailureDialog(canvas),
         .offlineObject =
             Notice(canvas, text::ShopOfflineTitle, {sprite::IconWarning, theme::Gold}, text::ShopOffline).openClose,
         .grantedText = granted});
}

} // namespace scenes

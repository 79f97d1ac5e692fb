/*
 * Builds the scrolling list of rackets and the template for its cards. BuildRacketList sets up the
 * scrolling, the hint and the arrow, then has BuildNode make one card, whose parts go into a
 * RacketSelectParameter::View. The template and the scrollbar are left in the manager's view,
 * which the caller connects later.
 */
#include "scenes/rackets/RacketList.h"

#include "menus/racket/RacketSelectParameter.h"
#include "scenes/lottery/Rarity.h"

namespace scenes {
namespace {

using namespace widgets;

constexpr Vec2 ListSize{228, 1058};
/// A card that is tucked away runs off the left edge of the screen.
constexpr Vec2 CardSize{200, 138};

// The node is a row that fills one pitch of the list, and the card is a child of it, so a card can
// slide sideways without disturbing the rows.
void BuildNode(Node node, Ref<RacketSelectManager> manager, Node centre) {
    node.SetSize({ListSize.x, RacketSelectParameter::Pitch});
    const Node card = Box(node, "Card", CardSize);
    Paint(card, sprite::Card);
    RacketSelectParameter::View view{.manager = manager,
                                     .canvasFrame = centre,
                                     .nodeParent = card,
                                     .selectColor = theme::Gold,
                                     .notSelectColor = theme::Edge};
    // One frame for each rarity, in the order of RarityLooks, so an index into one fits the other.
    // They come before the racket's picture to lie behind it.
    for (const RarityLook& look : RarityLooks) {
        const Node frame = Fill(card.AddChild("Rarity Frame"));
        Put(Picture(frame, sprite::Glow, {190, 132}, look.color.WithAlpha(0.8F)), anchor::Center, {12, 0});
        view.rarityFrame.push_back(frame);
    }
    view.racketImage = Put(Picture(card, sprite::Rackets.front(), Vec2(128)), anchor::Center, {18, 0});
    view.nodeFrame = Fill(Paint(card.AddChild("Frame"), sprite::Outline20));

    const auto lock = Picture(card, sprite::IconLock, Vec2(38), theme::Mist);
    view.lockImage = NodeOf(Put(Named(lock, "Lock"), anchor::BottomRight, {-10, 12}));
    view.gachaLock = NodeOf(Put(Picture(card, sprite::GiftBox, Vec2(32)), anchor::TopRight, {-13, -14}));
    view.selectOn = Hidden(Put(Named(IconDisc(card, sprite::IconCheck, 42), "In Use"), anchor::Center, {68, 38}));
    PopIn(view.selectOn);

    // The view is moved away here, so all its fields have to be filled in above.
    const auto parameter = node.Add<RacketSelectParameter>(std::move(view));
    MakePressable(node, card, Bind(parameter, &RacketSelectParameter::RacketSelectButton));
}

} // namespace

void BuildRacketList(Node content, Ref<RacketSelectManager> manager, RacketSelectManager::View& view) {
    const ListParts list = Put(List(content, 0, 0), anchor::BottomLeft, {0, 4}, ListSize);
    // Room for the first and last cards to reach the middle: at the top of the scroll, the first
    // card's centre is endRoom + Pitch / 2 = 1058 / 2 = 529 down. The hint below floats in this
    // room, and its 130 of height starts 150 above the first row, which leaves a gap of 20.
    const float endRoom = (ListSize.y - RacketSelectParameter::Pitch) / 2;
    list.content.Get<ui::Stack>()->style.padding = {.top = endRoom, .bottom = endRoom};
    list.scrollView->wheelStep = RacketSelectParameter::Pitch;
    NodeOf(list.scrollbar).SetAnchoredPosition({4 - ListSize.x, 0});

    // Any card can come to the centre, so there is room above the first.
    const Node hint = Put(Floating(Column(list.content, 4)), anchor::TopLeft, {12, 150 - endRoom}, {CardSize.x, 130});
    Label(hint, text::BrowseRackets, style::Note);
    Picture(hint, sprite::IconChevronDown, Vec2(40), theme::Mist);

    // A locked card stays tucked away even at the centre, so an arrow points from it to the panel.
    const Node centre = Put(list.root.AddChild("Centre"), anchor::Right, {-48, 0});
    Picture(centre, sprite::IconChevronRight, Vec2(40), theme::Gold);
    // The arrow was added last and would lie over the cards. Bringing the viewport forward lets a
    // card cover it, and the scrollbar must follow, or the cards would cover that too.
    list.viewport.MoveToFront();
    NodeOf(list.scrollbar).MoveToFront();

    const auto build = [manager, centre](Node node) { BuildNode(node, manager, centre); };
    // Get finds the component because BuildNode adds it to the row itself, not to the card.
    view.racketNodeOriginal = Template(list.content, "Racket Node", build).Get<RacketSelectParameter>();
    view.scrollbar = list.scrollbar;
}

} // namespace scenes

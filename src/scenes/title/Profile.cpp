/*
 * Builds the dialog in which the player types a name and picks a country from a scrolling list.
 * `UserDataSetting` sits on the dialog's root and gets the template row, the scroll bar and the
 * name field, so these are made before it and the clicks are bound after it. The name field has a
 * builder of its own, because the ranking's name dialog uses it too.
 */
#include "scenes/title/Profile.h"

#include "foundation/data/Country.h"
#include "menus/profile/CountrySet.h"
#include "menus/profile/UserDataSetting.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using namespace widgets;

// Holds for the rankings as well, since both fields come from `BuildNameField`.
constexpr int LongestName = 12;
// The whole row is the button, so it may not be lower than the smallest area that can be hit.
constexpr float RowHeight = theme::SmallestHitArea;
constexpr float RowGap = 8;
/// The half row shows that there are more.
constexpr float ListHeight = 5.5F * (RowHeight + RowGap);

/// By `Country`.
constexpr std::array<std::string_view, CountryCount> CountryNames{
    text::CountryGermany,    text::CountryChina,      text::CountryHongKong,    text::CountryJapan,
    text::CountryFrance,     text::CountrySouthKorea, text::CountryPortugal,    text::CountryBrazil,
    text::CountryEgypt,      text::CountrySweden,     text::CountryTaipei,      text::CountryNigeria,
    text::CountryBelarus,    text::CountryDenmark,    text::CountrySingapore,   text::CountryKazakhstan,
    text::CountryUkraine,    text::CountryBelgium,    text::CountryAustria,     text::CountryEngland,
    text::CountryIndia,      text::CountrySpain,      text::CountryAmerica,     text::CountryRomania,
    text::CountryCanada,     text::CountryNorthKorea, text::CountryNetherlands, text::CountryPoland,
    text::CountryPuertoRico, text::CountryThailand,   text::CountryHungary,     text::CountryRussia,
    text::CountryLuxembourg, text::CountryCzech,      text::CountrySlovakia,    text::CountryMonaco,
};

/// One to a row, so that a scroll bar at a country's share of the list always has that country in view.
void BuildCountry(Node row) {
    row.SetSize({0, RowHeight});
    // Whatever is drawn hangs from the face, which `MakePressable` gets separately from the row.
    const Node face = Fill(row.AddChild("Face"));
    Paint(face, sprite::ListRow);
    const Node chosen = Fill(NodeOf(Paint(face.AddChild("Chosen"), sprite::ListRowOwn)));
    Put(Picture(chosen, sprite::IconCheck, Vec2(44), theme::Gold), anchor::Right, {-24, 0});
    const auto flag = Put(Picture(face, sprite::Flags.front(), {84, 56}), anchor::Left, {18, 0});
    // The name starts at 124, past the flag, which ends at 18 + 84 = 102. The 80 left free on the
    // right hold the check mark, which takes 24 + 44 = 68.
    const auto name =
        Fill(ValueLabel(face, {.align = engine::Align::Start, .oneLine = true}), {.left = 124, .right = 80});

    // The names are looked up by `Country`, so their order must match it. An entry too few would
    // still compile and leave the last name empty, while one too many would not compile.
    const auto country = row.Add<CountrySet>({flag, chosen, name, CountryNames});
    MakePressable(row, face, Bind(country, &CountrySet::CountrySetButton));
}

// The caption is added first and the column is returned, so what the caller adds comes below the
// caption.
Node Section(Node body, TextKey caption) {
    const Node section = Column(body, 8);
    Label(section, caption, style::Caption);
    return section;
}

} // namespace

Action BuildProfile(Node canvas) {
    const DialogParts dialog = Dialog(canvas, {.title = text::Profile, .closeButton = true});
    const auto name = BuildNameField(Section(dialog.body, text::PlayerName));
    const ListParts list = List(Section(dialog.body, text::PlayerCountry), ListHeight, RowGap);
    // `UserDataSetting` is handed this same bar, so its positions have to be read with the
    // direction reversed.
    list.scrollbar->reversed = true;
    const Node country = Template(list.content, "Country", BuildCountry);

    const auto profile = dialog.root.Add<UserDataSetting>({country.Get<CountrySet>(), list.scrollbar, name});
    name->onValueChanged.Add(Bind(profile, &UserDataSetting::PlayerNameInput));
    const ButtonParts save = PrimaryButton(dialog.actions, text::Save, Bind(profile, &UserDataSetting::DataSetButton));
    // Closing is a second handler, added after the one that saves. It takes no result from
    // `DataSetButton`.
    save.button->onClick.Add(dialog.Closer());
    return dialog.Opener();
}

Ref<ui::InputField> BuildNameField(Node parent) {
    return InputField(parent, LongestName, text::EnterName);
}

} // namespace scenes

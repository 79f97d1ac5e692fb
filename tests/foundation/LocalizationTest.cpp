/*
 * Checks how texts, sprites and fonts are picked by language, and that a switch reaches what is
 * already on the canvas. The fixture registers a small table as the "Localization" resource before
 * a test body looks anything up. The tests begin in Japanese, switch with Localization::Initialize
 * and read the result back from the labels and images. Localization and Data are given their
 * language by separate calls, so setting one must not be taken to set the other.
 */
#include "foundation/localization/Localization.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "foundation/UiFixture.h"
#include "foundation/data/Data.h"
#include "foundation/localization/FontManager.h"
#include "foundation/localization/LanguageExtension.h"
#include "foundation/localization/LanguageImages.h"
#include "foundation/localization/LocalizationImage.h"
#include "foundation/localization/LocalizationText.h"

namespace {

using namespace Kitebase::Localization;

// Column 0 is the key, column 2 the Japanese and column 3 the English text. The rows cover the
// parser's edge cases: a comment, a blank line, a CRLF ending, an escaped line break, key 31 twice
// and key 7 without English.
constexpr std::string_view Table = "# A comment\n"
                                   "31\tDraw\t引く\tDraw\r\n"
                                   "\n"
                                   "188\tFree\t無料\tFree\\ndraw\n"
                                   "31\tAgain\t二度目\tSecond\n"
                                   "7\tHalf\t半分\n";

class LocalizationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Resources::Register<Localization>("Localization", [] { return Localization::Parse(Table); });
    }

    Ref<ui::Text> Label(std::string_view key) {
        const Node node = canvas.AddChild("Label");
        const auto label = node.Add<ui::Text>();
        node.Add<LocalizationText>(key);
        return label;
    }
};

TEST_F(LocalizationTest, GivesTheFirstRowsTextOrElseTheKey) {
    // Keys keeps the table's order and its duplicates, although GetText answers from the first row
    // of a key.
    EXPECT_EQ(Localization::Instance().Keys(), (std::vector<std::string>{"31", "188", "31", "7"}));
    EXPECT_EQ(Localization::GetText("7"), "半分");
    Localization::Initialize(Language::English);
    EXPECT_EQ(Localization::GetText("31"), "Draw");
    EXPECT_EQ(Localization::GetText("188"), "Free\ndraw");
    // Key 7 lacks its English column and key 8 has no row. Both come back as the key itself, yet
    // together they add only one line to the log.
    EXPECT_EQ(Localization::GetText("7"), "7");
    EXPECT_EQ(Localization::GetText("8"), "8");
    EXPECT_EQ(log.Count("Localization UndefinedKey : "), 1);

    // Thai is accepted and gives the Japanese text, while a name that is no language throws.
    Localization::Initialize("Thai");
    EXPECT_EQ(Localization::GetText("31"), "引く");
    EXPECT_THROW(Localization::Initialize("Klingon"), std::invalid_argument);
}

TEST_F(LocalizationTest, PicksOneLanguageFromJoinedTextsAndLists) {
    EXPECT_EQ(Localization::GetLanguageText("はい\tYes"), "はい");
    Localization::Initialize(1);
    EXPECT_EQ(Localization::GetLanguageText("はい\tYes"), "Yes");
    EXPECT_EQ(Localization::GetLanguageText("はい"), "");

    Data::SetLanguage(Language::English);
    EXPECT_EQ(LanguageExtension::GetLanguageText({"はい", "Yes"}), "Yes");
    EXPECT_EQ(LanguageExtension::GetLanguageText({"はい"}), "");
}

TEST_F(LocalizationTest, ASwitchReachesEveryLivingLabelUnderItsLatestKey) {
    // A label destroyed before the switch must not be written to.
    Label("31")->GetNode().Destroy();
    const auto hidden = Label("31");
    const auto rekeyed = Label("31");
    EXPECT_EQ(hidden->GetText(), "引く");
    hidden->GetNode().SetActive(false);
    rekeyed->GetNode().Get<LocalizationText>()->SetKey("188");
    // An empty key is ignored, so the label keeps 188 and turns to that row's English text below.
    rekeyed->GetNode().Get<LocalizationText>()->SetKey("");
    Frames();

    Localization::Initialize(Language::English);
    EXPECT_EQ(hidden->GetText(), "Draw");
    EXPECT_EQ(rekeyed->GetText(), "Free\ndraw");
}

TEST_F(LocalizationTest, OnlyAnImageWithAllItsSpritesFollowsASwitch) {
    const auto whole = canvas.AddChild("Whole").Add<ui::Image>();
    const auto partial = canvas.AddChild("Partial").Add<ui::Image>(SpriteB);
    canvas.Add<LocalizationImage>({whole, {SpriteA, SpriteB}});
    // The second sprite is empty, so the component leaves the image alone from the start: it keeps
    // SpriteB and does not even take SpriteA.
    canvas.Add<LocalizationImage>({partial, {SpriteA, Sprite()}});
    EXPECT_EQ(whole->GetSprite(), SpriteA);
    Localization::Initialize(Language::English);
    EXPECT_EQ(whole->GetSprite(), SpriteB);
    EXPECT_EQ(partial->GetSprite(), SpriteB);
}

TEST_F(LocalizationTest, SwitchesSizedImagesAndButtonSpritesByHand) {
    const Node button = CountingButton(canvas);
    const auto image = button.Get<ui::Image>();
    Localization::UGUIImageAndImageInfos sized{image, {{SpriteA}}};
    sized.imageInfos[0].SetNativeSize();
    sized.Set(1);
    // Index 1 lies past the one-entry list and clears the sprite instead of failing.
    EXPECT_FALSE(image->GetSprite());
    sized.Set(0);
    // The panel began at 200 units; entry 0 brings SpriteA's own size of 10 by 20.
    EXPECT_EQ(button.Size(), Vec2(10, 20));

    const Localization::SelectableAndSpriteState states{button.Add<SpriteSwap>({button.Get<ui::Button>(), image}),
                                                        {{.pressed = SpriteB}}};
    states.Set(0);
    Press(CenterOf(button));
    EXPECT_EQ(image->GetSprite(), SpriteB);
    // With no entry for index 1 the pressed sprite is dropped, and the image shows SpriteA again
    // although the button is still held.
    states.Set(1);
    EXPECT_EQ(image->GetSprite(), SpriteA);
}

TEST_F(LocalizationTest, TheFontPassSeesHiddenLabelsAndChangesNone) {
    constexpr engine::Font Other{"fonts/other.otf"};
    const auto label = canvas.AddChild("Label").Add<ui::Text>();
    label->GetNode().SetActive(false);
    canvas.Add<FontManager>({.chnFont = Other});
    FontManager::Incetance()->ForceChangeAllFont();
    Frames();
    EXPECT_EQ(FontManager::Incetance()->DefaultFont(), Other);
    EXPECT_EQ(FontManager::Incetance()->OtherFontCount(), 1);
    EXPECT_EQ(label->Style().font, engine::Font::BuiltIn);

    EXPECT_TRUE(canvas.Add<FontManager>()->DefaultFont());
    // An int under the font's name makes loading it as a font fail, which leaves the default empty
    // and logs once.
    engine::Resources::Register<int>("Arial.ttf", [] { return 0; });
    EXPECT_FALSE(canvas.Add<FontManager>()->DefaultFont());
    EXPECT_EQ(log.Count("Failed to load DefaltFont: "), 1);
}

} // namespace

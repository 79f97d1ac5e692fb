/*
 * Checks the profile dialog, where a name and a flag are edited and then stored together. The
 * panel keeps unsaved edits while Data holds the saved values, and the tests compare the two
 * across closing, reopening and saving.
 */
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/data/Data.h"
#include "support/TitleFixture.h"

namespace {

class Profile : public support::TitleFixture {
protected:
    static Node ChosenRow() { return FindVisible("Chosen").Parent(); }
    static std::string ChosenCountry() { return Words("Face", ChosenRow()); }
};

TEST_F(Profile, OpensWithTheStoredFlagWhollyInView) {
    LaunchAsRegular();
    for (const Country country : {Country::Germany, Country::Japan, Country::America, Country::Monaco}) {
        SCOPED_TRACE(static_cast<int>(country));
        Data::SetCountrySelect(country);
        JumpTo(SceneName::Title);
        Choose("Profile");
        const Node list = FindVisible("List");
        // Distance between the centres of the row and the list. Adding half the row's height gives
        // its outer edge: in a list 300 high, a row 60 high may lie at most 120 off centre.
        const float offCentre = std::abs(list.ToLocal(ChosenRow().Position()).y);
        EXPECT_LE(offCentre + ChosenRow().Size().y / 2, list.Size().y / 2 + 0.1F);
        // The scroll position is the flag's number divided by 35, so number 35 sits at the very
        // end.
        EXPECT_NEAR(list.GetInChildren<ui::Scrollbar>()->Value(), static_cast<float>(country) / 35, 1e-4);
    }
}

TEST_F(Profile, ChangesWaitInThePanelUntilTheyAreSaved) {
    LaunchAsRegular();
    Choose("Profile");
    EXPECT_EQ(ChosenCountry(), "United States");
    Type("ミナ");
    ScrollToEnd();
    Tap(FindVisible("Country"));
    Choose("Close");
    EXPECT_EQ(Data::CountrySelect(), Country::America);
    EXPECT_NE(Data::UserName(), "ミナ");

    Choose("Profile");
    // Closing has discarded nothing: the panel still shows the choice, although Data still has the
    // old country.
    EXPECT_EQ(ChosenCountry(), "Monaco");
    Choose("Save");
    EXPECT_EQ(Data::CountrySelect(), Country::Monaco);
    EXPECT_EQ(Data::UserName(), "ミナ");
    EXPECT_EQ(http.Last("UpdateUser").Field("name"), "ミナ");
    EXPECT_FALSE(FindVisible("Profile Dialog"));
}

TEST_F(Profile, SavingKeepsARankingNameSetOnTheSameVisit) {
    LaunchAsRegular();
    Choose("Profile");
    Type("First");
    Choose("Save");
    Choose("Ranking");
    Type("Second");
    Choose("DecideName");
    Choose("Close");
    // Reopening has to pick up the name set in the ranking. With the panel's old text, the save
    // below would write "First" over it.
    Choose("Profile");
    Choose("Save");
    EXPECT_EQ(Data::UserName(), "Second");
}

} // namespace

/*
 * Shows one flag and passes a click on it to the panel, which answers by calling `ShowChoice` on
 * its flags.
 */
#include "menus/profile/CountrySet.h"

#include "engine/ui/Image.h"
#include "foundation/localization/Localization.h"
#include "match/master/RacketModelManager.h"
#include "menus/profile/UserDataSetting.h"

void CountrySet::NodeCountrySet(Ref<UserDataSetting> panel, int number) {
    userDataSetting = panel;
    countryNumber = number;
    // The number indexes both the images and the name keys, so both lists must share one order and
    // be longer than the number.
    const auto index = static_cast<std::size_t>(number);
    view.countryImage->SetSprite(RacketModelManager::Instance()->CountryImages()[index]);
    Kitebase::Localization::Localization::SetLocalizationText(view.nameKeys[index], view.nameLabel);
}

void CountrySet::ShowChoice(int chosenNumber) const {
    view.selectFrame.SetActive(chosenNumber == countryNumber);
}

void CountrySet::CountrySetButton() const {
    userDataSetting->ChooseCountry(countryNumber);
}

/*
 * Edits the player's name and country as drafts, which reach the stored data only through
 * `DataSetButton`. `uneditedName` tells whether the name draft has been touched.
 */
#include "menus/profile/UserDataSetting.h"

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/data/Data.h"
#include "foundation/utility/Utility.h"
#include "menus/profile/CountrySet.h"
#include "menus/startup/MainManager.h"

void UserDataSetting::OnEnable() {
    // The ranking may have changed the name since the panel was last shown.
    if (playerName == uneditedName) {
        playerName = uneditedName = Data::UserName();
        view.playerNameInput->SetText(playerName);
    }
    StartRoutine(ScrollToChosenFlag());
}

void UserDataSetting::OnStart() {
    CreateFlags();
    ChooseCountry(static_cast<int>(Data::CountrySelect()));
}

void UserDataSetting::ChooseCountry(int number) {
    // Kept even before there are any flags, as the scrolling reads it too.
    countrySelectNumber = number;
    for (const Ref<CountrySet> flag : countrySets) {
        flag->ShowChoice(number);
    }
}

void UserDataSetting::PlayerNameInput() {
    playerName = view.playerNameInput->GetText();
}

void UserDataSetting::DataSetButton() {
    Data::SetCountrySelect(static_cast<Country>(countrySelectNumber));
    Data::SetUserName(playerName);
    // Marks the draft as stored, so the next `OnEnable` reads the name afresh.
    uneditedName = playerName;
    MainManager::UpdateUserData();
}

void UserDataSetting::CreateFlags() {
    countrySets = Utility::Clone(view.countrySetOriginal, CountryCount);
    // Numbers the flags from 0 in list order, which is what gets cast to `Country` on storing.
    for (int number = 0; const Ref<CountrySet> flag : countrySets) {
        flag->NodeCountrySet(this, number++);
    }
}

Routine UserDataSetting::ScrollToChosenFlag() {
    co_await engine::NextFrame();
    // The first flag gives 0 and the last 1: with 5 countries, number 1 gives 0.25. The cast keeps
    // the division from rounding down to 0.
    view.scrollbar->SetValue(static_cast<float>(countrySelectNumber) / (CountryCount - 1));
}

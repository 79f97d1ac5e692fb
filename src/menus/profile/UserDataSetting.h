#pragma once

#include "engine/Prelude.h"

#include <string>
#include <vector>

class CountrySet;

/// The profile panel: the player's name and country. Changes wait in the panel, also while it is closed, until they are
/// saved.
class UserDataSetting final : public engine::Component {
public:
    struct View {
        Ref<CountrySet> countrySetOriginal;
        /// At 0 the list shows its first flag, and at 1 its last.
        Ref<ui::Scrollbar> scrollbar;
        Ref<ui::InputField> playerNameInput;
    };

    explicit UserDataSetting(View view) : view(view) {}

    void ChooseCountry(int number);
    void PlayerNameInput();
    /// Stores both, and sends the user record without waiting. The country stays on the device.
    void DataSetButton();

    void OnEnable() override;
    void OnStart() override;

private:
    void CreateFlags();
    Routine ScrollToChosenFlag();

    View view;
    std::vector<Ref<CountrySet>> countrySets;
    int countrySelectNumber = 0;
    std::string playerName;
    /// What `playerName` was when it was last taken from the store or saved to it.
    std::string uneditedName;
};

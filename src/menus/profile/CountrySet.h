#pragma once

#include "engine/Prelude.h"

#include <span>
#include <string_view>

class UserDataSetting;

/// One country in the profile's list of flags.
class CountrySet final : public engine::Component {
public:
    struct View {
        Ref<ui::Image> countryImage;
        Node selectFrame;
        Ref<ui::Text> nameLabel;
        /// The keys of the countries' names, by `Country`.
        std::span<const std::string_view> nameKeys;
    };

    explicit CountrySet(View view) : view(view) {}

    void NodeCountrySet(Ref<UserDataSetting> panel, int number);
    /// Frames this flag if it is the one with that number.
    void ShowChoice(int chosenNumber) const;
    void CountrySetButton() const;

private:
    View view;
    int countryNumber = 0;
    Ref<UserDataSetting> userDataSetting;
};

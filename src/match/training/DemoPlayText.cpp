/*
 * Looks up the localized description of a lesson by its number, ignoring numbers outside the
 * table.
 */
#include "match/training/DemoPlayText.h"

#include "engine/ui/Text.h"
#include "foundation/localization/Localization.h"

void DemoPlayText::DemoTextWrite(int number) {
    if (number >= 0 && number < std::ssize(demoCharacters)) {
        demoText->SetText(Kitebase::Localization::Localization::GetText(demoCharacters.at(number)));
    }
}

/*
 * Picks the racket name for the stored language, or an empty string when neither case matches.
 */
#include "match/master/RacketModelData.h"

#include "foundation/data/Data.h"

std::string RacketModelData::GetName() const {
    switch (Data::Language()) {
    case Language::Japanese:
        return name;
    case Language::English:
        return nameEng;
    }
    return {};
}

#pragma once

#include <string>

enum class Country;

struct EnemyName {
    std::string japanese;
    std::string latin;
    std::string chinese;
    Country country;
};

/// An invented person for each row of the ladder; no two rows have the same name.
EnemyName NameOfEnemy(int row);

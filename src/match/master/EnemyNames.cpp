/*
 * Makes up a name in three scripts and a country for a ladder row by arithmetic alone, so a given
 * row gets the same person on every call. The row number is wrapped separately by the length of
 * each word list and by the number of countries.
 */
#include "match/master/EnemyNames.h"

#include "engine/core/Format.h"
#include "foundation/data/Country.h"

#include <array>

namespace {

struct Word {
    const char* japanese;
    const char* latin;
    const char* chinese;
};

// The two lists' lengths have no common factor, so walking both at once meets every pair before any repeats.

constexpr auto GivenNames = std::to_array<Word>({
    {"アルロ", "Arlo", "阿洛"},
    {"ミラ", "Mira", "米拉"},
    {"テオ", "Teo", "特奥"},
    {"ノア", "Noa", "诺亚"},
    {"カイ", "Kai", "凯"},
    {"リナ", "Lina", "莉娜"},
    {"レミ", "Remi", "雷米"},
    {"サナ", "Sana", "萨娜"},
    {"イヴォ", "Ivo", "伊沃"},
    {"エラ", "Ela", "埃拉"},
    {"ニコ", "Niko", "尼科"},
    {"ユナ", "Yuna", "尤娜"},
    {"ダリオ", "Dario", "达里奥"},
});

// 13 given names and 17 family names make 221 pairs, enough for the 200 rows. Changing either
// length can break this: with 13 and 26, names would repeat after 26 rows.
constexpr auto FamilyNames = std::to_array<Word>({
    {"ヴェルモ", "Velmo", "韦尔莫"},
    {"タスキン", "Tasquin", "塔斯金"},
    {"オルベク", "Orbek", "奥尔贝克"},
    {"ハルヴィン", "Halvin", "哈尔温"},
    {"ゼンダル", "Zendal", "曾达尔"},
    {"コルネッサ", "Kornessa", "科内萨"},
    {"ブリスト", "Bristo", "布里斯托"},
    {"ルマリ", "Lumari", "卢马里"},
    {"フェンロ", "Fenlo", "芬洛"},
    {"ドラヴェル", "Dravel", "德拉韦尔"},
    {"ソルミン", "Solmin", "索尔明"},
    {"ペスカル", "Peskar", "佩斯卡"},
    {"ナルデン", "Narden", "纳尔登"},
    {"イスカロ", "Iskaro", "伊斯卡罗"},
    {"モルヴィク", "Morvik", "莫尔维克"},
    {"ケルサン", "Kelsan", "凯尔桑"},
    {"ウェストリ", "Westri", "韦斯特里"},
});

} // namespace

// Row 20 takes given name 7 and family name 3, hence "Sana Halvin".
EnemyName NameOfEnemy(int row) {
    const Word& given = GivenNames.at(row % GivenNames.size());
    const Word& family = FamilyNames.at(row % FamilyNames.size());
    return {
        .japanese = engine::Format("{0}・{1}", given.japanese, family.japanese),
        .latin = engine::Format("{0} {1}", given.latin, family.latin),
        .chinese = engine::Format("{0}·{1}", given.chinese, family.chinese),
        .country = static_cast<Country>(row % CountryCount),
    };
}

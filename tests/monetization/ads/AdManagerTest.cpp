/*
 * Checks how the ad mix picks an ad type for a spot, how spans limit repeats, and how the server's
 * rows are cached for later starts. A row gives the spot, the type, its percentage and an optional
 * span in seconds, and -1 means no ad. Initialize takes the default rows but prefers a readable
 * cache.
 */
#include "engine/storage/Prefs.h"
#include "monetization/ads/AdFixture.h"

#include <map>

namespace {

class AdMix : public AdFixture {
protected:
    /// How many of a hundred draws give each answer.
    static std::map<int, double> Shares(int (*draw)(int), int spot) {
        // Each draw adds 0.02 points. At 5,000 draws an even share strays by about 0.7 points as a
        // standard deviation, so the tolerance of 2.5 seldom fails by chance.
        constexpr int Draws = 5'000;
        std::map<int, double> shares;
        for (int i = 0; i < Draws; ++i) {
            shares[draw(spot)] += 100.0 / Draws;
        }
        return shares;
    }

    static auto Share(int answer, double percent) { return testing::Pair(answer, testing::DoubleNear(percent, 2.5)); }
};

TEST_F(AdMix, BindingDrawsByWeightAndShowingOutOfAHundred) {
    using testing::ElementsAre;
    EXPECT_EQ(AdManager::ForceGetAdType(2), -1);
    AdManager::Initialize(Mix({{2, 0, 15}, {1, 7, 100}, {2, 1, 35}, {3, 0, 0}}));
    // Spot 2 has weights 15 and 35. Binding divides by their sum of 50 and gets 30 and 70 %;
    // showing draws out of 100, so the remaining 50 % give no ad.
    EXPECT_THAT(Shares(AdManager::ForceGetAdType, 2), ElementsAre(Share(0, 30), Share(1, 70)));
    EXPECT_THAT(Shares(AdManager::GetAdType, 2), ElementsAre(Share(-1, 50), Share(0, 15), Share(1, 35)));
    // Spot 0 has no row at all and spot 3 has one with weight 0; both count as having no ads.
    for (const int spotWithoutAds : {0, 3}) {
        EXPECT_THAT(Shares(AdManager::ForceGetAdType, spotWithoutAds), ElementsAre(Share(-1, 100)));
        EXPECT_THAT(Shares(AdManager::GetAdType, spotWithoutAds), ElementsAre(Share(-1, 100)));
    }
}

TEST_F(AdMix, RowsWithASpanShareOneInterval) {
    AdManager::Initialize(Mix({{1, 0, 100, 0}, {2, 0, 100, 10}, {3, 0, 100, 10}}));
    EXPECT_EQ(AdManager::GetAdType(2), 0);
    clock.Advance(9);
    // Spot 3 is held back by the ad that spot 2 drew 9 seconds ago. Spot 1 has no span, so it is
    // neither held back nor restarts the interval.
    EXPECT_EQ(AdManager::GetAdType(3), -1);
    EXPECT_EQ(AdManager::GetAdType(1), 0);
    clock.Advance(1);
    EXPECT_EQ(AdManager::GetAdType(3), 0);
    EXPECT_EQ(AdManager::GetAdType(2), -1);
}

TEST_F(AdMix, TheServersRowsServeALaterStartWithoutIt) {
    AdManager::SetCache(Mix({}));
    EXPECT_EQ(engine::Prefs::GetString(AdManager::CacheKey), "145,144");
    AdManager::SetCache(Mix({{2, 200, 100}}));
    NewRun();
    // No answer from the server leaves the cache as it was, so type 200 wins over the default type
    // 0.
    AdManager::SetCache(std::nullopt);
    AdManager::Initialize(Mix({{2, 0, 100}}));
    EXPECT_EQ(AdManager::GetAdType(2), 200);
}

TEST_F(AdMix, AnUnreadableCacheIsDeletedAndTheDefaultsServe) {
    // Each text is spoilt in its own way, for instance by a letter, a trailing comma or an early
    // end. None may stop the start.
    for (const char* text : {"145,400", "145,x", "145,-112", "145,144,", "145", "1"}) {
        engine::Prefs::SetString(AdManager::CacheKey, text);
        AdManager::Initialize(Mix({{2, 5, 100}}));
        EXPECT_EQ(AdManager::GetAdType(2), 5) << text;
        EXPECT_FALSE(engine::Prefs::Has(AdManager::CacheKey)) << text;
    }
}

} // namespace

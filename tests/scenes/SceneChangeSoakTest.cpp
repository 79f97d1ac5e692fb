#include "engine/scene/Scene.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/localization/Localization.h"
#include "foundation/scene/SceneChange.h"
#include "support/GameStage.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

class SceneChangeSoak : public support::GameTest {
protected:
    static constexpr std::array Round{SceneName::Game, SceneName::RacketSelect, SceneName::Training,
                                      SceneName::PlayData, SceneName::Title};

    /// The match and the lesson are left with their first dialog open.
    void ChangeScenes(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const SceneName scene = Round[i % Round.size()];
            SceneChange::FadeCanvasGroup(scene);
            ASSERT_TRUE(Reaches(scene));
            log.lines.clear();
            http.requests.clear();
            audio.played.clear();
        }
    }

    static std::map<std::string, std::size_t> Census() {
        std::size_t objects = 0;
        engine::Scene::Visit([&objects](Node) { ++objects; });
        return {{"objects", objects},
                {"tasks", engine::Job::RunningCount()},
                {"labels", Kitebase::Localization::Localization::Instance().LabelCount()},
                {"dialog entries", DialogOpenClose::ListedCount()}};
    }
};

TEST_F(SceneChangeSoak, NothingGrowsOverAThousandChanges) {
    // The allocator's own caches come and go by about this much.
    constexpr std::size_t SlackBytes = 32 * 1024;

    LaunchAsRegular();
    ChangeScenes(50);
    const auto before = Census();
    const std::size_t bytesBefore = HeapBytes();

    ChangeScenes(1'000);

    EXPECT_EQ(Census(), before);
    EXPECT_LT(HeapBytes(), bytesBefore + SlackBytes);
    RecordProperty("bytes_before", std::to_string(bytesBefore));
    RecordProperty("bytes_after", std::to_string(HeapBytes()));
}

} // namespace

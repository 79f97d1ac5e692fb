#include "engine/scene/Scene.h"
#include "foundation/dialog/DialogOpenClose.h"
#include "foundation/localization/Localization.h"
#include "foundation/scene/SceneChange.h"
#include "support/GameStage.h"

#include <malloc.h>
#include <sqlite3.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// Less the page caches of the databases, which fill up to their bound as the server keeps more records.
std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    const std::size_t bytes = heap.uordblks + heap.hblkhd;
#endif
    return bytes - static_cast<std::size_t>(sqlite3_memory_used());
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

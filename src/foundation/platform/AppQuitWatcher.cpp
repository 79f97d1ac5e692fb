/*
 * Keeps one listener object for the run, whose quit callback sets the flag that callers read.
 */
#include "foundation/platform/AppQuitWatcher.h"

#include "engine/Prelude.h"

namespace {

RunLocal<bool> isAppQuit;

class AppQuitWatcherObject final : public engine::Component {
public:
    void OnQuit() override { *isAppQuit = true; }
};

RunLocal<Ref<AppQuitWatcherObject>> Obj;

} // namespace

void AppQuitWatcher::Initialize() {
    if (!*Obj) {
        const Node node = Node::Create("AppQuitWatcherObject");
        *Obj = node.Add<AppQuitWatcherObject>();
        // Otherwise the listener would go with its scene and miss the quit.
        node.KeepAcrossScenes();
    }
}

bool AppQuitWatcher::IsAppQuit() {
    return *isAppQuit;
}

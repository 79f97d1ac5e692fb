/*
 * Drives one run of the game: `Launch` loads the first scene and starts its components, `Frame`
 * moves everything on by one step in a fixed order, and the destructor tears it all down. The
 * world, jobs, time and settings are reached through static calls and not held here, which is why
 * two runs cannot overlap.
 */
#include "engine/Run.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

Run::Run() {
    RunLocalBase::ResetAll();
}

Run::~Run() {
    // Objects go first and the per-run statics last, so that code run by the teardown still finds
    // those statics.
    World::Current().Clear(true);
    Job::EndAll();
    RunLocalBase::ResetAll();
}

void Run::Launch(Program program) {
    Scene::SetCatalogue(std::move(program.scenes));
    Scene::Load(program.firstScene);
    Scene::LoadRequested();
    for (const Action& hook : program.loadHooks) {
        Log::Guarded(hook);
    }
    // A scene that is left already is never started or drawn.
    while (Scene::LoadRequested()) {
    }
    World::Current().StartNewComponents();
    ui::UpdateLayout();
    Prefs::SetFramesRunning(true);
}

void Run::Frame(float unscaledSeconds) {
    World& world = World::Current();
    Time::BeginFrame(unscaledSeconds, Scene::HasExclusive());
    Prefs::FollowUp();
    Input::BeginFrame();
    ui::DispatchInput();
    // Runs as often as the time that has built up demands, which may be not at all in a short
    // frame or several times in a long one.
    while (Time::TakeFixedStep()) {
        world.RunPhase(&Component::OnFixedStep);
        Physics::Step();
    }
    world.RunPhase(&Component::OnFrame);
    Job::ResumeDue(Job::Phase::AfterFrameCallbacks);
    Animator::AdvanceAll();
    world.RunPhase(&Component::OnLateFrame);
    Job::ResumeDue(Job::Phase::EndOfFrame);
    // Doomed objects go and a requested scene comes in only after all the callbacks, so neither
    // happens in the middle of a phase.
    world.DestroyDoomed();
    Scene::LoadRequested();
    // So that nothing is drawn before it has started.
    world.StartNewComponents();
    ui::UpdateLayout();
}

void Run::SetPaused(bool paused) {
    // The new state is stored before anyone is told, and a repeated call ends here. As a run
    // begins unpaused, a first `SetPaused(false)` does nothing.
    if (std::exchange(paused_, paused) == paused) {
        return;
    }
    Use<AudioDevice>().SetSuspended(paused);
    World::Current().Broadcast([paused](Component& component) { component.OnPause(paused); });
    if (paused) {
        // After the broadcast, so that what components store in `OnPause` is flushed too; `Quit`
        // keeps the same order for `OnQuit`.
        Prefs::Flush();
    }
}

void Run::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) {
        World::Current().Broadcast([focused](Component& component) { component.OnFocus(focused); });
    }
}

void Run::Quit(const Action& whileHeld) {
    Prefs::SetFramesRunning(false, whileHeld);
    World::Current().Broadcast([](Component& component) { component.OnQuit(); });
    Prefs::Flush();
}

} // namespace engine

/*
 * Static calls reach one component through `Instance`, which builds a looping source for music and
 * one source for each effect clip when they are first needed. The setters of `Volume` and `Mute`
 * write to the sources and to storage together. Ducking changes the music source alone, so the
 * stored volume remains as the value to return to, while a jingle lowers and raises the stored
 * volume itself.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "foundation/data/Data.h"
#include "foundation/sound/SoundPool.h"

namespace Kitebase::Sound {
namespace {

constexpr Stored<float> BgmVolume{SoundManager::Volume::BgmKey, 1, Flush::AtOnce};
constexpr Stored<float> SeVolume{SoundManager::Volume::SeKey, 1, Flush::AtOnce};
constexpr Stored<bool> BgmMute{SoundManager::Mute::BgmKey, false, Flush::Later};
constexpr Stored<bool> SeMute{SoundManager::Mute::SeKey, false, Flush::AtOnce};

/// How long before a jingle's end the music starts to come back, and by how much each frame.
constexpr float SwellLeadSeconds = 0.5F;
constexpr float SwellStep = 0.02F;

RunLocal<std::shared_ptr<const SoundPool>> _soundPool;
RunLocal<Ref<SoundManager>> _instance;
RunLocal<int> duckingCount;

const SoundPool& Pool() {
    if (!*_soundPool) {
        *_soundPool = engine::Resources::Load<SoundPool>(SoundPool::ResourcePath);
    }
    return **_soundPool;
}

// A manager already in the scene is taken as it is; the listener is added only to a node made
// here.
Ref<SoundManager> FindOrCreate() {
    if (const Ref<SoundManager> found = engine::Scene::Find<SoundManager>()) {
        return found;
    }
    const Node node = Node::Create("SoundManager");
    node.Add<engine::AudioListener>();
    return node.Add<SoundManager>();
}

} // namespace

float SoundManager::Volume::Bgm() {
    return BgmVolume();
}

void SoundManager::Volume::SetBgm(float volume) {
    Instance()->BgmSource()->SetVolume(volume);
    BgmVolume.Set(volume);
}

float SoundManager::Volume::Se() {
    return SeVolume();
}

void SoundManager::Volume::SetSe(float volume) {
    for (const Source& source : Instance()->SeSources()) {
        source->SetVolume(volume);
    }
    SeVolume.Set(volume);
}

void SoundManager::Volume::Initialize() {
    SetBgm(Bgm());
    SetSe(Se());
}

bool SoundManager::Mute::Bgm() {
    return BgmMute();
}

void SoundManager::Mute::SetBgm(bool muted) {
    Instance()->BgmSource()->SetMuted(muted);
    BgmMute.Set(muted);
}

bool SoundManager::Mute::Se() {
    return SeMute();
}

void SoundManager::Mute::SetSe(bool muted) {
    for (const Source& source : Instance()->SeSources()) {
        source->SetMuted(muted);
    }
    SeMute.Set(muted);
}

void SoundManager::Mute::Initialize() {
    SetBgm(Bgm());
    SetSe(Se());
}

Ref<SoundManager> SoundManager::Instance() {
    if (!*_instance) {
        *_instance = FindOrCreate();
        (*_instance)->GetNode().KeepAcrossScenes();
    }
    return *_instance;
}

void SoundManager::Initialize() {
    Volume::Initialize();
    Mute::Initialize();
}

// The mutes in force before the ad are not remembered: `RestoreMutes` works them out again from
// the settings, where 0 means off.
void SoundManager::MuteForAd() {
    Mute::SetBgm(true);
    Mute::SetSe(true);
}

void SoundManager::RestoreMutes() {
    Mute::SetBgm(Data::ConfigBGM() == 0);
    Mute::SetSe(Data::ConfigSE() == 0);
}

void SoundManager::PlayBgm(std::string_view name) {
    const Source source = Instance()->BgmSource();
    // `StopBgm` leaves the clip on the source, so this also holds after a stop; `ResumeBgm` is the
    // call that plays it again.
    if (source->clip && source->clip->Name() == name) {
        return;
    }
    // The old music is stopped only once a clip has been found, so an unknown name leaves it
    // playing.
    const auto clip = std::ranges::find(Pool().Bgm(), name, &engine::AudioClip::Name);
    if (clip != Pool().Bgm().end()) {
        source->Stop();
        source->clip = *clip;
        source->Play();
    }
}

void SoundManager::StopBgm() {
    Instance()->BgmSource()->Stop();
}

void SoundManager::PauseBgm() {
    Instance()->BgmSource()->Pause();
}

void SoundManager::ResumeBgm() {
    Instance()->BgmSource()->Play();
}

void SoundManager::PlaySe(std::string_view name, bool ducking, float duckingVolume) {
    const Ref<SoundManager> player = Instance();
    const Source source = player->FindSe(name);
    if (!source) {
        return;
    }
    source->PlayOneShot(*source->clip);
    if (ducking) {
        player->StartRoutine(player->Duck(source, duckingVolume));
    }
}

// Jingles play from these same sources and stop too. The music still swells back on time, as that
// routine waits for a length, not for the source.
void SoundManager::StopSe() {
    for (const Source& source : Instance()->SeSources()) {
        source->Stop();
    }
}

void SoundManager::StopSe(std::string_view name) {
    if (const Source source = Instance()->FindSe(name)) {
        source->Stop();
    }
}

void SoundManager::PlayMe(std::string_view name, float volume) {
    const Ref<SoundManager> player = Instance();
    // Stays 0 when no clip has the name; the music is still set to `volume`, and the routine still
    // brings it back.
    float seconds = 0;
    if (const Source source = player->FindSe(name)) {
        seconds = source->clip->Length();
        source->Play();
    }
    Volume::SetBgm(volume);
    // Two routines at once would raise the music by twice the step, and the older one would start
    // before the new jingle is near its end.
    player->meCheckRoutine.Stop();
    player->meCheckRoutine = player->StartRoutine(RestoreAfterMe(seconds));
}

void SoundManager::OnCreate() {
    Volume::Initialize();
    // Not the stored mutes: a run that ended during an ad has left them set.
    RestoreMutes();
}

void SoundManager::OnSceneLoaded() {
    // A swell still waiting from the last scene would otherwise raise a volume that the new scene
    // sets.
    meCheckRoutine.Stop();
    Volume::SetBgm(1);
}

SoundManager::Source SoundManager::BgmSource() {
    if (!_bgmSource) {
        _bgmSource = CreateComponent<engine::AudioSource>("Bgm", GetNode());
        _bgmSource->loop = true;
    }
    return _bgmSource;
}

const std::vector<SoundManager::Source>& SoundManager::SeSources() {
    // `_seParent` also marks the sources as built, so the list is filled once even from an empty
    // pool. The pool is fetched before the mark is set: if that throws, the next call tries again.
    if (!_seParent) {
        const SoundPool::Clips& clips = Pool().Se();
        _seParent = GetNode().AddChild("Se");
        for (const auto& clip : clips) {
            _seSources.push_back(CreateComponent<engine::AudioSource>(clip->Name(), _seParent));
            _seSources.back()->clip = clip;
        }
    }
    return _seSources;
}

SoundManager::Source SoundManager::FindSe(std::string_view name) {
    for (const Source& source : SeSources()) {
        if (source->clip->Name() == name) {
            return source;
        }
    }
    return {};
}

// Counts the ducks in progress so that the music returns only after the last. If two overlap, the
// first to end takes the count from 2 to 1 and leaves the volume alone; the second takes it to 0
// and restores it.
Routine SoundManager::Duck(Source effect, float factor) {
    ++*duckingCount;
    // Scales the stored volume, not the source's present one, so overlapping ducks replace each
    // other: at volume 1, factors 0.5 and then 0.2 give 0.2, not 0.1.
    BgmSource()->SetVolume(Volume::Bgm() * factor);
    co_await engine::WaitUntil([effect] { return *breakDucking || !effect->IsPlaying(); });
    *duckingCount = *breakDucking ? 0 : *duckingCount - 1;
    // `breakDucking` has forced the count to 0, so the first routine to wake restores the music
    // without waiting for the others.
    if (*duckingCount == 0) {
        BgmSource()->SetVolume(Volume::Bgm());
    }
}

Routine SoundManager::RestoreAfterMe(float seconds) {
    // For a jingle of 3 seconds the swell begins after 2.5.
    co_await engine::Wait(seconds - SwellLeadSeconds);
    while (Volume::Bgm() < 1) {
        Volume::SetBgm(Volume::Bgm() + SwellStep);
        co_await engine::NextFrame();
    }
    // Removes the overshoot of the last step, such as 1.01 after 0.99.
    Volume::SetBgm(1);
}

} // namespace Kitebase::Sound

/*
 * Checks sound at two levels. The tests of AudioSource listen to the fixture's recording device
 * and move its clock by hand, so long clips take no real time. The last test opens the SDL mixer
 * itself with the dummy driver and asks SDL_mixer what state its channels and its music are in.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Failure.h"
#include "support/Fixture.h"

#include <SDL_mixer.h>

#include <cstdlib>

namespace engine {
namespace {

class Audio : public support::EngineTest {
protected:
    static Ref<AudioSource> NewSource() { return Node::Create("Source").Add<AudioSource>(); }

    // Both clips load while the fixture is being constructed, which is before SetUp runs.
    std::shared_ptr<const AudioClip> music = AudioClip::Load("audio/BGM_Title.ogg");
    std::shared_ptr<const AudioClip> jingle = AudioClip::Load("audio/ME_ResultClear.wav");
};

TEST_F(Audio, OneShotsOverlapAndFollowTheirSource) {
    const auto source = NewSource();
    source->PlayOneShot(*jingle);
    Seconds(0.5);
    source->PlayOneShot(*jingle);
    source->SetVolume(0.25F);
    EXPECT_EQ(audio.Loudness("ME_ResultClear"), 0.25F);
    source->SetMuted(true);
    EXPECT_EQ(audio.Loudness("ME_ResultClear"), 0);

    Time::SetScale(0);
    // The first shot has ended by now and the second has 0.1 seconds left, so the source counts as
    // playing until its last shot is over. A time scale of 0 does not hold sound back.
    Seconds(jingle->Length() - 0.1);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, MusicLoopsResumesAndEndsWithItsObject) {
    const auto source = NewSource();
    source->clip = music;
    source->loop = true;
    source->Play();
    // Guards the next step, which would prove little about looping with an empty or very short
    // clip.
    ASSERT_GT(music->Length(), 10);
    clock.Advance(music->Length() * 3);
    EXPECT_TRUE(source->IsPlaying());

    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.Loudness("BGM_Title"), 0);
    source->Play();
    // A count of one shows that Play after Pause goes on with the same voice.
    EXPECT_EQ(audio.Count("BGM_Title"), 1);

    run->SetPaused(true);
    EXPECT_EQ(audio.Loudness("BGM_Title"), 0);
    run->SetPaused(false);
    EXPECT_EQ(audio.Loudness("BGM_Title"), 1);

    source->GetNode().Destroy();
    Frames();
    EXPECT_EQ(audio.Loudness("BGM_Title"), 0);
}

TEST_F(Audio, AMissingClipIsFoundAtOnce) {
    EXPECT_THROW(AudioClip::Load("audio/nothing.wav"), Assets::Missing);
}

TEST_F(Audio, TheMixerKeepsVoicesApartAndPausesUnderASuspension) {
    // SDL reads the driver from the environment when it opens audio, so this must be set before
    // the device is constructed.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_THROW(MixerAudioDevice(), Failure);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudioDevice mixer;

    const auto song = mixer.Play(*music, 0.5F, true);
    const auto stopped = mixer.Play(*jingle, 1, true);
    mixer.Stop(stopped);
    const auto successor = mixer.Play(*jingle, 1, true);
    // The successor has taken over channel 0. Stopping or muting through the old handle must not
    // reach it, so its volume stays at the maximum.
    mixer.Stop(stopped);
    mixer.SetGain(stopped, 0);
    EXPECT_FALSE(mixer.IsAlive(stopped));
    EXPECT_TRUE(mixer.IsAlive(successor));
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    // The song is paused on its own account, so lifting the suspension wakes channel 0 but not the
    // music.
    mixer.SetPaused(song, true);
    mixer.SetSuspended(true);
    EXPECT_TRUE(Mix_Paused(0));
    mixer.SetSuspended(false);
    EXPECT_FALSE(Mix_Paused(0));
    EXPECT_TRUE(Mix_PausedMusic());

    // Looping voices never finish by themselves, yet each newcomer must find a place, and not at
    // the song's expense.
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(mixer.IsAlive(mixer.Play(*jingle, 1, true)));
    }
    EXPECT_TRUE(mixer.IsAlive(song));
}

} // namespace
} // namespace engine

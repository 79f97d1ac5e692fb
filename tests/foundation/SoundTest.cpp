/*
 * Plays music and effects through SoundManager and reads back from the `audio` double what is
 * heard, and from `save` what is stored. Loudness gives the current level of a clip, while
 * `played` and Count record every start, so a test can tell a restart from a sound that went on.
 * Volumes and mutes are kept in the save and survive NewRun, whereas ducking, jingles and ads
 * change the music only for a while.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "foundation/UiFixture.h"
#include "foundation/data/Data.h"
#include "foundation/sound/PlaySound.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundPool.h"
#include "foundation/sound/TapSeCall.h"

namespace {

using Kitebase::Sound::SoundManager;
using Kitebase::Sound::SoundPool;
using enum SoundName::Bgm;
using enum SoundName::Se;

class SoundTest : public UiFixture {
protected:
    // Measures BGM_Title alone, so it is 0 while other music plays.
    float Music() const { return audio.Loudness("BGM_Title"); }
};

TEST_F(SoundTest, MusicChangesOnlyForAnotherKnownName) {
    SoundManager::PlayBgm(BGM_Title);
    // An unknown name leaves the title music running, as the resume below shows.
    SoundManager::PlayBgm("BGM_Missing");
    SoundManager::PauseBgm();
    EXPECT_EQ(Music(), 0);
    SoundManager::ResumeBgm();
    EXPECT_EQ(Music(), 1);

    SoundManager::StopBgm();
    SoundManager::PlayBgm(BGM_Title);
    // StopBgm does not forget the name, so asking for the same music again stays silent. Only a
    // change to another piece and back starts it anew, which makes two starts in all.
    EXPECT_EQ(Music(), 0);
    SoundManager::PlayBgm(BGM_GameNormal);
    SoundManager::PlayBgm(BGM_Title);
    EXPECT_EQ(audio.Count("BGM_Title"), 2);
    EXPECT_EQ(audio.Loudness("BGM_GameNormal"), 0);
    EXPECT_TRUE(audio.played.back().loop);
}

TEST_F(SoundTest, EveryEffectWithAClipPlaysAndStops) {
    SoundManager::Volume::SetSe(0.5F);
    for (const std::string_view name : SoundName::SeNames) {
        SoundManager::PlaySe(name);
    }
    // Names without a clip start nothing, so this counts clips and not names.
    EXPECT_EQ(audio.played.size(), 17U);
    // With a name StopSe ends that effect only; without one it also ends the rest.
    SoundManager::StopSe(SE_CoinGet);
    EXPECT_EQ(audio.Loudness("SE_CoinGet"), 0);
    EXPECT_EQ(audio.Loudness("ME_ResultGameOver"), 0.5F);
    SoundManager::StopSe();
    EXPECT_EQ(audio.Loudness("ME_ResultGameOver"), 0);
}

TEST_F(SoundTest, ASceneLoadKeepsTheMusicAndTurnsItBackUp) {
    engine::Scene::SetCatalogue({{"Empty", [](Node) {}}});
    SoundManager::PlayBgm(BGM_Title);
    SoundManager::Volume::SetBgm(0.2F);
    EXPECT_EQ(Music(), 0.2F);
    EXPECT_EQ(std::get<float>(save.saved.at("SoundManager.Volume.BgmKey")), 0.2F);

    const int commits = save.commits;
    for (int load = 0; load < 2; ++load) {
        engine::Scene::Load(0);
        Frames();
    }
    EXPECT_EQ(Music(), 1);
    // The first load raises the volume from 0.2 to 1 and commits it; the second has nothing left
    // to change and must not write again.
    EXPECT_EQ(save.commits, commits + 1);
}

TEST_F(SoundTest, ARunThatEndsDuringAnAdStartsWithThePlayersSettings) {
    Data::SetConfigSE(0);
    SoundManager::PlayBgm(BGM_Title);
    SoundManager::MuteForAd();
    EXPECT_EQ(Music(), 0);
    // The ad's silence is not written to the save: 1 here still means music on, so a run that ends
    // during the ad does not leave the player without music.
    EXPECT_EQ(std::get<int>(save.saved.at("BGM")), 1);

    NewRun();
    SoundManager::PlayBgm(BGM_Title);
    SoundManager::PlaySe(SE_Bound);
    EXPECT_EQ(Music(), 1);
    EXPECT_EQ(audio.Loudness("SE_Bound"), 0);
}

// Players' saves hold these under the keys, encodings and defaults that the sound player has always used.
TEST_F(SoundTest, KeepsItsSettingsUnderTheirOwnKeys) {
    using Saved = engine::PrefsStore::Value;
    // On an empty save both volumes are full and nothing is muted.
    EXPECT_EQ(SoundManager::Volume::Bgm(), 1);
    EXPECT_EQ(SoundManager::Volume::Se(), 1);
    EXPECT_FALSE(SoundManager::Mute::Bgm());
    EXPECT_FALSE(SoundManager::Mute::Se());

    SoundManager::Volume::SetBgm(0.3F);
    SoundManager::Volume::SetSe(0.4F);
    SoundManager::Mute::SetSe(true);
    EXPECT_TRUE(save.saved.at("SoundManager.Volume.BgmKey") == Saved(0.3F));
    EXPECT_TRUE(save.saved.at("SoundManager.Volume.SeKey") == Saved(0.4F));
    // The two mutes are stored in opposite senses: muted effects are 1 under "SE", muted music is
    // 0 under "BGM". The comparison also covers the type, so a float 1 would not match the int.
    EXPECT_TRUE(save.saved.at("SE") == Saved(1));
    // The music's mute alone waits for the next flush.
    SoundManager::Mute::SetBgm(true);
    EXPECT_TRUE(save.saved.at("BGM") == Saved(0));

    engine::Prefs::Flush();
    NewRun();
    EXPECT_EQ(SoundManager::Volume::Bgm(), 0.3F);
    EXPECT_EQ(SoundManager::Volume::Se(), 0.4F);
    EXPECT_TRUE(SoundManager::Mute::Bgm());
    EXPECT_TRUE(SoundManager::Mute::Se());
}

TEST_F(SoundTest, DuckingLastsUntilTheLastEffectEndsOrItIsBroken) {
    SoundManager::PlayBgm(BGM_Title);
    SoundManager::Volume::SetBgm(0.8F);
    SoundManager::PlaySe(SE_Bound, true, 0.5F);
    SoundManager::PlaySe(ME_ResultClear, true, 0.5F);
    ASSERT_TRUE(Until([&] { return audio.Loudness("SE_Bound") == 0; }));
    Frames(2);
    // Two ducking effects do not multiply: the music stays at 0.8 * 0.5 = 0.4, not 0.2, and the
    // end of the shorter one does not release it.
    EXPECT_EQ(Music(), 0.4F);
    ASSERT_TRUE(Until([&] { return audio.Loudness("ME_ResultClear") == 0; }));
    EXPECT_EQ(Music(), 0.8F);

    SoundManager::PlaySe(ME_ResultClear, true, 0.5F);
    *SoundManager::breakDucking = true;
    // Setting the flag restores the music by the next frame, without waiting for the effect to
    // end.
    Frames();
    EXPECT_EQ(Music(), 0.8F);
}

TEST_F(SoundTest, MusicSwellsBackAsAJingleEnds) {
    SoundManager::PlayBgm(BGM_Title);
    SoundManager::PlayMe("ME_ResultClear", 0.1F);
    Seconds(0.5);
    EXPECT_EQ(Music(), 0.1F);
    ASSERT_TRUE(Until([&] { return audio.Loudness("ME_ResultClear") == 0; }));
    // The swell starts before the jingle is over, so the music is already near 0.7 at its end and
    // reaches 1 within another half second.
    EXPECT_NEAR(Music(), 0.7F, 0.05F);
    Seconds(0.5);
    EXPECT_EQ(SoundManager::Volume::Bgm(), 1);
}

TEST_F(SoundTest, ATapSoundsBesideItsButton) {
    const Node button = CountingButton(canvas);
    const auto sound = button.Add<TapSeCall>(SE_ButtonCancel);
    Tap(button);
    Tap(button);
    // The sound has already played, so from here on it stays silent, while the button's own click
    // still counts.
    sound->_once = true;
    Tap(button);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(audio.Count("SE_ButtonCancel"), 2);

    sound->_reset = true;
    sound->OnValidate();
    Tap(button);
    // After the reset the component has no sound to play, so the total stays at the first two
    // taps.
    EXPECT_EQ(audio.played.size(), 2U);
}

TEST_F(SoundTest, PlaySoundPrefersMusicAndIsSilentOnceReset) {
    const auto sound = canvas.Add<PlaySound>(SE_BestScore, true);
    // The second argument makes it play as soon as it is added.
    EXPECT_EQ(audio.Loudness("SE_BestScore"), 1);
    sound->Stop();
    sound->_bgm = BGM_Title;
    sound->Play();
    EXPECT_EQ(audio.Loudness("SE_BestScore"), 0);

    sound->_reset = true;
    sound->OnValidate();
    // After the reset it no longer names any music, so Stop leaves the title music playing and
    // Play starts nothing.
    sound->Stop();
    sound->Play();
    EXPECT_EQ(Music(), 1);
    EXPECT_EQ(audio.played.size(), 2U);
}

TEST_F(SoundTest, ThePoolExportsItsNamesAsEnumerations) {
    SoundPool pool = SoundPool::FromAssets();
    // The trailing slash matters, as the file names are put straight behind this path.
    pool.enumPath = dataFolder.PathOf("generated/");
    pool.ExportEnums();
    EXPECT_TRUE(dataFolder.Read("generated/SeName.h").starts_with("enum class SeName\n{\n\tSE_ButtonNormal,\n"));

    pool.enumNameSpace = "Game";
    pool.autoUpdateEnum = true;
    pool.OnValidate();
    EXPECT_EQ(dataFolder.Read("generated/BgmName.h"),
              "namespace Game\n{\n\tenum class "
              "BgmName\n\t{\n\t\tBGM_Title,\n\t\tBGM_GameNormal,\n\t\tBGM_GameTraining,\n\t};\n}\n");
    // One line comes from ExportEnums and one from OnValidate, which exports because
    // autoUpdateEnum is set.
    EXPECT_EQ(log.Count("BgmName.hを更新しました"), 2);

    // BgmName.h is already a file, so it cannot serve as a folder and the export has to throw.
    pool.enumPath = dataFolder.PathOf("generated/BgmName.h/");
    EXPECT_THROW(pool.ExportEnums(), engine::Failure);
}

} // namespace

/*
 * Builds a pool by loading a file for each name in `SoundName`, music as .ogg and effects as .wav,
 * without the effects listed as having no clip. Apart from that, a pool can export the names of
 * the clips it holds as enumerations, on request or after an edit when `autoUpdateEnum` is set.
 */
#include "foundation/sound/SoundPool.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Format.h"
#include "engine/core/RunLocal.h"
#include "foundation/sound/SoundName.h"
#include "foundation/utility/EnumGenerator.h"

#include <algorithm>

namespace Kitebase::Sound {
namespace {

/// Playing one of these is silent.
constexpr std::array EffectsWithoutClip{SoundName::Of(SoundName::Se::SE_RacketSet),
                                        SoundName::Of(SoundName::Se::ME_BattleStart),
                                        SoundName::Of(SoundName::Se::ME_TrainingStart)};

std::vector<std::string> NamesOf(const SoundPool::Clips& clips) {
    std::vector<std::string> names;
    for (const auto& clip : clips) {
        names.push_back(clip->Name());
    }
    return names;
}

} // namespace

SoundPool SoundPool::FromAssets() {
    Clips bgm;
    for (const std::string_view name : SoundName::BgmNames) {
        bgm.push_back(engine::AudioClip::Load(engine::Format("audio/{0}.ogg", name)));
    }
    Clips se;
    for (const std::string_view name : SoundName::SeNames) {
        // Skipped names leave no gap, so a clip's position is not its `SoundName::Se` value:
        // `SE_CoinGet` is 12 but sits at 11, after the missing `SE_RacketSet`. Look effects up by
        // name.
        if (std::ranges::count(EffectsWithoutClip, name) == 0) {
            se.push_back(engine::AudioClip::Load(engine::Format("audio/{0}.wav", name)));
            engine::Use<engine::AudioDevice>().Prepare(*se.back());
        }
    }
    return {std::move(bgm), std::move(se)};
}

void SoundPool::ExportEnums() const {
    Utility::EnumGenerator::Generate("BgmName", NamesOf(_bgm), enumPath, enumNameSpace);
    Utility::EnumGenerator::Generate("SeName", NamesOf(_se), enumPath, enumNameSpace);
}

void SoundPool::OnValidate() const {
    if (autoUpdateEnum) {
        ExportEnums();
    }
}

} // namespace Kitebase::Sound

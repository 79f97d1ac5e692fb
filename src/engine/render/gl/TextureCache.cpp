/*
 * Loads textures by path, stamps them with the current frame at each use, and evicts the longest
 * unused when they hold too many texels.
 */
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {
namespace {

/// About 11 MB with the mipmaps.
constexpr int TexelBudget = 2 << 20;

int TexelsOf(const Texture& texture) {
    return texture.Size().x * texture.Size().y;
}

} // namespace

GLuint TextureCache::Find(std::string_view asset) {
    if (asset.empty()) {
        return 0;
    }
    auto found = entries_.find(asset);
    if (found == entries_.end()) {
        // If loading throws, neither the entries nor the count has changed.
        found = entries_.emplace(asset, Entry{Texture(Bitmap::Load(asset))}).first;
        texels_ += TexelsOf(found->second.texture);
    }
    found->second.lastUse = frame_;
    return found->second.texture.Name();
}

bool TextureCache::IsOverBudget() const {
    return texels_ > TexelBudget;
}

void TextureCache::Trim() {
    while (IsOverBudget()) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastUse; });
        // If even the oldest was used in this frame, all were, and the budget is exceeded rather
        // than dropping what is needed. Being over budget implies an entry, so `oldest` exists.
        if (oldest->second.lastUse == frame_) {
            break;
        }
        texels_ -= TexelsOf(oldest->second.texture);
        entries_.erase(oldest);
    }
    ++frame_;
}

} // namespace engine::gl

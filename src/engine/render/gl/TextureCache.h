#pragma once

#include "engine/render/gl/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace engine::gl {

/// The textures of surfaces in the world, loaded on first use.
class TextureCache {
public:
    /// 0 for the empty path. The name is good until the next `Trim`. Throws `Assets::Missing`.
    GLuint Find(std::string_view asset);
    bool IsOverBudget() const;
    /// Between frames: while over its budget, drops the texture that has been out of sight for longest.
    void Trim();

private:
    struct Entry {
        Texture texture;
        std::int64_t lastUse = 0;
    };

    std::map<std::string, Entry, std::less<>> entries_;
    std::int64_t frame_ = 0;
    int texels_ = 0;
};

} // namespace engine::gl

/*
 * Halves the source step by step into temporary pictures, then copies back up through the same
 * sizes into the output, releasing each temporary once it has been read.
 */
#include "match/training/Blur.h"

#include <utility>

void Blur::Apply(engine::ImageOperations& images, engine::RenderImage source, engine::RenderImage output) {
    constexpr int SmallestSideToHalve = 4;

    engine::RenderImage current = source;
    std::size_t kept = 0;
    // An `_iteration` of 1.5 halves twice, as it exceeds 0 and 1 but not 2.
    while (_iteration > static_cast<float>(kept) && std::min(current.width, current.height) >= SmallestSideToHalve) {
        const engine::RenderImage half = images.AcquireTemporary(current.width / 2, current.height / 2);
        images.Copy(current, half);
        current = _renderTextures.at(kept++) = half;
    }
    if (kept == 0) {
        images.Copy(source, output);
        return;
    }
    while (kept-- > 0) {
        const engine::RenderImage smaller = std::exchange(_renderTextures.at(kept), {});
        images.Copy(smaller, kept > 0 ? _renderTextures.at(kept - 1) : output);
        images.Release(smaller);
    }
}

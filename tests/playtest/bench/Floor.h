#pragma once

#include "engine/render/gl/Object.h"

namespace playtest {

/// The least that a frame can cost on this machine: a clear and one blended layer over the whole window. It shares no
/// drawing code with the game, so that a slow renderer cannot raise its own yardstick.
class Floor {
public:
    /// Needs a current context.
    Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    void Draw() const;

private:
    GLuint program_;
    engine::gl::VertexArray noAttributes_;
};

} // namespace playtest

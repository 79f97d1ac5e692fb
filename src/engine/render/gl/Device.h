#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"

#include <span>
#include <vector>

namespace engine::gl {

/// The state that the pixels of one draw call go through.
struct Paint {
    enum class Depth { Ignore, Test, TestAndWrite };
    enum class Faces { Both, Clockwise, Anticlockwise };

    /// 0 for none.
    GLuint texture = 0;
    bool blended = false;
    Depth depth = Depth::Ignore;
    Faces faces = Faces::Both;

    bool operator==(const Paint&) const = default;
};

/// An area of a framebuffer, in pixels from the lower left corner.
struct Surface {
    /// 0 for the window's.
    GLuint framebuffer = 0;
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
};

/// Makes every draw call. Loose triangles are gathered for as long as their paint stays the same.
class Device {
public:
    Device();

    /// Draws into the surface from now on. `toClip` is for the loose triangles.
    void Begin(const Surface& surface, const Mat4& toClip = Mat4(1));

    /// These two clear the whole framebuffer: software GL would draw a rectangle to clear a part of it.
    void Clear(Color color);
    /// It costs nothing when nothing has been written since the last one.
    void ClearDepth();

    void Draw(const Geometry& geometry, const Paint& paint, const Shading& shading);
    /// A convex polygon, or nothing for fewer than three corners.
    void Add(const Paint& paint, std::span<const Mesh::Vertex> polygon);
    /// A rectangle over the whole surface, which must have begun without a matrix.
    void Cover(const Paint& paint, Color color);
    /// Draws the triangles that are waiting.
    void Flush();

    /// The window's pixels.
    static Bitmap Read(glm::ivec2 size);

    int drawCalls = 0;

private:
    void Submit(const Geometry& geometry, const Paint& paint, const Shading& shading);

    Program plain_{false};
    Program textured_{true};

    Geometry stream_;
    std::vector<Mesh::Vertex> waiting_;
    Paint waitingPaint_;
    Mat4 toClip_{1};

    GLuint framebuffer_ = 0;
    bool depthIsClear_ = false;
};

} // namespace engine::gl

/*
 * Draws one clear and one blended quad with its own small program, as a yardstick for frame times.
 * Draw sets the GL state it relies on, since the game's renderer may have left it otherwise.
 */
#include "playtest/bench/Floor.h"

#include <stdexcept>

namespace playtest {
namespace {

// The corners come from the vertex number alone: 0 to 3 give (-1, -1), (1, -1), (-1, 1) and (1,
// 1), a strip that fills the window.
constexpr const char* VertexShader = R"(#version 300 es
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
out vec4 pixel;
void main() {
    pixel = vec4(0.1, 0.2, 0.4, 0.5);
}
)";

} // namespace

Floor::Floor() : program_(glCreateProgram()) {
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VertexShader), std::pair(GL_FRAGMENT_SHADER, FragmentShader)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    // A shader that did not compile also fails the link, so one check covers both.
    if (linked == GL_FALSE) {
        throw std::runtime_error("the floor's shader was refused");
    }
}

Floor::~Floor() {
    glDeleteProgram(program_);
}

void Floor::Draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A clear leaves the depth buffer alone while depth writes are off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindVertexArray(noAttributes_.Name());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace playtest

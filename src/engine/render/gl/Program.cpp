/*
 * Builds the shader program in its plain or textured variant and feeds it the values for a draw
 * call. The constructor compiles, links and looks up the uniforms once; `Use` then makes the
 * program current and uploads the shading, leaving out the lighting values when there is no light.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Failure.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <string>

namespace engine::gl {
namespace {

// Lit colour is multiplied by alpha at the end: white at alpha 0.5 leaves as 0.5 in all four
// channels. The highlight is kept apart when there is a texture, so that the picture does not tint
// it. `toLight` is used as it comes and must have length 1, whereas normals are normalized here.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 localToClip, localToWorld;
uniform mat3 normalToWorld;
uniform vec4 tint;
uniform bool lit, twoSided;
uniform vec3 toLight, lightColor, ambient, eye;
uniform float gloss;

// Otherwise a sliver of a triangle would be shaded as if it went on to the centre of the pixel, and sparkle.
centroid out vec4 shade;
#ifdef TEXTURED
out vec3 uvAndShine;
#endif

const float HighlightSharpness = 24.0;

void main() {
    gl_Position = localToClip * vec4(position, 1.0);
    vec4 paint = color * tint;
    float shine = 0.0;
    if (lit) {
        vec3 toEye = normalize(eye - (localToWorld * vec4(position, 1.0)).xyz);
        vec3 facing = normalize(normalToWorld * normal);
        facing = twoSided && dot(facing, toEye) < 0.0 ? -facing : facing;
        paint.rgb *= ambient + lightColor * max(dot(facing, toLight), 0.0);
        shine = gloss * pow(max(dot(facing, normalize(toLight + toEye)), 0.0), HighlightSharpness);
    }
#ifdef TEXTURED
    shade = vec4(paint.rgb, 1.0) * paint.a;
    uvAndShine = vec3(uv, shine * paint.a);
#else
    shade = vec4(paint.rgb + shine, 1.0) * paint.a;
#endif
}
)";

// Nothing sets `picture`, so it keeps its initial value, texture unit 0. The highlight adds no
// alpha.
constexpr const char* FragmentShader = R"(
precision highp float;

centroid in vec4 shade;
out vec4 pixel;

#ifdef TEXTURED
uniform sampler2D picture;
in vec3 uvAndShine;

void main() {
    pixel = texture(picture, uvAndShine.xy) * shade + vec4(uvAndShine.zzz, 0.0);
}
#else
void main() {
    pixel = shade;
}
#endif
)";

void Attach(GLuint program, GLenum stage, const char* body, bool textured) {
    // The version has to come before everything else, so the define is slipped in between it and
    // the body.
    const std::array sources{"#version 300 es\n", textured ? "#define TEXTURED\n" : "", body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This just marks the shader. It lives on for as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint Link(bool textured) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader, textured);
    Attach(program, GL_FRAGMENT_SHADER, FragmentShader, textured);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes linking fail as well, so this one check covers both
    // stages.
    if (linked == GL_FALSE) {
        std::array<char, 256> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        // No `Program` exists yet whose destructor could do this.
        glDeleteProgram(program);
        throw Failure(std::string("the graphics driver refused a shader: ") + message.data());
    }
    return program;
}

} // namespace

// `name_` is declared first and so is ready for the lookups. A uniform that the program lacks gets
// -1, which the `glUniform` calls ignore.
Program::Program(bool textured)
    : name_(Link(textured)),
      localToClip_(glGetUniformLocation(name_, "localToClip")),
      tint_(glGetUniformLocation(name_, "tint")),
      lit_(glGetUniformLocation(name_, "lit")),
      localToWorld_(glGetUniformLocation(name_, "localToWorld")),
      normalToWorld_(glGetUniformLocation(name_, "normalToWorld")),
      toLight_(glGetUniformLocation(name_, "toLight")),
      lightColor_(glGetUniformLocation(name_, "lightColor")),
      ambient_(glGetUniformLocation(name_, "ambient")),
      eye_(glGetUniformLocation(name_, "eye")),
      gloss_(glGetUniformLocation(name_, "gloss")),
      twoSided_(glGetUniformLocation(name_, "twoSided")) {}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::Use(const Shading& shading) const {
    // Has to come first, since the uniform calls below act on the current program.
    glUseProgram(name_);
    glUniformMatrix4fv(localToClip_, 1, GL_FALSE, glm::value_ptr(shading.localToClip));
    glUniform4f(tint_, shading.color.r, shading.color.g, shading.color.b, Clamp01(shading.color.a));
    glUniform1i(lit_, shading.lighting != nullptr ? GL_TRUE : GL_FALSE);
    // The lighting uniforms keep their old values, which the shader does not read while `lit` is
    // false.
    if (shading.lighting == nullptr) {
        return;
    }
    const Lighting& lighting = *shading.lighting;
    // Keeps normals upright on stretched surfaces: where x is scaled by 2, the normal's x is
    // scaled by 0.5.
    const glm::mat3 normalToWorld = glm::inverseTranspose(glm::mat3(shading.localToWorld));
    glUniformMatrix4fv(localToWorld_, 1, GL_FALSE, glm::value_ptr(shading.localToWorld));
    glUniformMatrix3fv(normalToWorld_, 1, GL_FALSE, glm::value_ptr(normalToWorld));
    glUniform3fv(toLight_, 1, glm::value_ptr(lighting.toLight));
    glUniform3f(lightColor_, lighting.color.r, lighting.color.g, lighting.color.b);
    glUniform3f(ambient_, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    glUniform3fv(eye_, 1, glm::value_ptr(lighting.eye));
    glUniform1f(gloss_, shading.gloss);
    glUniform1i(twoSided_, shading.twoSided ? GL_TRUE : GL_FALSE);
}

} // namespace engine::gl

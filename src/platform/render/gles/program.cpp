/*
 * Builds shader programs that draw one picture multiplied by a tint and by the alpha of each
 * stencil. The constructor writes the GLSL for a fixed number of stencils, and the pictures, maps
 * and uv arrays share one index: 0 for the picture, n + 1 for stencil n. Use must come before Veil
 * and PlaceStencil, since GL sets uniforms on whichever program is current.
 */
#include "platform/render/gles/program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace playhouse {
namespace {

constexpr std::string_view kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 place;
layout(location = 1) in vec2 placeInPicture;
layout(location = 2) in vec4 cornerTint;
uniform mat3x2 maps[{layers}];
out vec2 uv[{layers}];
out vec4 tint;
void main() {{
    gl_Position = vec4(maps[0] * vec3(place, 1.0), 0.0, 1.0);
    uv[0] = placeInPicture;
    for (int i = 1; i < {layers}; ++i) uv[i] = maps[i] * vec3(place, 1.0);
    tint = cornerTint;
}})";

constexpr std::string_view kFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D pictures[{layers}];
uniform vec4 veil;
in vec2 uv[{layers}];
in vec4 tint;
out vec4 color;
void main() {{
    color = texture(pictures[0], uv[0]) * tint{stencils};{veiled}
}})";

/// Seen through a wash of premultiplied `veil`: the same as the wash drawn over it, once all is drawn.
constexpr std::string_view kThroughVeil =
    "\n    color.rgb = color.rgb * (1.0 - veil.a) + veil.rgb * color.a;";

// The shader's mat3x2 is three columns of two: both axes, then the origin. Multiplied by (x, y, 1)
// it gives x * map.x + y * map.y + map.origin.
void SetMap(GLint location, const Affine& map) {
    const std::array columns{map.x.x, map.x.y, map.y.x, map.y.y, map.origin.x, map.origin.y};
    glUniformMatrix3x2fv(location, 1, GL_FALSE, columns.data());
}

}  // namespace

Program::Program(int stencilCount, bool veiled) : name_(glCreateProgram()) {
    std::string stencils;
    for (int unit = 1; unit <= stencilCount; ++unit) {
        // Two stencils add a factor for pictures[1] and one for pictures[2] after the tint; with
        // none the string stays empty.
        stencils += fmt::format(" * texture(pictures[{0}], uv[{0}]).a", unit);
    }
    const auto source = [&](std::string_view text) {
        return fmt::format(fmt::runtime(text), fmt::arg("layers", stencilCount + 1),
                           fmt::arg("stencils", stencils), fmt::arg("veiled", veiled ? kThroughVeil : ""));
    };
    Attach(GL_VERTEX_SHADER, source(kVertexShader).c_str());
    Attach(GL_FRAGMENT_SHADER, source(kFragmentShader).c_str());
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The destructor does not run when the constructor throws, so the name is freed here. A
        // shader that did not compile also ends up here, as it makes the link fail.
        glDeleteProgram(name_);
        throw std::runtime_error(
            fmt::format("The graphics driver cannot draw through {} masks", stencilCount));
    }
    // Sampler units are kept in the program itself, so setting them once is enough.
    glUseProgram(name_);
    for (int unit = 0; unit <= stencilCount; ++unit) {
        glUniform1i(glGetUniformLocation(name_, fmt::format("pictures[{}]", unit).c_str()), unit);
        maps_.push_back(glGetUniformLocation(name_, fmt::format("maps[{}]", unit).c_str()));
    }
    veil_ = glGetUniformLocation(name_, "veil");
}

Program::~Program() {
    glDeleteProgram(name_);
}

void Program::Attach(GLenum stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(name_, shader);
    glDeleteShader(shader);  // It lasts as long as the program.
}

void Program::Use(const Affine& screenToTarget) const {
    glUseProgram(name_);
    SetMap(maps_.front(), screenToTarget);
}

// Black at an alpha of 0.5 halves the colour and leaves the picture's own alpha as it was.
void Program::Veil(Color veil) const {
    glUniform4f(veil_, veil.r, veil.g, veil.b, veil.a);
}

void Program::PlaceStencil(int index, const Affine& screenToStencil) const {
    SetMap(maps_.at(index + 1), screenToStencil);
}

}  // namespace playhouse

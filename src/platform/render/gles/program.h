#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace playhouse {

/// The shader that draws a tinted picture, on texture unit 0, through so many stencils, on the units after
/// it, and perhaps as seen through a veil. Its attributes are 0: the place on the screen, 1: the place in the
/// picture, 2: the tint.
class Program {
public:
    Program(int stencilCount, bool veiled);
    Program(const Program&) = delete;
    ~Program();

    void Use(const Affine& screenToTarget) const;
    void PlaceStencil(int index, const Affine& screenToStencil) const;
    /// Premultiplied. Only for a veiled one.
    void Veil(Color veil) const;

private:
    void Attach(GLenum stage, const char* source) const;

    GLuint name_;
    std::vector<GLint> maps_;  ///< The first of them leads to the target, and the others to the stencils.
    GLint veil_ = -1;
};

}  // namespace playhouse

#pragma once

#include <string>

#include "platform/render/lettering.h"
#include "platform/ui/graphic.h"

namespace playhouse {

/// Latin and Chinese text in UTF-8, centred in height. It wraps at the rectangle's width, unless that is 0,
/// and shrinks until it fits the rectangle's height, unless that is 0.
class Text : public Graphic {
public:
    using Align = Lettering::Align;

    std::string text;
    float fontSize = 40;
    Align align = Align::Centre;
    float outlineWidth = 0;
    Color outlineColor = kWhite;

    void Draw(DrawList& list, const Affine& toWorld) override;

protected:
    void CopyTo(Object& copy) const override;

private:
    // What was last drawn, and its picture.
    Lettering lettering_;
    Typeset typeset_;
};

}  // namespace playhouse

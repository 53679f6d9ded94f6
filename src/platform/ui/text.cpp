/*
 * Shows text as a single picture, kept between frames and set again only when something that
 * shapes it has changed.
 */
#include "platform/ui/text.h"

#include "platform/render/draw_list.h"
#include "platform/services.h"

namespace playhouse {

void Text::Draw(DrawList& list, const Affine& toWorld) {
    if (text.empty() || color.a <= 0) return;
    const Rect rect = object().rect();
    // Fading needs no new picture, so the alpha is left to the tint.
    Lettering wanted{text, fontSize, rect.size(), align, color.WithAlpha(1), outlineWidth, outlineColor};
    // The rectangle's size is part of the comparison, so resizing sets the text again while moving
    // it does not.
    if (wanted != lettering_) {
        lettering_ = std::move(wanted);
        typeset_ = App::Current().services().typesetter.Set(lettering_);
    }
    if (!typeset_.texture) return;
    // The typeset place is measured from the rectangle's centre.
    const Rect place{rect.centre() + typeset_.place.min, rect.centre() + typeset_.place.max};
    list.Draw(typeset_.texture, place, toWorld, kWhite.WithAlpha(color.a));
}

// The picture is not copied; the twin sets its own when first drawn.
void Text::CopyTo(Object& copy) const {
    Text& twin = AddTwin<Text>(copy);
    twin.text = text;
    twin.fontSize = fontSize;
    twin.align = align;
    twin.outlineWidth = outlineWidth;
    twin.outlineColor = outlineColor;
}

}  // namespace playhouse

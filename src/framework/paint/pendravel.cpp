/*
 * Sets up the drawing and keeps the shown texture in line with it. `Show` makes a picture both the
 * working pixels and the base that undo starts from. Brushes then change `pixels` and mark rows,
 * while wholesale changes raise `textureNeedsUpdate`; `UpdateTexture` reads both marks to decide
 * how much to copy.
 */
#include "framework/paint/pendravel.h"

#include "framework/paint/paint_undo_manager.h"

namespace playhouse {

Pendravel::Pendravel()
    : painter_(*this, [this](UStep step) {
          // With undo off or no controller set, a finished stroke stays on the drawing but is not
          // recorded.
          if (undoEnabled && undoController) undoController->AddStep(std::move(step));
      }) {
    log = [](std::string_view line) { Logs().Write(line); };
}

void Pendravel::OnStart() {
    if (Scenes().active() != "TattooSalon") InitializeEverything();
}

void Pendravel::InitializeEverything() {
    FinishStroke();
    if (!object().Get<RayTarget>()) object().Add<RayTarget>();
    // Going on without a mask texture would make `SetDrawingMask` read through a null reference.
    if (useMaskImage && !maskTex) {
        Log("maskImage is not assigned. Setting 'useMaskImage' to false");
        useMaskImage = false;
    }
    if (useMaskImage) {
        surface().maskTex = maskTex;
        SetDrawingMask(maskTex);
    }

    // Kept before `Show` puts another texture on the raw image, as `ClearImage` goes back to this
    // picture.
    if (surface().texture) clearPixels_ = surface().texture->pixels();
    const Pixels& sized = useMaskImage ? maskPixels : pixels;
    Show(clearPixels_ ? *clearPixels_ : Pixels(sized.width(), sized.height(), clearColor));
    if (useLockArea) lockMaskPixels.reset();
    Input().multiTouch = multitouchEnabled;
}

void Pendravel::SetDrawingTexture(const TextureRef& texture) {
    FinishStroke();
    Show(texture->pixels());
    surface().SetEnabled(true);
}

void Pendravel::Show(Pixels drawing) {
    // Assignment runs from right to left: `pixels` takes the drawing over and `undoPixels` gets a
    // copy.
    undoPixels = pixels = std::move(drawing);
    tex = Texture::Make(pixels);
    tex->filter = filterMode;
    surface().texture = pixels.empty() ? nullptr : tex;
}

void Pendravel::SetDrawingMask(const TextureRef& texture) {
    maskPixels = texture->pixels();
}

void Pendravel::SetMaskTextureMode() {
    useMaskImage = useLockArea = true;
    if (maskTex) SetDrawingMask(maskTex);
    surface().maskTex = maskTex;
}

void Pendravel::UpdateTexture() {
    // Both marks are lowered as they are read, so a further call without new paint copies nothing.
    const ChangedRows rows = std::exchange(changedRows, {});
    const bool whole = std::exchange(textureNeedsUpdate, false);
    if (!tex || (!whole && rows.empty())) return;

    Pixels& shown = tex->Edit();
    // Rows can be copied one to one only between pictures of equal size.
    if (whole || shown.width() != pixels.width() || shown.height() != pixels.height()) {
        shown = pixels;
        return;
    }
    const int width = pixels.width();
    // For rows 10 to 13 (13 not included) at a width of 512, this starts at pixel 5120 and takes
    // 1536.
    const auto changed = pixels.all().subspan(rows.first * width, (rows.last - rows.first) * width);
    std::ranges::copy(changed, shown.Row(rows.first).begin());
}

void Pendravel::ClearImage() {
    if (clearPixels_) return ClearImageWithImage();
    std::ranges::fill(pixels.all(), clearColor);
    // The fill bypasses `EditRow`, so no rows are marked and the whole picture has to be asked
    // for.
    textureNeedsUpdate = true;
    UpdateTexture();
}

void Pendravel::ClearImageWithImage() {
    if (!clearPixels_) return;
    pixels = *clearPixels_;
    textureNeedsUpdate = true;
    UpdateTexture();
}

}  // namespace playhouse

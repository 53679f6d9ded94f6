/*
 * Writes the settings of each kind of brush into the fields that the painter and the steps read.
 * The setters first finish the stroke under way, since its step must keep the brush it began with.
 * A field that a setter does not assign keeps the value of the brush before, so the order of calls
 * can matter.
 */
#include "framework/paint/pendravel.h"

namespace playhouse {
namespace {

BrushImage ImageOf(const TextureRef& texture) {
    // The brush gets its own copy of the pixels, which later edits to the texture do not reach. No
    // texture gives a null image.
    return texture ? std::make_shared<const Pixels>(texture->pixels()) : nullptr;
}

}  // namespace

void Pendravel::SetBitmapBrush(const TextureRef& brushTexture, BrushProperties brushType, bool isAditiveBrush,
                               bool brushCanDrawOnBlack, Color brushColor, bool usesLockMasks,
                               bool useBrushAlpha, const TextureRef& brushPattern) {
    FinishStroke();
    ReadCurrentCustomBrush(brushTexture);
    ReadCurrentCustomPattern(brushPattern);
    brushMode = brushType;
    useAdditiveColors = isAditiveBrush;
    canDrawOnBlack = brushCanDrawOnBlack;
    paintColor = ToRgba(brushColor);
    // One flag sets three. `CreateAreaLockMask` then grows the area on the mask layer, with
    // `paintThreshold` as its tolerance, and does not count the paint colour as part of it.
    useLockArea = useMaskLayerOnly = useThreshold = usesLockMasks;
    useCustomBrushAlpha = useBrushAlpha;
    isLinePaint = false;
}

void Pendravel::SetVectorBrush(VectorBrush type, int sizeX, int sizeY, Color brushColor,
                               const TextureRef& pattern, bool isAditiveBrush, bool brushCanDrawOnBlack,
                               bool usesLockMasks, bool useBrushAlpha) {
    FinishStroke();
    ReadCurrentCustomPattern(pattern);
    vectorBrushType = type;
    // The presence of a pattern picks both modes. Without one, the last pattern's pixels remain
    // stored, but the mode is no longer `Pattern`.
    drawMode = pattern ? DrawMode::Pattern : DrawMode::Default;
    brushMode = pattern ? BrushProperties::Pattern : BrushProperties::Default;
    // A patterned brush ignores `brushColor`, and the earlier paint colour stays.
    if (!pattern) paintColor = ToRgba(brushColor);
    brushSize = customBrushHeight = sizeX;
    customBrushWidth = sizeY;
    useAdditiveColors = isAditiveBrush;
    canDrawOnBlack = brushCanDrawOnBlack;
    useLockArea = usesLockMasks;
    useCustomBrushAlpha = useBrushAlpha;
    isLinePaint = false;
}

void Pendravel::SetFloodFIllBrush(Color color, bool usesLockMasks) {
    FinishStroke();
    drawMode = DrawMode::FloodFill;
    paintColor = ToRgba(color);
    useLockArea = usesLockMasks;
    isLinePaint = false;
}

void Pendravel::SetLineBrush(int size, int edgeSize, Color color, const TextureRef& corePattern,
                             const TextureRef& edgePattern) {
    FinishStroke();
    ReadCurrentCustomPattern(corePattern);
    isLinePaint = true;
    // A null core pattern leaves the old pattern's pixels in place, so this flag has to tell
    // whether the line uses them. The edge pattern is replaced even by null.
    isPatternLine = corePattern != nullptr;
    lineEdgePattern = ImageOf(edgePattern);
    brushSize = size;
    lineEdgeSize = edgeSize;
    paintColor = ToRgba(color);
    useMaskImage = useAdditiveColors = useLockArea = false;
}

void Pendravel::ReadCurrentCustomBrush(const TextureRef& customBrush) {
    // No texture means the last brush image stays, together with its width and height.
    if (!customBrush) return;
    customBrushBytes = ImageOf(customBrush);
    customBrushWidth = customBrush->width();
    customBrushHeight = customBrush->height();
}

void Pendravel::ReadCurrentCustomPattern(const TextureRef& pattenTexture) {
    if (pattenTexture) patternBrushBytes = ImageOf(pattenTexture);
}

}  // namespace playhouse

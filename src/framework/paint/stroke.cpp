/*
 * Replays strokes point by point and chooses the tool that each point stamps with. StampOf picks a
 * function from the surface's draw mode, a StrokePoint carries it, and DrawPoint calls it before
 * drawing any line that leads to the point. Strokes with touch coordinates take the edged path,
 * where a wide dark edge goes down first and the core is painted over it. Tools, sizes and colours
 * other than the stored stamp are read from the surface while drawing, so the stroke's own brush
 * must be set on it beforehand.
 */
#include "framework/paint/stroke.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>

#include "framework/paint/bitmap_brushes_tools.h"
#include "framework/paint/flood_fill_tools.h"
#include "framework/paint/raster.h"
#include "framework/paint/vector_brushes_tools.h"

namespace playhouse {
namespace {

using namespace BitmapBrushesTools;
using namespace FloodFillTools;
using namespace VectorBrushesTools;

void Join(glm::ivec2 from, glm::ivec2 to, PaintSurface& surface) {
    const bool round = surface.vectorBrushType == VectorBrush::Circle;
    switch (surface.drawMode) {
        case DrawMode::Default: return (round ? DrawLine : DrawLineWithVectorBrush)(from, to, surface);
        case DrawMode::CustomBrush: return DrawLineWithBrush(from, to, surface);
        case DrawMode::Pattern: return DrawLineWithPattern(from, to, surface);
        case DrawMode::FloodFill: return;
    }
}

/// A piece of a line-paint stroke: from the finger's last point, or a dot where it came down.
struct Segment {
    // Without a previous point both ends are the same, which gives the dot.
    explicit Segment(const StrokePoint& point) : from(point.joinedFrom.value_or(point.at)), to(point.at) {}

    bool MayComeWithin(int distance, const Segment& other) const {
        // Compares bounding boxes, axis by axis; overlap gives a negative gap. Boxes spanning x 0
        // to 10 and 25 to 30 have a gap of 15, which is within 16 but not within 15. A slanting
        // line can be farther off than its box, which merely costs a needless redraw.
        const glm::ivec2 gap = glm::max(glm::min(from, to) - glm::max(other.from, other.to),
                                        glm::min(other.from, other.to) - glm::max(from, to));
        return gap.x < distance && gap.y < distance;
    }

    glm::ivec2 from, to;
};

const Pixels* PatternOrNone(const BrushImage& image) {
    return raster::IsUsable(image) ? image.get() : nullptr;
}

Rgba Darkened(Rgba colour) {
    // Halves drop the fraction, so 255 becomes 127. Alpha is kept.
    for (std::uint8_t* channel : {&colour.r, &colour.g, &colour.b}) *channel /= 2;
    return colour;
}

void DrawEdgedSegment(const Stroke& stroke, std::size_t index, PaintSurface& surface) {
    const LinePass core{surface.brushSize, surface.paintColor,
                        surface.isPatternLine ? PatternOrNone(surface.patternBrushBytes) : nullptr};
    const LinePass edge{core.radius + surface.lineEdgeSize, Darkened(core.colour),
                        PatternOrNone(surface.lineEdgePattern)};
    const Segment segment(stroke.drawCoordinates[index]);
    DrawLineBrush(segment.from, segment.to, edge, surface);

    // The new edge also fell on the core of this finger's line so far, which must stay on top.
    for (const TouchCoordinates& finger : stroke.touchCoordinates) {
        // The binary search needs ascending indices, which holds because AddTouchCoordinate
        // appends the newest point's index while the stroke grows.
        if (!std::ranges::binary_search(finger.indices, index)) continue;
        for (const std::size_t earlier : finger.indices) {
            const Segment part(stroke.drawCoordinates[earlier]);
            // Later points are left out because a replay already has the whole stroke in hand,
            // while live painting had only got this far. Without this test the two would differ.
            if (earlier <= index && part.MayComeWithin(core.radius + edge.radius, segment)) {
                DrawLineBrush(part.from, part.to, core, surface);
            }
        }
    }
}

}  // namespace

StampTool StampOf(const PaintSurface& surface, VectorBrush shape) {
    const bool round = shape == VectorBrush::Circle;
    switch (surface.drawMode) {
        case DrawMode::Default:
            if (surface.brushMode == BrushProperties::Pattern) return DrawPatternCircle;
            if (surface.brushMode == BrushProperties::Default) return round ? DrawCircle : DrawRectangle;
            return nullptr;
        case DrawMode::CustomBrush: return DrawCustomBrush2;
        case DrawMode::FloodFill:
            return surface.useSmartFloodFill ? FloodFillAutoMaskWithThreshold : FillBySettings;
        case DrawMode::Pattern: return round ? DrawPatternCircle : DrawPatternRectangle;
    }
    // Reached when the mode's value matches none of the cases.
    surface.log(fmt::format("PDV: Unknown drawing mode:{}", static_cast<int>(surface.drawMode)));
    return nullptr;
}

void Stroke::AddTouchCoordinate(int fingerId) {
    auto finger = std::ranges::find(touchCoordinates, fingerId, &TouchCoordinates::fingerId);
    if (finger == touchCoordinates.end()) finger = touchCoordinates.insert(finger, {fingerId});
    // The point must already be in drawCoordinates, as its index is taken from the end of the
    // list.
    finger->indices.push_back(drawCoordinates.size() - 1);
}

void Stroke::DrawPoint(std::size_t index, PaintSurface& surface) const {
    const StrokePoint& point = drawCoordinates.at(index);
    if (point.stamp) point.stamp(point.at.x, point.at.y, surface);
    // One finger's entry is enough to send every point of the stroke down the edged path.
    if (!touchCoordinates.empty()) {
        DrawEdgedSegment(*this, index, surface);
    } else if (point.joinedFrom) {
        Join(*point.joinedFrom, point.at, surface);
    }
}

void Stroke::Draw(PaintSurface& surface) const {
    for (std::size_t index = 0; index < drawCoordinates.size(); ++index) DrawPoint(index, surface);
}

}  // namespace playhouse

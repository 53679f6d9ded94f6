#pragma once

#include "framework/paint/stroke.h"
#include "platform/core/ref.h"

namespace playhouse {

class Object;

enum class StepType {
    StickerDeleted = -3,
    StickerMoved = -2,
    StickerCreated = -1,
    BitmapStroke = 0,
    VectorStroke = 1,
    Fill = 2,
    ImmediateStamp = 3,
    LineStroke = 4,
};

/// One thing that can be undone: a stroke or stamp with the brush it was made with, or a change to a sticker.
struct UStep : BrushSettings, Stroke {
    explicit UStep(StepType kind) : type(kind) {}

    StepType type;

    Ref<Object> sticker;  ///< With its pose before the change.
    glm::vec2 stickerLocalPos{};
    glm::vec2 stickerSizeDelta{};
    float stickerRotation = 0;

    bool IsSticker() const { return type < StepType::BitmapStroke; }

    void SetStepPropertiesFromEngine(const PaintSurface& engine) {
        static_cast<BrushSettings&>(*this) = engine;
    }
    void SetPropertiesFromStep(PaintSurface& engine) const { engine.brush() = *this; }
};

}  // namespace playhouse

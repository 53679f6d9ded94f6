#include "content/common/gizmo.h"

#include "content/common/motions.h"
#include "framework/sound/sound_managers.h"

namespace playhouse {
namespace {

/// In the order of their sheet.
enum class Handle { Scale, Delete, Check };

/// The radius of a decoration's collider, as a share of its side: the drawings leave a margin.
constexpr float kBodyRadius = 0.38f;

/// Less than a button's picture, which would leave little of a small decoration to take hold of.
constexpr Vec2 kButtonArea{90, 90};

Node CornerButton(Node frame, std::string name, Handle handle, Vec2 corner) {
    const Node button = frame.Button(std::move(name), {"common/gizmo/handles", static_cast<int>(handle)});
    button.Get<Image>().hitMargin = (kButtonArea - button->size()) / 2.f;
    // With the finger's reach, the collider covers the same area.
    return button.Anchor(corner.x, corner.y)
        .OnLayer(std::string(GameDecorationTransform::kLayer))
        .Trigger(BoxShape{kButtonArea - 2 * Decoration::kReach * kPixelsPerUnit});
}

template <typename Tool>
Tool& Gizmo(Node parent, float side) {
    const Node gizmo = parent.Group("DecorationTransform").Alpha(0);
    const Node frame = gizmo.Panel("BoxImage", "common/gizmo/frame", {side, side}, {40, 40});

    Tool& tool = gizmo.Add<Tool>();
    tool.BoxImage = frame;
    tool.ButtonScale = CornerButton(frame, "ButtonScale", Handle::Scale, {1, 0})
                           .On(Gesture::Down, tool, &Tool::ButtonScale_PointerDown)
                           .On(Gesture::Drag, tool, &Tool::ButtonScale_PointerDrag);
    tool.ButtonDelete =
        CornerButton(frame, "ButtonDelete", Handle::Delete, {0, 1}).OnClick(tool, &Tool::ButtonDeleteClicked);
    return tool;
}

/// Grows on screen only, so that the collider is whole from the first frame.
Clip Appear() {
    return Clip(kPopInSeconds)
        .Drive([](Object& decoration, float scale) { decoration.drawScale = scale; },
               {{0, 0}, {kPopInSeconds, 1, Ease::OutBack}});
}

}  // namespace

DecorationTransform& SlushyGizmo(Node parent) {
    DecorationTransform& tool = Gizmo<DecorationTransform>(parent, 220);
    tool.ButtonCheck = CornerButton(tool.BoxImage->object(), "ButtonCheck", Handle::Check, {1, 1})
                           .OnClick(tool, &DecorationTransform::ButtonCheckClicked)
                           .OnClick(PlayClick);
    return tool;
}

DecorationTransformFlower& CottonGizmo(Node parent) {
    return Gizmo<DecorationTransformFlower>(parent, 160);
}

Node DecorationBody(Node parent, std::string name, Sprite picture, float side) {
    const Node decoration = parent.Picture(std::move(name), std::move(picture))
                                .Fit(side, side)
                                .TakesHits()
                                .OnLayer(std::string(Decoration::kLayer))
                                .Trigger(CircleShape{side * kBodyRadius})
                                .Plays(Appear());
    decoration.Get<Collider>().friction = 0;

    RigidBody& body = decoration.Add<RigidBody>();
    body.kinematic = true;
    body.gravityScale = 0;
    body.fixedRotation = true;
    return decoration;
}

}  // namespace playhouse

/*
 * Works out sizes, places and turns from the pose fields and the parents above. Nothing is cached,
 * so a changed field counts at once, and each world query climbs to the root.
 */
#include "platform/scene/object.h"

namespace playhouse {
namespace {

/// -1 when a space is mirrored, so that turns within it go the other way round.
float Handedness(Vec2 scale) {
    return scale.x * scale.y < 0 ? -1 : 1;
}

}  // namespace

Vec2 Object::size() const {
    if (anchorMin == anchorMax || !parent_) return sizeDelta;
    // Under a parent 200 wide, anchors at 0.25 and 0.75 with a sizeDelta of -20 give 80.
    return parent_->size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Object::rect() const {
    const Vec2 whole = size();
    return {-pivot * whole, (Vec2{1} - pivot) * whole};
}

Vec2 Object::anchorPoint() const {
    if (!parent_) return Vec2{0};
    // The pivot picks the point between the anchors: 0 is anchorMin, 1 is anchorMax.
    const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return parent_->size() * (anchor - parent_->pivot);
}

Vec2 Object::localPosition() const {
    return anchorPoint() + anchoredPosition;
}

void Object::SetLocalPosition(Vec2 position) {
    anchoredPosition = position - anchorPoint();
}

Vec2 Object::position() const {
    return toWorld().origin;
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->toWorld().Inverse() * position : position);
}

float Object::worldRotation() const {
    return parent_ ? parent_->worldRotation() + rotation * Handedness(parent_->worldScale()) : rotation;
}

void Object::SetWorldRotation(float degrees) {
    // Undoes worldRotation: under a mirrored parent at 30 degrees, asking for 50 stores -20.
    rotation = parent_ ? (degrees - parent_->worldRotation()) * Handedness(parent_->worldScale()) : degrees;
}

Vec2 Object::worldScale() const {
    return parent_ ? parent_->worldScale() * scale : scale;
}

Affine Object::toParent() const {
    return Affine::Of(localPosition(), rotation, scale);
}

Affine Object::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

}  // namespace playhouse

#pragma once

#include <string>

#include "framework/widgets/decoration_transform.h"

namespace playhouse {

// The gizmos, each on an object named "DecorationTransform". A new decoration is 200 pixels across in the
// slushy game, and 140 in the cotton candy game.
DecorationTransform& SlushyGizmo(Node parent);
DecorationTransformFlower& CottonGizmo(Node parent);

/// A picture with a resting body and a round collider, which pops in.
Node DecorationBody(Node parent, std::string name, Sprite picture, float side);

/// What a template builds:  [](Object& holder) -> Object& { return Draggable(holder, "Sticker", star); }
template <typename Kind = Decoration>
Node Draggable(Node parent, std::string name, Sprite picture, float side = 200) {
    return DecorationBody(parent, std::move(name), std::move(picture), side).template With<Kind>();
}

}  // namespace playhouse

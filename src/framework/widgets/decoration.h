#pragma once

#include <string_view>

#include "platform/platform.h"

namespace playhouse {

class GameDecorationTransform;

/// A placed sticker or topping, which a finger drags while the gizmo is on it. It is pulled along as a rigid
/// body, so that walls can stop it; at rest it is a trigger, and in nobody's way.
class Decoration : public HitFilter {
public:
    static constexpr std::string_view kLayer = "Decoration";
    /// How near, in world units, a finger must come to a decoration or to one of the gizmo's buttons.
    static constexpr float kReach = 0.1f;

    Decoration();

    /// The gizmo, while this is the active decoration.
    Ref<GameDecorationTransform> decorationTransform;

    /// Puts it to rest.
    void DeactivateDecoration();
    /// A round collider grows and shrinks with it.
    void Resize(Vec2 size);

    /// Where decorations overlap, the drag goes to the one that the gizmo selects.
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

protected:
    void OnFrame() override;

    virtual void OnBeginDrag(const PointerEvent& event);
    /// The nearest place to which it may be pulled.
    virtual Vec2 Confine(Vec2 target) const { return target; }
    /// In each frame of a drag, and at its end.
    virtual void AfterMoving();

private:
    void OnDrag(const PointerEvent& event);
    void OnEndDrag();

    RigidBody& rigdbody() const { return *object().Get<RigidBody>(); }
    Collider& collider() const { return *object().Get<Collider>(); }

    Vec2 dragOffset{0};
    Vec2 destintaion{0};
    bool bMove = false;
};

/// The cotton candy game's, which stays below the top of the candy; a toy also stays near it.
class DecorationFlower : public Decoration {
public:
    /// The switch for all of them.
    static bool& bEnableDrag();

    bool isToy() const { return object().parent()->name == "ToysHolder"; }

protected:
    void OnBeginDrag(const PointerEvent& event) override;
    Vec2 Confine(Vec2 target) const override;
    void AfterMoving() override;
};

}  // namespace playhouse

/*
 * Carries a dish to the blender, pours it and brings it back, once for each dish. The pieces first
 * settle, then are fixed so that they travel with the dish. Drag watches for the snap point and
 * hands over to SnapToTarget, which frees the pieces, moves those that fall into the jar to
 * BlenderParent and reports at the end. A flag shared by the dishes keeps a second one from being
 * lifted meanwhile.
 */
#include "games/slushy/refill/dish_script.h"

#include "games/common/flights.h"
#include "games/slushy/refill/refill_scene.h"

namespace playhouse {
namespace {

constexpr float kTopLimit = 2.4f;
/// Below this height a piece is in the jar.
constexpr float kJarMouth = 0.5f;
/// The pieces settle in the dish for this long before they are fixed to it.
constexpr float kSettleSeconds = 0.3f;
constexpr float kSnapSeconds = 0.5f;
constexpr float kPourSeconds = 4;
constexpr float kRestSeconds = 0.5f;

struct Pouring {
    bool active = false;
};

}  // namespace

bool& DishScript::bAnimationActive() {
    return Shared<Pouring>().active;
}

DishScript::DishScript() {
    bounds.max.y = kTopLimit;
    Listens(Gesture::BeginDrag, &DishScript::BeginDrag);
    Listens(Gesture::Drag, &DishScript::Drag);
    Listens(Gesture::EndDrag, &DishScript::EndDrag);
}

void DishScript::OnCreate() {
    const Sprite look = bFruit ? fruitsSprites.at(RefillFlavor()) : iceSprites.at(SlushyData().selectedMold);
    for (const Ref<Collider>& piece : collidersDishContent) piece->object().Get<Image>()->sprite = look;
}

void DishScript::OnStart() {
    CallAfter("DisableColliders", kSettleSeconds, [this] { DisableColliders(); });
}

void DishScript::BeginDrag(const PointerEvent& event) {
    if (bAnimationActive() || bIskoriscen || movingBack()) return;
    Lift(event.pressPosition);
    StopSlushyHint();
}

void DishScript::Drag() {
    if (dragged() && Distance(TestPoint->position(), SnapPosition->position()) < testDistance)
        StartRoutine(SnapToTarget());
}

void DishScript::EndDrag() {
    if (LetGo()) StartRoutine(MoveBack());
}

Routine DishScript::SnapToTarget() {
    LetGo();
    // Set before the glide, so that no dish can be lifted while this one is on its way.
    bIskoriscen = bAnimationActive() = true;
    co_await Glide(object(), SnapPosition->position(), kSnapSeconds);

    animDish->Play(bFruit ? "DishFruit" : "DishIce");
    PlaySound(bFruit ? &SoundManager::InsertFruit : &SoundManager::InsertIce);
    EnableColliders();
    StopSlushyHint();
    // Checked throughout the pour, since the pieces drop past the mouth at different moments.
    co_await Over(kPourSeconds, [this](float) { ChangeParent(); });

    // Its way back leads past the jar, and must not sweep the pieces out again.
    colliderDish->SetEnabled(false);
    co_await MoveBack();
    // The other dish may be lifted from here on, half a second before these pieces are fixed.
    bAnimationActive() = false;
    co_await Seconds(kRestSeconds);
    DisableRigidbodys();
    SceneMessage("DishUsed", bFruit ? kFruitDish : kIceDish, Receiver::Required);
}

void DishScript::ChangeParent() {
    for (const Ref<Collider>& collider : collidersDishContent) {
        Object& piece = collider->object();
        // A piece left under the dish would be carried back with it.
        if (piece.position().y < kJarMouth && piece.parent() != BlenderParent)
            piece.SetParent(*BlenderParent);
    }
}

// Three states are used: solid and falling while pouring, neither while carried in the dish, and
// solid but not falling once at rest in the jar. The dish's own collider is on only while the
// pieces fall.
void DishScript::SetPhysics(bool solid, bool falling) {
    colliderDish->SetEnabled(falling);
    for (const Ref<Collider>& piece : collidersDishContent) {
        piece->SetEnabled(solid);
        piece->object().Get<RigidBody>()->kinematic = !falling;
    }
}

}  // namespace playhouse

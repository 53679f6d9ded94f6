/*
 * Keeps one object and its Box2D body in step with each other. BeforeStep rebuilds the body if the
 * object no longer matches it, and Drive hands over velocity, forces and any ride, the motion that
 * brings the body to where its object has been carried. AfterStep writes the outcome back, and
 * ShowAlongStep places the object partway along the last step for display. shown_ is the place
 * last recorded here, so a different one means that something else moved the object.
 */
#include "platform/physics/simulated_object.h"

#include <algorithm>

namespace playhouse {
namespace {

// World units or radians in one step. Less is a rounding error; more is a jump, which pushes nothing.
constexpr float kShortestRide = 0.0002f;
constexpr float kLongestRide = 1;
constexpr float kLeastMass = 0.0001f;
/// Without it a round piece would roll to and fro for ever.
constexpr float kSpinDamping = 0.5f;

Ref<RigidBody> RunningBody(const Object& object) {
    const Ref<RigidBody> body = object.Get<RigidBody>();
    return body && body->running() ? body : nullptr;
}

std::vector<const Collider*> SolidColliders(const Object& object) {
    std::vector<const Collider*> solid;
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->running() && !collider->trigger) solid.push_back(collider);
    }
    return solid;
}

/// Keeps the balance that the fixtures gave it.
void SetMass(b2Body& body, float mass) {
    b2MassData data;
    body.GetMassData(&data);
    // Inertia grows in proportion to mass: fixtures with mass 4 and inertia 2, set to mass 2, get
    // inertia 1.
    if (data.mass > 0) data.I *= mass / data.mass;
    if (body.IsFixedRotation()) data.I = 0;
    data.mass = mass;
    body.SetMassData(&data);
}

}  // namespace

SimulatedObject::~SimulatedObject() {
    // The body is owned here, so this must be destroyed while the Box2D world still exists.
    if (body_) world_.DestroyBody(body_);
}

bool SimulatedObject::takesPart() const {
    // A rigid body takes part even without colliders, since it can still move; an object with
    // nothing but triggers does not.
    return object_ && object_->toWorld().determinant() != 0 &&
           (RunningBody(*object_) || !SolidColliders(*object_).empty());
}

void SimulatedObject::BeforeStep() {
    // Undoes the smoothing first, or the step would start from a place partway along the last one.
    // An object moved by something else is left where it is.
    ShowAlongStep(1);
    rigid_ = RunningBody(*object_);
    Recipe recipe = CurrentRecipe();
    // A body that has turned kinematic is stopped, unless its velocity differs from the one last
    // reported: then it was set since, and is kept.
    if (rigid_ && recipe_.dynamic && !recipe.dynamic && rigid_->velocity == reportedVelocity_)
        rigid_->Sleep();

    // Moving the object itself rebuilds its body there, so nothing is pushed on the way. An
    // ancestor's movement leaves place() as it was and becomes a ride. Without a rigid body, any
    // short move becomes a ride and pushes.
    const bool putElsewhere = rigid_ && place() != shown_;
    const bool stillValid = body_ && !putElsewhere && recipe.Resembles(recipe_);
    const std::optional<Motion> ride = stillValid ? MotionToObject() : std::nullopt;
    if (!ride) Rebuild(std::move(recipe));
    ride_ = ride.value_or(Motion{});
    stepStart_ = stepEnd_ = shown_ = place();
    Drive();
}

void SimulatedObject::Drive() {
    Motion motion = ride_;
    if (rigid_) {
        motion.linear += rigid_->velocity;
        if (!rigid_->fixedRotation) motion.angular += Radians(rigid_->angularVelocity);
        body_->SetGravityScale(rigid_->gravityScale);
        body_->SetLinearDamping(rigid_->damping);

        const auto& [force, awake] = rigid_->orders_;
        // Comes before force and velocity, both of which can wake the body, so one that is put to
        // sleep and then given a velocity still moves.
        if (awake) body_->SetAwake(*awake);
        if (force != Vec2{0}) body_->ApplyForceToCenter(ToBox2D(force), true);
    }
    // Setting a velocity wakes a body, so one that is only settling is left alone.
    if (motion.linear != FromBox2D(body_->GetLinearVelocity()))
        body_->SetLinearVelocity(ToBox2D(motion.linear));
    // The angular velocity has been to degrees and back, so it is compared with a tolerance; an
    // exact test would keep waking the body.
    if (std::abs(motion.angular - body_->GetAngularVelocity()) > kShortestRide) {
        body_->SetAngularVelocity(motion.angular);
    }
}

void SimulatedObject::AfterStep() {
    if (!rigid_) return;
    if (recipe_.dynamic) {
        // Takes out the ride that Drive put in. With a ride of 2 and a velocity of 3 the body sets
        // off at 5; if it ends the step at 4, its own velocity is 2.
        rigid_->velocity = reportedVelocity_ = FromBox2D(body_->GetLinearVelocity()) - ride_.linear;
        rigid_->angularVelocity = Degrees(body_->GetAngularVelocity() - ride_.angular);
    }
    // Small differences are not written, which spares a resting object from rounding drift. A gap
    // too long for a ride yields no motion, which also differs from Motion{}, so it is written.
    if ((recipe_.dynamic || rigid_->moving()) && MotionToObject() != Motion{}) {
        object_->SetPosition(FromBox2D(body_->GetPosition()));
        if (!recipe_.fixedRotation) object_->SetWorldRotation(Degrees(body_->GetAngle()));
        // Recorded again, or the next step would take this move for someone else's and rebuild the
        // body.
        stepEnd_ = shown_ = place();
    }
}

void SimulatedObject::ShowAlongStep(float fraction) {
    // kinematic equals recipe_.dynamic only when it was switched after the body was built.
    if (!rigid_ || !rigid_->moving() || rigid_->kinematic == recipe_.dynamic || place() != shown_) return;
    // Takes the short way round: from 350 to 10 the turn is 20, so halfway the rotation is 0.
    const float turn = std::remainder(stepEnd_.rotation - stepStart_.rotation, 360.f);
    object_->anchoredPosition = Lerp(stepStart_.position, stepEnd_.position, fraction);
    object_->rotation = stepEnd_.rotation - turn * (1 - fraction);
    shown_ = place();
}

std::optional<SimulatedObject::Motion> SimulatedObject::MotionToObject() const {
    const Affine goal = Affine::Of(object_->position(), object_->worldRotation(), Vec2{1});
    // Measured at the centre of mass, because that is the point whose speed Box2D's linear
    // velocity gives.
    const Vec2 shift = goal * FromBox2D(body_->GetLocalCenter()) - FromBox2D(body_->GetWorldCenter());
    const float turn = std::remainder(Radians(object_->worldRotation()) - body_->GetAngle(), Radians(360));

    const float size = std::max(Length(shift), std::abs(turn));
    if (size > kLongestRide) return {};
    // The gap divided by the step's length is the speed that closes it in one step.
    return size < kShortestRide ? Motion{} : Motion{shift / kPhysicsStep, turn / kPhysicsStep};
}

SimulatedObject::Recipe SimulatedObject::CurrentRecipe() const {
    Recipe recipe;
    if (rigid_) recipe = {!rigid_->kinematic, rigid_->fixedRotation, std::max(rigid_->mass, kLeastMass)};

    // Box2D knows no scale or mirror, so those are worked into the shapes.
    const Affine toWorld = object_->toWorld();
    // Taking out the body's position and rotation leaves the scale: an object turned by 30 and
    // scaled by 2 gives a plain scaling by 2.
    const Affine toBody = Affine::Of(toWorld.origin, object_->worldRotation(), Vec2{1}).Inverse() * toWorld;
    for (const Collider* collider : SolidColliders(*object_)) {
        recipe.solids.push_back({Figure::Of(*collider, toBody), collider->friction, collider->bounce});
    }
    return recipe;
}

bool SimulatedObject::Recipe::Resembles(const Recipe& other) const {
    return dynamic == other.dynamic && fixedRotation == other.fixedRotation && mass == other.mass &&
           std::ranges::equal(solids, other.solids, &Solid::Resembles);
}

void SimulatedObject::Rebuild(Recipe recipe) {
    // The old velocity is lost with the body; Drive, which follows, sets it anew.
    if (body_) world_.DestroyBody(body_);
    recipe_ = std::move(recipe);

    b2BodyDef definition;
    definition.type = recipe_.dynamic ? b2_dynamicBody : b2_kinematicBody;
    definition.position = ToBox2D(object_->position());
    definition.angle = Radians(object_->worldRotation());
    definition.fixedRotation = recipe_.fixedRotation;
    definition.angularDamping = kSpinDamping;
    body_ = world_.CreateBody(&definition);
    for (const Solid& solid : recipe_.solids) AddFixtures(*body_, solid);
    // Has to follow the fixtures, since Box2D works the mass out again from density whenever one
    // is added.
    if (recipe_.dynamic) SetMass(*body_, recipe_.mass);
}

}  // namespace playhouse

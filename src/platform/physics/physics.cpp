/*
 * Answers queries about colliders and ray targets, and runs the physics steps. Queries work from
 * the objects' present transforms instead of the simulated bodies, so a moved object is found in
 * its new place before the next step. Step moves the bodies first and reports overlaps after, so
 * listeners see the places that the step led to.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/figure.h"
#include "platform/physics/simulation.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace playhouse {
namespace {

bool IsOn(std::string_view layer, const Object& object) {
    return layer.empty() || object.layer == layer;
}

/// Greater for what is nearer to the player: less deep, or else drawn later.
std::pair<float, std::vector<int>> Nearness(Object& object) {
    float depth = 0;
    std::vector<int> drawOrder;
    for (Ref<Object> each = object; each; each = each->parent()) {
        // Depths add up along the ancestors, so moving a parent deeper moves its children with it.
        depth += each->depth;
        drawOrder.push_back(each->siblingIndex());
        // Only the root's canvas counts; without one the order is 0.
        if (each->parent()) continue;
        const Ref<Canvas> canvas = each->Get<Canvas>();
        drawOrder.push_back(canvas ? canvas->order : 0);
    }
    // Gathered from the object up but compared from the root down. A child's {0, 2, 1} beats its
    // parent's {0, 2}, since a longer list beats its own beginning, and loses to a later sibling's
    // {0, 2, 3}.
    std::ranges::reverse(drawOrder);
    return {-depth, std::move(drawOrder)};
}

void SortNearestFirst(std::vector<Ref<Collider>>& colliders) {
    // Stable, so colliders of equal nearness, such as two on one object, keep the order in which
    // they began running.
    std::ranges::stable_sort(colliders, std::greater{},
                             [](const auto& each) { return Nearness(each->object()); });
}

std::vector<Ref<Collider>> Overlapping(const std::vector<Ref<Collider>>& colliders, const Figure& figure,
                                       std::string_view layer) {
    std::vector<Ref<Collider>> found;
    for (const Ref<Collider>& each : colliders) {
        if (IsOn(layer, each->object()) && Figure::InWorld(*each).Overlaps(figure)) found.push_back(each);
    }
    SortNearestFirst(found);
    return found;
}

std::optional<Vec2> TextureCoordinates(const Object& object, Vec2 worldPoint) {
    const Affine toWorld = object.toWorld();
    const Rect rect = object.rect();
    const Vec2 point = toWorld.Inverse() * worldPoint;
    // An object or rectangle without area cannot be hit, and would divide by zero below.
    if (toWorld.determinant() * rect.size().x * rect.size().y == 0 || !rect.Contains(point)) return {};
    // In a rectangle from -50 to 50, a point at 25 gives 0.75.
    return (point - rect.min) / rect.size();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

std::vector<Ref<Collider>> PhysicsWorld::OverlapPoint(Vec2 point, std::string_view layer) const {
    // A circle without radius is a point, and one that lies exactly on an outline still counts as
    // overlapping.
    return OverlapCircle(point, 0, layer);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCircle(Vec2 centre, float radius,
                                                       std::string_view layer) const {
    return Overlapping(colliders_, Figure{{centre}, radius}, layer);
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec2 screenPoint, std::string_view layer) const {
    const Vec2 point = ScreenToWorld(screenPoint);
    std::optional<RayHit> first;
    for (const Ref<RayTarget>& target : rayTargets_) {
        Object& object = target->object();
        if (!IsOn(layer, object)) continue;
        const std::optional<Vec2> uv = TextureCoordinates(object, point);
        // Nearness walks up the tree, so it is worked out only for targets that are hit. Between
        // equals the earlier target stays.
        if (uv && (!first || Nearness(object) > Nearness(first->target->object()))) first = {target, *uv};
    }
    return first;
}

void PhysicsWorld::Step() {
    simulation_->Step(bodies_, colliders_);
    ReportOverlaps();
}

void PhysicsWorld::Smooth(float fraction) {
    simulation_->Smooth(fraction);
}

void PhysicsWorld::ReportOverlaps() const {
    // All are found before any is told, because the listeners may switch colliders on and off.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> overlaps;
    for (const Ref<Collider>& sensor : colliders_) {
        if (!sensor->senses) continue;
        for (const Ref<Collider>& other : Overlapping(colliders_, Figure::InWorld(*sensor), "")) {
            // The search finds the sensor itself and its object's other colliders as well, which
            // are dropped here. Two sensors that overlap make two pairs, one for each side.
            if (&other->object() != &sensor->object()) overlaps.emplace_back(sensor, other);
        }
    }
    for (const auto& [sensor, other] : overlaps) {
        // Checked just before each report, since an earlier listener may have removed or switched
        // off either collider.
        if (sensor && other && sensor->running() && other->running()) {
            Objects().AnnounceOverlap(sensor->object(), other->object());
        }
    }
}

}  // namespace playhouse

/*
 * Places colliders and bodies on a canvas, then asks the physics service what lies where, or runs
 * frames and looks where a ball has ended up. Tests think in canvas pixels while physics works in
 * units, so the helpers convert with kPixelsPerUnit both ways. Expected places follow from the
 * shapes: a ball of radius 20 comes to rest 20 above a floor.
 */
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Concave, and drawn clockwise. The floor is at y = 0.
const PolygonShape kBowl{
    {{-150, 150}, {-120, 150}, {-120, 0}, {120, 0}, {120, 150}, {150, 150}, {150, -30}, {-150, -30}}};

struct OverlapListener : Component {
    // Adds a name at every call, so the list also tells how often an overlap was reported.
    void OnOverlap(Object& other) override { names.push_back(other.name); }

    std::vector<std::string> names;
};

class PhysicsTest : public EngineTest {
protected:
    void AddBall(Node parent, Vec2 place) {
        body = parent.Group("Ball").At(place).Solid(CircleShape{20}).With<RigidBody>();
    }
    Object& ball() const { return body->object(); }
    Vec2 ballPlace() const { return ball().position() * kPixelsPerUnit; }

    // A radius of zero asks about a single point. The names keep the order in which the query
    // lists its hits.
    static std::vector<std::string> NamesAt(Vec2 place, float radius = 0, std::string_view layer = "") {
        std::vector<std::string> names;
        for (const auto& each :
             Physics().OverlapCircle(place / kPixelsPerUnit, radius / kPixelsPerUnit, layer)) {
            names.push_back(each->object().name);
        }
        return names;
    }

    Ref<RigidBody> body;
};

TEST_F(PhysicsTest, QueriesSeeShapesAsTheyAreNow) {
    Show([](Node canvas) {
        canvas.Group("Bowl").At(0, 300).Solid(kBowl);
        canvas.Group("Fence").At(0, -300).Solid(EdgeShape{{{-50, -50}, {50, -50}, {0, 50}}, true});
        canvas.Group("Arm").Group("Hand").Size(40, 40).At(100, 0).Trigger();
    });
    // Relative to the bowl this is (135, 100), inside the wall that runs from 120 to 150.
    EXPECT_THAT(NamesAt({135, 400}), ElementsAre("Bowl"));
    // From 100 above the floor, a radius of 90 touches neither the floor nor the walls 120 away;
    // 110 reaches the floor. The hollow itself is not solid.
    EXPECT_THAT(NamesAt({0, 400}, 90), IsEmpty());
    EXPECT_THAT(NamesAt({0, 400}, 110), ElementsAre("Bowl"));
    // An edge shape is only its outline, so the middle of the closed fence is empty.
    EXPECT_THAT(NamesAt({0, -300}), IsEmpty());

    // No step or frame runs between these changes and the queries. The hand's centre goes from 100
    // to -200 and its width doubles, so it now spans -240 to -160 across and -50 to 50 upwards,
    // which takes in (-235, 45).
    Find("Arm")->scale = {-2, 1};
    Find("Hand")->sizeDelta.y = 100;
    EXPECT_THAT(NamesAt({100, 0}), IsEmpty());
    EXPECT_THAT(NamesAt({-235, 45}), ElementsAre("Hand"));
    Find("Arm")->SetActive(false);
    EXPECT_THAT(NamesAt({-235, 45}), IsEmpty());
}

TEST_F(PhysicsTest, QueriesKeepToTheirLayerAndListTheNearestFirst) {
    Show([](Node canvas) {
        for (const char* name : {"A", "B", "C"}) {
            canvas.Group(name).Size(200, 100).Pivot(0, 0).OnLayer("Toys").Trigger().With<RayTarget>();
        }
        canvas.Group("Lid").Size(400, 400).Trigger().With<RayTarget>();
    });
    Find("A")->depth = -1;
    // The lower depth puts A first. The others share a depth, and among them the one added last
    // comes first.
    EXPECT_THAT(NamesAt({50, 75}), ElementsAre("A", "Lid", "C", "B"));
    EXPECT_THAT(NamesAt({50, 75}, 0, "Toys"), ElementsAre("A", "C", "B"));

    Find("A")->depth = 0;
    const auto hit = Physics().Raycast(kScreenSize / 2.f + Vec2(50, 75), "Toys");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->target->object().name, "C");
    // The corner pivot puts the toy's origin at the screen's centre, so the hit lies 50 / 200
    // across and 75 / 100 up.
    EXPECT_LT(Distance(hit->uv, {0.25f, 0.75f}), 0.001);
    EXPECT_FALSE(Physics().Raycast(kScreenSize / 2.f - 1.f, "Toys"));
}

TEST_F(PhysicsTest, ASensorHearsOfTheZoneThatIsTurnedUnderItInEachStep) {
    Show([](Node canvas) {
        Node wheel = canvas.Group("Wheel");
        wheel.Group("Top").Trigger(PolygonShape{{{0, 0}, {200, 300}, {-200, 300}}});
        wheel.Group("Right").Trigger(PolygonShape{{{0, 0}, {300, 200}, {300, -200}}});
        canvas.Group("Pointer")
            .At(0, 250)
            .Size(4, 4)
            .Trigger()
            .With<OverlapListener>()
            .Get<Collider>()
            .senses = true;
    });
    std::vector<std::string>& names = Find<OverlapListener>()->names;
    // Steps are taken directly, without frames, so each one has to pick up the wheel's new turn by
    // itself. Top is heard once, then Right in both later steps.
    Physics().Step();
    Find("Wheel")->rotation = 90;
    Physics().Step(), Physics().Step();
    EXPECT_THAT(names, ElementsAre("Top", "Right", "Right"));
}

TEST_F(PhysicsTest, ABodyDraggedHardAgainstAnEdgeStaysInsideUntilItIsATrigger) {
    Show([&](Node canvas) {
        canvas.Group("Fence").Solid(EdgeShape{{{-200, -200}, {200, -200}, {200, 200}, {-200, 200}}, true});
        AddBall(canvas, {0, 0});
        body->gravityScale = 0;
        body->fixedRotation = true;
    });
    const auto pull = [&](Vec2 velocity) {
        // The velocity is set again before every frame, so whatever the fence takes from it is
        // pushed back.
        for (int i = 0; i < 40; ++i) body->velocity = velocity, Frames(1);
    };
    pull({30, 0});
    // The fence stands at 200 and the ball's radius is 20. At double size, mirrored, the radius is
    // 40 and the corner holds it at -160.
    EXPECT_NEAR(ballPlace().x, 180, 3);
    ball().scale = Vec2{-2, 2};
    pull({-30, -30});
    EXPECT_LT(Distance(ballPlace(), {-160, -160}), 4);

    ball().Get<Collider>()->trigger = true;
    pull({-10, 0});
    EXPECT_LT(ballPlace().x, -400);
}

TEST_F(PhysicsTest, APieceRidesInADishFallsOutOfItAndIsKickedAboutInAJug) {
    Show([&](Node canvas) {
        AddBall(canvas.Group("Dish").At(-200, 300).Solid(kBowl), {0, 60});
        canvas.Group("Jug").At(-60, -300).Scale(-3, 2).Solid(kBowl);
    });
    Object &dish = *Find("Dish"), &jug = *Find("Jug");
    const auto slide = [&](Vec2 step) {
        // Moves the dish itself by (100, 60) in all. The ball has to keep its place in the dish
        // both as a kinematic and as a simulated body.
        for (int i = 0; i < 20; ++i) dish.anchoredPosition += step, Frames(1);
    };
    Pass(2);
    EXPECT_NEAR(ballPlace().y, 320, 3);
    for (const bool kinematic : {true, false}) {
        body->kinematic = kinematic;
        slide({5, 3}), Pass(0.2f);
        EXPECT_LT(Distance(ball().localPosition(), {0, 20}), 4) << kinematic;
    }

    // Tips the dish by 120 degrees, then waits for the ball to drop out; the limit on the time
    // ends the wait if it never does.
    for (int i = 0; i < 60; ++i) dish.rotation += 2, Frames(1);
    while (ballPlace().y > 0 && Time().elapsed() < 10) Frames(1);
    // The ball is still the dish's child, so it gets a new parent before the dish is destroyed.
    ball().SetParent(*jug.parent());
    dish.DestroyNow();
    Pass(3);
    // The jug is mirrored and stretched, but its floor stays at its own height: -300 + 20 = -280.
    EXPECT_NEAR(ballPlace().y, -280, 3);

    body->AddForce({0, 300});
    Pass(0.6f);
    // Starting at 6 units a second, the ball climbs 36 / 19.62, about 1.83 units, and is at the
    // top after 6 / 9.81, about 0.61 seconds. That is why the wait is 0.6.
    EXPECT_NEAR(ballPlace().y, -280 + 6 * 6 / (2 * 9.81) * kPixelsPerUnit, 15);
}

TEST_F(PhysicsTest, AWallPushesASleepingBodyAndLetsItFallWhenSwitchedOff) {
    Show([&](Node canvas) {
        canvas.Group("Floor").Size(400, 20).At(0, -30).Solid();
        AddBall(canvas, {0, 0});
    });
    // Gives the ball time to come to rest, so that the rising floor has to wake it. Fifty moves of
    // 2 lift both by 100.
    Pass(2);
    for (int i = 0; i < 50; ++i) Find("Floor")->anchoredPosition.y += 2, Frames(1);
    Pass(2);
    EXPECT_NEAR(ballPlace().y, 100, 3);
    Find<Collider>("Floor")->SetEnabled(false);
    Pass(1);
    EXPECT_LT(ballPlace().y, -300);
}

TEST_F(PhysicsTest, ABodyGlidesEvenlyGoesWhereItIsPutAndStopsWhereItIsSeen) {
    Show([&](Node canvas) { AddBall(canvas, {0, 0}); });
    body->gravityScale = 0;
    body->velocity = {3, 0};
    Frames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = ballPlace().x;
        Frames(1);
        // Each single frame must show the same advance, not just the average over several.
        EXPECT_NEAR(ballPlace().x - before, 3 * kPixelsPerUnit * kFrameSeconds, 0.05);
    }

    ball().anchoredPosition = {0, 100};
    Frames(5);
    EXPECT_NEAR(ballPlace().y, 100, 0.01);

    const Vec2 seen = ballPlace();
    body->kinematic = true;
    Pass(1);
    // Compared exactly: on turning kinematic the ball may not shift even by a fraction of a step.
    EXPECT_EQ(ballPlace(), seen);
}

}  // namespace
}  // namespace playhouse

#pragma once

#include "platform/platform.h"

namespace playhouse::level_game {

/// Works out how much of the world "map" and "game" should show on a screen of this shape.
class CameraSize : public Component {
public:
    float orthographicSize = 5;  ///< Half the view's height, in world units.

    /// `shape` is the screen's height over its width. Nothing: the size stays.
    static std::optional<float> SizeFor(std::string_view scene, float shape);

protected:
    void OnStart() override;
};

/// The first one lasts for the whole run.
class LevelCounter : public Component {
public:
    static Ref<LevelCounter>& THIS() { return InstanceOf<LevelCounter>(); }

protected:
    void OnCreate() override;
};

/// The screen that the balls were sized for.
struct BallScale : Component {
    float width = 765;
    float height = 1360;
};

// These only mark their objects.
struct Greetings : Component {};
struct PriceLocalisation : Component {};
struct SelectLevels : Component {};
struct Slot : Component {};
struct MoveUp : Component {};
struct disableOnStart : Component {};
struct LeadboardObject : Component {};

}  // namespace playhouse::level_game

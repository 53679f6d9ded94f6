#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Answers the events of its object's animations by passing them on: to the scene's controller, to a parent,
/// to the transition or to the sound manager.
class GameAnimationEvents : public Component {
protected:
    GameAnimationEvents();

    void Relay(std::string event, std::function<void()> action);
    /// The argument goes along.
    void RelayToScene(std::string event, std::string message, Receiver receiver = Receiver::Required);
};

/// The slushy game's.
struct AnimationEvents : GameAnimationEvents {
    AnimationEvents();
};

/// The chips game's.
struct AnimationEvents_to : GameAnimationEvents {
    AnimationEvents_to();
};

/// The cotton candy game's.
struct AnimationEventsFlower : GameAnimationEvents {
    AnimationEventsFlower();
};

/// The nail game's: the event "LoadScene" loads `sceneToLoad()`.
struct FigerAnimEvents : GameAnimationEvents {
    FigerAnimEvents();

    static std::string& sceneToLoad();
};

}  // namespace playhouse

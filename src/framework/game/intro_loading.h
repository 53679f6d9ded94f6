/*
 * Loads a game's splash scene on request; the derived types differ only in the scene name they
 * hand to the base.
 */
#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Lets a button or an animation start a game.
class GameIntroLoading : public Component {
public:
    void LoadSpashScreen() { Scenes().Load(splash_); }

protected:
    explicit GameIntroLoading(std::string_view splash) : splash_(splash) {}

private:
    // A view, not a copy: the characters must outlive the component, as the string literals passed
    // below do.
    std::string_view splash_;
};

// clang-format off
struct IntroLoading : GameIntroLoading { IntroLoading() : GameIntroLoading("Splash") {} };
struct IntroLoading_to : GameIntroLoading { IntroLoading_to() : GameIntroLoading("Splash_to") {} };
struct IntroLoadingFlower : GameIntroLoading { IntroLoadingFlower() : GameIntroLoading("SplashFlower") {} };
struct FingerIntroLoading : GameIntroLoading { FingerIntroLoading() : GameIntroLoading("FingerSplash") {} };
using IntroLoading_Girl = IntroLoading;
// clang-format on

}  // namespace playhouse

#include "content/common/motions.h"
#include "content/hub/parts/parts.h"
#include "framework/game/intro_loading.h"

namespace playhouse::hub {
namespace {

/// Less than the picture, whose margins overlap its neighbours'.
constexpr Vec2 kTouchSize{266, 272};

Node GameButton(const Hub& hub, int game, const Arrangement& arrangement) {
    const Node button = hub.canvas["Play"].TouchArea(fmt::format("Play{}", game + 1), kTouchSize);
    button.At(arrangement.places[game]).Scale(arrangement.scale);
    // The hub's sounds end with the hub, so a click that waited for the release would be cut off.
    button.On(Gesture::Down, hub.buttons, &AnimationManager::PlaySoundButton);
    button.Picture("Picture", {"hub/game_buttons", game})
        .Animate()
        .State("Appear", Clip().With(PopIn(), 0.07f * game))
        .Then("Idle")
        .State("Idle", arrangement.idle(game));
    return button;
}

/// Takes the taps of the whole button, and asks for the rating that opens it.
void Lock(const Hub& hub, Node button) {
    const Node lock = button.TouchArea("lock", kTouchSize).Hidden();
    lock.Picture("Padlock", "common/padlock").At(80, -85).Scale(0.7f).Plays(Sway(7, 1.8f));
    lock.OnClick(PlayHubClick).OnClick(hub.app, &InitScript::CallComment, CommentOrder::ThirdGame);
    hub.offers.lock = lock;
}

}  // namespace

void GameButtons(const Hub& hub, const Arrangement& arrangement) {
    const Node play = hub.canvas.Group("Play");
    GameButton(hub, 0, arrangement).OnClick(hub.buttons, &AnimationManager::GoToMap1);
    GameButton(hub, 1, arrangement).OnClick(hub.buttons, &AnimationManager::GoToMap2);
    GameButton(hub, 2, arrangement).OnClick(hub.buttons, &AnimationManager::GoToMap3);
    GameButton(hub, 3, arrangement).OnClick(hub.buttons, &AnimationManager::GoToMap4);
    GameButton(hub, 4, arrangement).OnClick(play.Add<IntroLoading_to>(), &IntroLoading_to::LoadSpashScreen);
    Lock(hub, play["Play3"]);
}

}  // namespace playhouse::hub

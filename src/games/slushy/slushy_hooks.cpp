/*
 * Fills the shell's table of hooks: one prepares the stored lists, and the others tie each slushy
 * video order to the unlock method of an object looked up in the scene.
 */
#include "games/slushy/slushy_hooks.h"

#include "games/slushy/cup_decoration_scene.h"
#include "games/slushy/select_decoration_menu.h"
#include "games/slushy/slushy_flavors_slider.h"

namespace playhouse {
namespace {

/// The answer to a video may come when its scene is gone.
template <typename Owner>
GameHooks::VideoEffect Calling(void (Owner::*unlock)()) {
    // The owner is looked up when the video is answered, not captured here. True means only that
    // it was found, even if its unlock method had nothing waiting.
    return [unlock](Object&) {
        const Ref<Owner> owner = Find<Owner>();
        if (owner) std::invoke(unlock, *owner);
        return static_cast<bool>(owner);
    };
}

}  // namespace

void AddSlushyHooks() {
    GameHooks& hooks = Shared<GameHooks>();
    hooks.initGameData = [] { SlushyData().Inits(); };
    hooks.videoEffects[VideoOrder::CupPattern] = Calling(&CupDecorationScene::UnlockPattern);
    hooks.videoEffects[VideoOrder::CupSticker] = Calling(&CupDecorationScene::UnlockSticker);
    hooks.videoEffects[VideoOrder::CandyTopping] = Calling(&SelectDecorationMenu::UnlockCandy);
    hooks.videoEffects[VideoOrder::FruitTopping] = Calling(&SelectDecorationMenu::UnlockFruit);
    hooks.videoEffects[VideoOrder::Flavor] = Calling(&SlushyFlavorsSlider::UnlockFlavor);
}

}  // namespace playhouse

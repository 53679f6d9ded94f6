/*
 * Builds the round buttons, the sound switch and the gem counter that scenes share. The buttons
 * take their picture from one sheet through IconSprite and their touch area from RoundButton.
 */
#include "content/common/buttons.h"

#include "content/common/motions.h"
#include "content/common/palette.h"
#include "shell/state/wallet.h"

namespace playhouse {

// The enum's value is the cell's index, so Icon::Next is cell 1. An icon inserted midway shifts
// all that follow.
Sprite IconSprite(Icon icon) {
    return {"common/buttons", static_cast<int>(icon)};
}

// Whatever the cell's size, the touch area comes out 130 square: a cell of 150 would get a margin
// of -10 on each side.
Node RoundButton(Node parent, std::string name, Icon icon) {
    const Node button = parent.Button(std::move(name), IconSprite(icon));
    // The cell has room for a shadow, which must not take a neighbour's taps.
    button.Get<Image>().hitMargin = (Vec2{130} - button->size()) / 2.f;
    return button;
}

Node HomeButton(Node parent) {
    return RoundButton(parent, "ButtonHome", Icon::Home).At(kTopLeft);
}

Node NextButton(Node parent) {
    const Node next = RoundButton(parent, "ButtonNext", Icon::Next).At(kTopRight);
    next.Animate().State("Appear", PopIn()).Then("Beckon").State("Beckon", Pulse(0.06f));
    return next;
}

Node SoundSwitch(Node parent, SoundButton& icons) {
    const Node button = parent.TouchArea("ButtonSound", {130, 130});
    icons.SoundOn = button.Picture("SoundOn", IconSprite(Icon::SoundOn));
    icons.SoundOff = button.Picture("SoundOff", IconSprite(Icon::SoundOff)).Undrawn();
    return button;
}

Node GemCounter(Node parent) {
    const Node counter = parent.Picture("GameCoins", "common/gem_counter").At(0, 620);
    counter.Label("Text", "0", 52, kPlum).At(36, 0).Size(150, 70).With<GemsLabel>();
    return counter;
}

}  // namespace playhouse

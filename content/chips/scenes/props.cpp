/*
 * Holds the furnishings that the chips scenes share: drag limits, things to grab, potato faces,
 * the basket and the pieces of an ending. The functions add nodes under a given parent and return
 * the one to place or extend, or a callback to attach. Effects and faces are set up once while the
 * scene is built, and afterwards run from callbacks or each frame.
 */
#include "content/chips/scenes/props.h"

#include "framework/sound/sound_managers.h"

namespace playhouse::chips {

Rect DragBounds(float top) {
    // The pixel corners are divided into world units, the measure in which dragging is limited.
    return {Vec2{-350, -620} / kPixelsPerUnit, Vec2{350, top} / kPixelsPerUnit};
}

Node Grabbable(Node parent, std::string name, Sprite sprite, Vec2 reach, Clip idle) {
    const Node thing = parent.TouchArea(std::move(name), reach);
    WobblesWhenTouched(thing, thing.Picture("Picture", sprite), std::move(idle));
    return thing;
}

std::function<void()> Sparkling(Node at, float speed) {
    // The star emitter is created now and captured, so each later call reuses it and adds no new
    // node.
    return [burst = Bursting(at.Particles("Stars", StarBurst(speed)))] {
        burst();
        PlayEffect("common/sparkle");
    };
}

void Face(Node potato, std::function<PotatoMood()> mood) {
    using enum PotatoMood;
    const Node face = potato.Picture("Face", {"chips/potato/faces", static_cast<int>(kSmile)}).At(0, -8);
    face.EachFrame([&image = face.Get<Image>(), mood] {
        const bool blinking = std::fmod(Time().elapsed(), 3.1) < 0.14;
        // `mood` may be called twice in a frame, so it should be cheap and have no side effects. A
        // blink lasts 0.14 of every 3.1 seconds, and as the clock is shared, smiling faces blink
        // together.
        image.sprite = {"chips/potato/faces",
                        static_cast<int>(mood() == kSmile && blinking ? kSleepy : mood())};
    });
}

Node Rosette(Node parent, float delay) {
    // The sprite's disc lies above its middle, over the ribbons.
    constexpr Vec2 kDisc{0, 49};
    const Node rosette = parent.Group("Rosette");
    const Node pop = rosette.Group("Pop");
    // The pulse gets 1.9 as its base as well, so that it beats around the size set here.
    pop.Picture("Glow", "common/glow").Scale(1.9f).Alpha(0.7f).Plays(Pulse(0.05f, 2.4f, 1.9f));
    pop.Particles("Twinkles", Twinkles({340, 300}, 3));
    const Node bobbing = pop.Group("Bobbing").Plays(Bob(10, 2.8f));
    // Shifting the picture by -49 puts the disc's centre on the origin, in the middle of the glow.
    // Pop, bob and sway each have their own node, so they add up and do not overwrite one another.
    bobbing.Picture("Picture", "chips/rosette").At(-kDisc).Plays(Sway(3, 3.6f));
    return rosette.Plays(Clip().On(pop).With(PopIn(0.5f), delay));
}

Node Finale(const Stage& stage) {
    const Node finale = stage.top.Layer("Finale").Hidden();
    const Node confetti = Celebration(finale).At(0, -100);
    NextButton(finale);
    return finale.Plays(Clip(1).Call(0.05f, Bursting(confetti)).Call(0.05f, Sounding("common/celebration")));
}

std::vector<Node> BasketWithPlaces(Node basket) {
    constexpr Vec2 kPlaces[] = {{-128, 87}, {0, 79}, {128, 87}, {-112, 143}, {0, 153}, {112, 143}};
    basket.Picture("Back", "chips/basket_back").At(0, 75);
    const Node backRow = basket.Group("BackRow");
    const Node frontRow = basket.Group("FrontRow");
    basket.Picture("Front", "chips/basket_front");

    std::vector<Node> places;
    for (const Vec2 place : kPlaces) {
        // The number of places made so far picks the row: the first three go to the front.
        // "FrontRow" was created after "BackRow", so its potatoes are drawn over those behind.
        const Node row = std::ssize(places) < kBasketRow ? frontRow : backRow;
        places.push_back(row.Group(fmt::format("Place{}", places.size() + 1)).At(place));
    }
    return places;
}

}  // namespace playhouse::chips

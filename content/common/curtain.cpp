#include "content/common/curtain.h"

#include "content/common/effects.h"

namespace playhouse {
namespace {

/// The share of their way by which the halves of an opening curtain have parted far enough, with their slow
/// start, to show a gap of some twenty pixels.
constexpr float kPartedShare = 0.1f;

/// From one state of the curtain to another, where 0 is open and 1 is shut.
Clip Drawing(float seconds, float from, float to) {
    const auto slide = [&](Vec2 open, Vec2 shut, float begin, float end) {
        return Keys<Vec2>{{begin * seconds, Lerp(open, shut, from)}, {end * seconds, Lerp(open, shut, to)}};
    };
    const bool closing = to > from;
    const float begin = closing ? 0 : 0.15f, end = closing ? 0.75f : 1;

    // The shield takes every tap while the curtain is shut, and on an opening until the halves have drawn
    // apart far enough to show the scene: a tap on the shut curtain would press what lies behind it.
    const bool parting = from == 1 && to < 1;
    const float parted = Lerp(begin, end, kPartedShare) * seconds;
    Clip clip(seconds);
    clip.On("Shield").Show(parting ? Keys<bool>{{0, true}, {parted, false}} : Keys<bool>{{0, to == 1}});
    clip.On("Left").Move(slide({-602, 0}, {-200, 0}, begin, end));
    clip.On("Right").Move(slide({602, 0}, {200, 0}, begin, end));
    clip.On("Valance").Move(slide({0, 790}, {0, 615}, closing ? 0 : 0.6f, closing ? 0.35f : 1));
    clip.On("Medallion")
        .Scale({{closing ? 0.6f * seconds : 0, from},
                {closing ? seconds : 0.3f * seconds, to, closing ? Ease::OutBack : Ease::InBack}});
    return clip;
}

}  // namespace

Node HangCurtain(Node holder) {
    holder.TouchArea("Shield", kScreenSize);
    holder.Picture("Left", "common/curtain/left").At(-200, 0);
    holder.Picture("Right", "common/curtain/right").At(200, 0);
    holder.Picture("Valance", "common/curtain/valance").At(0, 615);
    holder.Picture("Medallion", "common/curtain/medallion");
    return holder;
}

Clip CurtainOpen() {
    return Drawing(0, 0, 0);
}

Clip CurtainClosing() {
    return Drawing(kCurtainSeconds, 0, 1).Call(0, Sounding("common/curtain"));
}

Clip CurtainShut() {
    return Drawing(0, 1, 1);
}

Clip CurtainOpening() {
    return Drawing(kCurtainSeconds, 1, 0).Call(0, Sounding("common/curtain"));
}

Node TransitionCurtain(Node holder, bool reports) {
    Clip closing = CurtainClosing(), opening = CurtainOpening();
    if (reports) {
        closing.Event(0, "AnimEventHideSceneAnimStarted");
        opening.Event(kCurtainSeconds, "AnimEventShowSceneAnimFinished");
    }
    const Condition shut = BoolIs("bClose", true), open = BoolIs("bClose", false);
    HangCurtain(holder)
        .Animate()
        .State("DefaultOpen", CurtainOpen())
        .State("DefaultClosed", CurtainShut())
        .State("Closing", closing)
        .State("Opening", opening)
        .Add({.from = "DefaultOpen", .to = "Closing", .when = shut})
        .Add({.from = "Opening", .to = "Closing", .when = shut, .fade = 0.3f})
        .Add({.from = "DefaultClosed", .to = "Opening", .when = open})
        .Add({.from = "Closing", .to = "Opening", .when = open, .atEnd = true});
    return holder;
}

}  // namespace playhouse

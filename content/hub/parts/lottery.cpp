/*
 * Builds the lottery popup: a wheel of prize zones, a pointer that feels them and a button that
 * starts a draw. Jqueryrotate receives the parts that the draw works with, and WheelShow follows
 * it to add lights, ticks and the price picture. Only the wheel carries the zones round; the
 * pointer, rim and cap are its siblings and stay in place. Parts are added from back to front.
 */
#include "content/common/buttons.h"
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/common/palette.h"
#include "content/hub/parts/parts.h"
#include "content/hub/parts/showmanship.h"

namespace playhouse::hub {
namespace {

// The wheel, lights, rim, cap and pointer are placed from this point. The clapper, stand and
// buttons have places of their own and must be moved by hand if it changes.
constexpr Vec2 kAxle{0, 90};
constexpr int kSectors = 6;
constexpr int kBulbs = 12;
// 360 / 12 = 30 degrees from bulb to bulb; the blinking in Lights relies on half of that.
constexpr float kBulbDegrees = 360.f / kBulbs;
constexpr float kSectorDegrees = 360.f / kSectors;
/// From the axle to where the pointer feels the wheel.
constexpr float kFeelerDistance = 260;

/// The prize zones are six triangles, clockwise from the top, whose hexagon takes in the whole wheel.
Node Wheel(Node content) {
    constexpr float kCorner = 350;
    // The triangle for the top sector has its tip on the axle and its corners at 60 and 120
    // degrees. Its outer edge is 350 * cos 30, about 303, from the axle at the nearest, so the
    // feeler at 260 stays inside.
    const PolygonShape zone{
        {{0, 0}, kCorner * Direction(90 - kSectorDegrees / 2), kCorner * Direction(90 + kSectorDegrees / 2)}};
    const Node wheel = content.Picture("Wheel", "hub/lottery/wheel").At(kAxle);
    for (int sector = 0; sector < kSectors; ++sector) {
        // A negative turn goes clockwise: "collider2" is turned by -60 degrees and lies to the
        // right of the top. The names count from 1, the sectors from 0.
        wheel.Group(fmt::format("collider{}", sector + 1)).Turn(-kSectorDegrees * sector).Trigger(zone);
    }
    return wheel;
}

Node Lights(Node content) {
    const Node lights = content.Group("Lights").At(kAxle);
    for (int bulb = 0; bulb < kBulbs; ++bulb) {
        lights.Picture("Bulb", "hub/lottery/bulb").At(312.f * Direction(bulb * kBulbDegrees));
    }
    // The ring jumps by 15 degrees at half a second and back when the loop restarts. That is half
    // the gap between bulbs, so they seem to swap with the spaces between them.
    return lights.Plays(Clip(1).Loop().Turn({{0, 0}, {0.5f, 15, Ease::Step}}));
}

Node Clapper(Node content) {
    const Node clapper = content.Group("Clapper").At(0, 442);
    clapper.Picture("Picture", "hub/lottery/pointer").At(0, -22);
    // WheelShow restarts "Flick" by name at each tick. It begins tilted at -24 degrees and springs
    // back to 0, so a restart halfway still looks like a fresh knock.
    clapper.Animate().State("Rest").State("Flick",
                                          Clip(0.45f).Turn({{0, -24}, {0.45f, 0, Ease::OutElastic}}));
    return clapper;
}

// One button serves two masters: the rules get the button, its caption and its badge, while the
// show gets its pulse, fading, stars and price picture.
void DrawButton(Node content, Jqueryrotate& rules, WheelShow& show) {
    const Node button = content.Panel("ButtonDraw", "common/pill_lime", {460, 140}, {72, 0}).At(0, -434);
    button.TakesHits().OnClick(PlayHubClick).OnClick(rules, &Jqueryrotate::OnJqueryrBtnClick);
    rules.m_choujiang = button;
    rules.m_choujiang_Label = button.Label("Caption", "", 46, kPlum).At(42, 8);
    rules.m_num = button.Picture("Badge", "common/badge/count").At(210, 52);
    rules.m_num_Label = button["Badge"].Label("Text", "", 40, kWhite);

    show.invitation = button.Plays(Pulse(0.04f));
    show.buttonGroup = button.Alpha(1);
    show.buttonStars = button.Particles("Stars", StarBurst());
    show.priceIcon = button.Picture("Price", "hub/lottery/spin_icon").At(-150, 8).Fit(88, 88);
    // WheelShow picks from these with at(), using the price as the index, so a new price needs a
    // picture at its own position or the call throws.
    show.pricePictures = {"hub/lottery/spin_icon", "common/badge/video", "common/gem",
                          "hub/lottery/tomorrow_icon"};
}

}  // namespace

Node Lottery(const Hub& hub) {
    const Node popup = HubPopUp(hub, "MenuChoujiang", {0, 0});
    auto& rules = popup.Add<Jqueryrotate>();
    // The ticks and the prize zones divide the turn by the same kSectors, so they agree. The show
    // rounds to the nearest sector: with six, 29 degrees still counts as 0 and 31 as 1, which puts
    // the tick on the edge between zones.
    auto& show = popup.Add<WheelShow>(rules, kSectors);

    const Node content = ContentOf(popup);
    content.Picture("Stand", "hub/lottery/stand").At(0, -350);
    rules.m_turntable = Wheel(content);
    // Lies over the wheel and takes the touches meant for it. They go to the show, not to the
    // rules, so they start no draw.
    content.Picture("Rim", "hub/lottery/rim")
        .At(kAxle)
        .TakesHits()
        .On(Gesture::Down, show, &WheelShow::WheelTouched);
    show.lights = Lights(content);
    content.Picture("Cap", "hub/lottery/cap").At(kAxle);
    show.clapper = Clapper(content);

    // Stands at (0, 350), inside the top zone, and outside the wheel's node so that the zones pass
    // it by. The tiny trigger keeps the overlap at an edge between two zones short.
    const Node pointer = content.Group("Indicator").At(kAxle + Vec2{0, kFeelerDistance});
    rules.indicator = pointer.Trigger(BoxShape{{1, 1}}).Add<Indicator>();

    DrawButton(content, rules, show);
    rules.m_closeBtn = Closes(popup, RoundButton(content, "ButtonClose", Icon::Close).At(318, 470));
    return popup;
}

}  // namespace playhouse::hub

/*
 * Builds the hub's prize, settings and quit popups. Each starts as a hidden frame from HubPopUp
 * with an AnimationManager of its own, and is then filled through its content node. Closes binds a
 * button to that manager, so it shuts just the popup it was given. Clicks with a wider effect,
 * such as muting or quitting, go to the manager on the hub's canvas instead.
 */
#include "content/common/buttons.h"
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/common/palette.h"
#include "content/hub/parts/parts.h"
#include "shell/hub/hub_widgets.h"
#include "shell/lottery/reward_icon.h"

namespace playhouse::hub {
namespace {

using Switch = void (AnimationManager::*)(Ref<Object>);

/// Returns the "off" indicator, which lies over the button.
Node SwitchButton(const Hub& hub, Node button, Icon off, Switch flip) {
    // A child of the button, so it shares the button's place and its 1.4 scale.
    const Node indicator = button.Scale(1.4f).Picture("Off", IconSprite(off));
    button.OnClick(hub.buttons, flip, Ref<Object>(indicator.object())).OnClick(PlayHubClick);
    return indicator;
}

// The prize popup is not wrapped in this: its one button calls RewardIcon::Button_OK instead.
Node ClosedByTheBackKey(Node popup) {
    popup.Add<BackButton>().manager = popup;
    return popup;
}

}  // namespace

Node HubPopUp(const Hub& hub, std::string name, Vec2 size) {
    return PopUpFrame(hub.canvas, std::move(name), size)
        .With<AnimationManager>()
        .Plays(PopUpOpening())
        .Hidden();
}

// The popup must come from HubPopUp, which adds the AnimationManager fetched here. Closing is one
// more click handler, so the button can be given others as well.
Node Closes(Node popup, Node button) {
    return button.OnClick(popup.Get<AnimationManager>(), &AnimationManager::CloseMenu);
}

Node PrizePopUp(const Hub& hub) {
    const Node popup = HubPopUp(hub, "RewardPopup", {640, 760});
    // Clear of the draw button, so that a second tap on "ButtonYes" buys no draw.
    popup["AnimationHolder"].At(0, 56);
    auto& reward = popup.Add<RewardIcon>();
    reward.sprites = Sheet("hub/lottery/prizes");
    reward.strings = {"+1", "+1", "+1", "+10", "+1", "+15", "+1", "+20"};

    const Node content = ContentOf(popup);
    content.Picture("Halo", "common/white_circle").At(0, 90).Size(400, 400).Tint(Rgb(0xFFE9A0));
    content.Picture("Rays", "common/gift/rays").At(0, 90).Scale(0.85f).Plays(Spin());
    content.Picture("Crest", "common/popup/crest").At(0, 375);
    // The first prize only fills the place until RewardIcon has a picture to show. The sheet needs
    // at least one sprite, since front() on an empty list is undefined.
    const Node prize = content.Picture("Prize", reward.sprites.front()).At(0, 90);
    reward.icon = prize;
    reward.text = content.Label("Caption", "", 72, kPlum).At(0, -175);
    RoundButton(content, "ButtonYes", Icon::Yes)
        .At(0, -330)
        .Scale(1.2f)
        .OnClick(reward, &RewardIcon::Button_OK);

    const Node confetti = Celebration(popup).At(0, 146);
    // The sounds are looked up when the clip calls this, not when the popup is built.
    const auto fanfare = [] { HubSounds().PlaySoundsRandom(HubSounds().WinClip); };
    // The prize starts to pop in at 0.2 s, the same moment as the confetti bursts, while the
    // fanfare leads at 0.05 s. When "Appear" has run, "Dance" takes over.
    prize.Animate()
        .State("Appear", Clip().With(PopIn(0.45f), 0.2f).Call(0.05f, fanfare).Call(0.2f, Bursting(confetti)))
        .Then("Dance")
        .State("Dance", Sway(5, 1.4f).With(Pulse(0.06f, 1.4f)));
    return popup;
}

Node SettingsPanel(const Hub& hub) {
    const Node popup = ClosedByTheBackKey(HubPopUp(hub, "Settings", {600, 600}));
    const Node content = ContentOf(popup);
    content.Picture("Crest", "hub/settings_crest").At(0, 295).Plays(Sway(5));
    // What the app keeps is the "off" indicator that SwitchButton returns, not the button. The
    // same node is passed to the flip function on each click, so both work on one indicator.
    hub.app.soundOff = SwitchButton(hub, RoundButton(content, "ButtonSound", Icon::SoundOn).At(-115, 90),
                                    Icon::SoundOff, &AnimationManager::SoundOff);
    hub.app.musicOff = SwitchButton(hub, RoundButton(content, "ButtonMusic", Icon::MusicOn).At(115, 90),
                                    Icon::MusicOff, &AnimationManager::MusicOff);
    Closes(popup, RoundButton(content, "ButtonQuit", Icon::Exit).At(0, -110).Scale(1.1f));
    // The frame's own close button does no more than this, while the caller gives "ButtonQuit" a
    // second task.
    Closes(popup, CloseButton(popup));
    return popup;
}

Node QuitDialog(const Hub& hub) {
    const Node popup = ClosedByTheBackKey(HubPopUp(hub, "QuitGame", {640, 680}));
    const Node content = ContentOf(popup);
    content.Picture("Picture", "hub/quit_picture").At(0, 100).Plays(Bob(7));
    Closes(popup, RoundButton(content, "ButtonNo", Icon::No).At(-120, -180).Scale(1.2f));
    const Node yes = RoundButton(content, "ButtonYes", Icon::Yes).At(120, -180).Scale(1.2f);
    // Yes is not passed to Closes: it goes to the hub's manager, and only No and the back key are
    // tied to the popup's own closing.
    yes.OnClick(PlayHubClick).OnClick(hub.buttons, &AnimationManager::QuitGame);
    return popup;
}

}  // namespace playhouse::hub

/*
 * Builds what the two hubs share around their game buttons. OpenHub has to come first: it makes
 * the camera, the sounds and the canvas, and bundles them in a Hub through which the other
 * functions reach the shell's components. Furnish then adds the title, the corner buttons and the
 * popups to that canvas. Later children lie over earlier ones, so the order of the calls is also
 * the order of the layers.
 */
#include "content/common/buttons.h"
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/hub/parts/parts.h"
#include "content/hub/parts/showmanship.h"
#include "shell/bridge/service.h"
#include "shell/hub/housekeeper.h"

namespace playhouse::hub {
namespace {

// CornerButton uses the value as the picture's index in "hub/buttons", so the order must match
// that sheet: Video is picture 1.
enum class Corner { Wheel, Video, Rating };

void MusicAndSounds(Node scene) {
    // Not "Music": an object of that name starts its tune again whenever the window's focus changes.
    scene.Group("MusicBase").With<AudioSource>().Add<MusicBase>().bg_music = {"hub/tune"};

    auto& sounds = scene.Group("SoundBase").With<AudioSource>().Add<SoundBase>();
    sounds.click = "common/click";
    sounds.swish = {"common/popup_open", "common/popup_close"};
    sounds.coins = "common/coins";
    sounds.ReadyGo = "hub/ready_go";
    sounds.WinClip = {"hub/prize", "hub/prize_bright"};
}

Node CornerButton(const Hub& hub, std::string name, Corner picture) {
    return hub.canvas.Button(std::move(name), {"hub/buttons", static_cast<int>(picture)});
}

// Both buttons start hidden and are handed to hub.offers; nothing here shows them.
void Offers(const Hub& hub) {
    const Node video = CornerButton(hub, "VideoIcon", Corner::Video).At(-318, -612).Hidden();
    video.OnClick(PlayHubClick).OnClick(hub.app, &InitScript::CallVideo, VideoOrder::TenGems);
    hub.offers.videoIcon = video;

    const Node rating = CornerButton(hub, "CommentIcon", Corner::Rating).At(318, -612).Hidden();
    rating.OnClick(PlayHubClick).OnClick(hub.app, &InitScript::CallComment, CommentOrder::ThirdGame);
    hub.offers.commentIcon = rating;
}

/// Now and then, to catch the eye.
Clip Wiggle() {
    return Clip(5).Loop().Turn({{2, 0}, {2.15f, 14}, {2.35f, -12}, {2.55f, 8}, {2.8f, 0}});
}

void Wallet(const Hub& hub) {
    const Node counter = GemCounter(hub.canvas);
    // GemCheer looks for the Animator on its own node and plays "Cheer" by name, so the state and
    // the component must both stay on the counter.
    counter.Animate().State("Rest").State("Cheer", Squash());
    counter.Add<GemCheer>().stars = counter.Particles("Stars", StarBurst()).At(-90, 0);
}

void Settings(const Hub& hub, Node gear) {
    const Node panel = SettingsPanel(hub);
    gear.OnClick(hub.buttons, &AnimationManager::ShowSettings, Ref<Object>(panel.object()));

    // `Quit` finds the dialog in "menu" only.
    const Ref<Object> dialog = QuitDialog(hub);
    // SettingsPanel has already made this button close the panel, so one tap closes it and also
    // passes the dialog to ShowMenu.
    ContentOf(panel)["ButtonQuit"].OnClick(hub.buttons, &AnimationManager::ShowMenu, dialog);
}

}  // namespace

Hub OpenHub(Node scene, Sprite background) {
    scene.Group("Housekeeper").With<Housekeeper>();
    const Node camera = scene.MainCamera().With<InitScript>().With<Service>();
    MusicAndSounds(scene);

    const Node canvas = scene.Canvas("Canvas");
    canvas.Picture("Background", std::move(background));
    // The braces fill the fields in the order Hub declares them. All but the canvas are
    // references, so the camera needs its InitScript before this line.
    const Hub hub{canvas, camera.Get<InitScript>(), canvas.Add<AnimationManager>(), canvas.Add<MenuManager>(),
                  canvas.Add<MapIconManager>()};
    hub.app.Canvas = canvas;
    // The popups carry this component too. On the canvas it only serves the buttons, so it is told
    // not to play on being enabled.
    hub.buttons.PlayOnEnable = false;
    return hub;
}

void Furnish(const Hub& hub) {
    const Node title = hub.canvas.Picture("Title", "hub/title").At(0, 454).Plays(Bob(6, 3.6f));
    title.Particles("Twinkles", Twinkles({680, 220}, 4));
    Offers(hub);
    const Node wheel = CornerButton(hub, "ButtonLottery", Corner::Wheel).At(kTopLeft).Plays(Wiggle());
    wheel.OnClick(hub.buttons, &AnimationManager::OpenChoujiang);
    // Made before the popups so that it lies under them; its click is bound in Settings, once
    // there is a panel to open.
    const Node gear = RoundButton(hub.canvas, "ButtonSettings", Icon::Settings).At(kTopRight);

    // The wheel comes before the prize, so that the prize popup lies over it.
    hub.menus.MenuChoujiang = Lottery(hub);
    hub.menus.RewardPopup = PrizePopUp(hub);
    Wallet(hub);  // Over the lottery, where gems are paid and won.
    Settings(hub, gear);
}

}  // namespace playhouse::hub

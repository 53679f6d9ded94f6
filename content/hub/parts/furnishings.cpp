#include "content/common/buttons.h"
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/hub/parts/parts.h"
#include "shell/bridge/service.h"
#include "shell/hub/hub_audio.h"

namespace playhouse::hub {
namespace {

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

void Offers(const Hub& hub) {
    const Node video = CornerButton(hub, "VideoIcon", Corner::Video).At(-318, -612).Hidden();
    video.OnClick(PlayHubClick).OnClick(hub.app, &InitScript::CallVideo, VideoOrder::TenGems);
    hub.offers.videoIcon = video;

    const Node rating = CornerButton(hub, "CommentIcon", Corner::Rating).At(318, -612).Hidden();
    rating.OnClick(PlayHubClick).OnClick(hub.app, &InitScript::CallComment, CommentOrder::ThirdGame);
    hub.offers.commentIcon = rating;
}

}  // namespace

Hub OpenHub(Node scene, Sprite background) {
    const Node camera = scene.MainCamera().With<InitScript>().With<Service>();
    MusicAndSounds(scene);

    const Node canvas = scene.Canvas("Canvas");
    canvas.Picture("Background", std::move(background));
    const Hub hub{canvas, camera.Get<InitScript>(), canvas.Add<AnimationManager>(), canvas.Add<MenuManager>(),
                  canvas.Add<MapIconManager>()};
    hub.app.Canvas = canvas;
    hub.buttons.PlayOnEnable = false;
    return hub;
}

void Furnish(const Hub& hub) {
    const Node title = hub.canvas.Picture("Title", "hub/title").At(0, 454).Plays(Bob(6, 3.6f));
    title.Particles("Twinkles", Twinkles({680, 220}, 4));
    Offers(hub);
    GemCounter(hub.canvas);
}

}  // namespace playhouse::hub

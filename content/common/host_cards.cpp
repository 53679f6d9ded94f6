/*
 * Builds two overlays that lie above a scene and stay when it changes: a gift that opens to a
 * jingle and a short toast. Both start from Overlay and fade by ComeAndGo. The toast's clip ends
 * by destroying it; the gift card's has no such call, so removing the card is up to the caller.
 */
#include "content/common/host_cards.h"

#include "content/common/palette.h"
#include "framework/sound/game_sound_manager.h"
#include "platform/platform.h"
#include "shell/hub/hub_audio.h"

namespace playhouse {
namespace {

constexpr int kOverEverything = 1000;
constexpr float kLidOff = 0.9f;
constexpr float kToastSeconds = 2.4f;

Node Overlay(Node root, std::string name) {
    const Node overlay = root.Canvas(std::move(name), kOverEverything).Alpha(0);
    overlay->KeepAcrossScenes();
    // Real time keeps the overlay moving even when the scene has stopped the game's clock.
    overlay.Animate().realTime = true;
    return overlay;
}

Keys<float> ComeAndGo(float seconds) {
    // A toast of 2.4 s is opaque from 0.15 s to 2.2 s and gone at 2.4 s. The keys stay in order
    // only if `seconds` is above 0.35.
    return {{0, 0}, {0.15f, 1}, {seconds - 0.2f, 1}, {seconds, 0}};
}

/// In a game, as that game's sound switch says; in the hub, as the hub's does.
void PlayJingle(Node card) {
    AudioSource& jingle = card.Sound("Jingle", "common/gift_open").Get<AudioSource>();
    const Ref<SoundOwner> game = Live<SoundOwner>();
    // With no sound owner alive the jingle plays, and the line below hands its volume to the hub's
    // mixer value; otherwise only a `soundOn` of exactly 1 lets it play.
    jingle.playOnEnable = !game || game->soundOn == 1;
    if (!game) jingle.mixerValue = SoundBase::kMixerValue;
}

}  // namespace

Node GiftCard(Node root) {
    const Node card = Overlay(root, "HostGift");
    card.Wash("Dim", kDim).TakesHits();
    card.Picture("Rays", "common/gift/rays").At(0, 30).Tint(kSunshine);
    const Node gift = card.Group("Gift");
    gift.Picture("Star", "common/particle/star");
    gift.Picture("Box", "common/gift/box").At(0, -60);
    gift.Picture("Lid", "common/gift/lid");
    PlayJingle(card);

    Clip opening(kGiftCardSeconds);
    opening.Fade(ComeAndGo(kGiftCardSeconds));
    // The wobble comes to rest at kLidOff, the moment at which lid, star and rays begin to move,
    // so change that time through the constant.
    opening.On("Gift")
        .Scale({{0, 0.3f}, {0.3f, 1.2f, Ease::OutBack}})
        .Turn({{0.3f, 0}, {0.42f, 9}, {0.56f, -9}, {0.68f, 7}, {0.8f, -7}, {kLidOff, 0}});
    opening.On("Gift/Lid")
        .Move({{kLidOff, {0, 90}}, {1.3f, {130, 320}, Ease::Out}})
        .Turn({{kLidOff, 0}, {1.3f, -25, Ease::Out}});
    opening.On("Gift/Star")
        .Move({{kLidOff, {0, -40}}, {1.4f, {-10, 150}, Ease::OutBack}})
        .Scale({{kLidOff, 0.5f}, {1.4f, 1.8f, Ease::OutBack}});
    opening.On("Rays")
        .Scale({{kLidOff, 0}, {1.3f, 1.5f, Ease::Out}})
        .Turn({{0, 0}, {kGiftCardSeconds, -70, Ease::Linear}});
    card.Animate().State("Open", opening);
    return card;
}

Node Toast(Node root, const std::string& text) {
    const Node toast = Overlay(root, "HostToast");
    const Node pill = toast.Panel("Pill", "common/toast", {480, 112}, {56, 0});
    pill.Picture("Gem", "common/gem").At(-165, 4).Scale(0.72f);
    pill.Label("Text", text, 44, kWhite).At(45, 3).Size(320, 90);

    Clip show(kToastSeconds);
    // The node is captured by value, because the call runs long after this function has returned.
    show.Fade(ComeAndGo(kToastSeconds)).Call(kToastSeconds, [toast] { toast->Destroy(); });
    show.On("Pill").Move({{0, {0, -440}}, {0.3f, {0, -380}, Ease::OutBack}});
    show.On("Pill/Gem").Turn({{0.3f, 0}, {0.45f, 16}, {0.65f, -16}, {0.85f, 16}, {1.05f, 0}});
    toast.Animate().State("Show", show);
    return toast;
}

}  // namespace playhouse

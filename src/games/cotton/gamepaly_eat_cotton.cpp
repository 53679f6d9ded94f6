/*
 * Shows the captured candy with its trimmings, then lets the player eat it by thinning a mask laid
 * over the photograph. Arrive sets up the pictures and starts CreateTexture, which builds the mask
 * and counts its candy. After the unwrapping, control goes round in a loop: AwaitBite allows a
 * tap, OnFrame turns it into a bite, and TestEnd either returns to AwaitBite or opens the end
 * menu.
 */
#include "games/cotton/gamepaly_eat_cotton.h"

#include "framework/capture/capture_cotton_stick_img.h"
#include "framework/framework.h"
#include "games/cotton/eating_mask.h"

namespace playhouse {
namespace {

/// The candy is eaten when less than this share of it is left.
constexpr float kCrumbsShare = 0.002f;
constexpr float kHesitationSeconds = 3;

void ShowIfChosen(Image& image, const Sprite& sprite) {
    image.sprite = sprite;
    image.SetEnabled(static_cast<bool>(sprite));
}

/// Where it was taken, on a canvas the size of the screen.
void ShowIfCaptured(RawImage& image, const Snapshot& snapshot) {
    image.texture = snapshot.picture;
    image.SetEnabled(static_cast<bool>(snapshot.picture));
    Object& place = image.object();
    place.sizeDelta += snapshot.area.size() - place.size();
    place.anchoredPosition = snapshot.area.centre() - kScreenSize / 2.f;
}

}  // namespace

Routine GamepalyEatCotton::Arrive() {
    const CottonTrimmings& trimmings = Shared<CottonTrimmings>();
    BlockTapsFor(1);
    // Kept only for a replay, so that no other scene holds them.
    photographs_ = std::exchange(CaptureCottonStickImg::pictures(), {});
    // Must come before CreateTexture is started, which makes the mask from this image's texture.
    ShowIfCaptured(*cottonImage, photographs_.cottonStickFinished);
    StartRoutine(CreateTexture());
    ShowIfCaptured(*toysImage, photographs_.cottonStickToys);
    ShowIfChosen(*ImageCottonBag, trimmings.CottonBagSprite);
    ShowIfChosen(*ImageBow, trimmings.BowSprite);
    if (trimmings.StickSprite) ImageStick->sprite = trimmings.StickSprite;
    if (trimmings.BackgroundSprite) ImageBackground->sprite = trimmings.BackgroundSprite;
    co_await Seconds(0.8f);
    Curtain().ShowScene();
}

Routine GamepalyEatCotton::CreateTexture() {
    co_await Seconds(0.1f);
    // Stands in for a missing photograph: its mask is a single pixel, which has no neighbours and
    // so counts as no candy.
    const Pixels nothing(2, 2);
    texCopy = Texture::Make(
        EatingMask::AlphaScale(cottonImage->texture ? cottonImage->texture->pixels() : nothing));
    // Counted before the first bite, as the whole against which TestEnd measures what is left.
    activePixelsCount = EatingMask::CountCandy(texCopy->pixels());
    co_await Seconds(0.4f);
    cottonImage->alphaTex = texCopy;
}

void GamepalyEatCotton::ButtonTapToEatClicked() {
    PlayClick();
    BlockTapsFor(2);
    StartRoutine(Unwrap());
}

Routine GamepalyEatCotton::Unwrap() {
    co_await Seconds(0.4f);
    ButtonTapToEat->SetActive(false);
    animCottonWrapping->Play("unwrap");
    co_await Seconds(1);
    animCottonWrapping->object().SetActive(false);
    AwaitBite();
}

void GamepalyEatCotton::AwaitBite() {
    bEnableEat = true;
    // The crumb is looked for when the time is up, and a bite before then cancels the call.
    CallAfter("Hint", kHesitationSeconds, [this] {
        const std::optional<Vec2> crumb = EatingMask::HighestCrumb(texCopy->pixels());
        if (crumb) hint->SetPosition(ScreenToWorld(candyCorner() + *crumb));
        hint->SetActive(crumb.has_value());
    });
}

void GamepalyEatCotton::OnFrame() {
    // The flag stays down until TestEnd has run, so taps during its 0.3 seconds do not bite.
    if (!bEnableEat || !Input().pointerPressed() || IsLeavingScene()) return;
    bEnableEat = false;
    CancelCall("Hint");
    hint->SetActive(false);

    // Comparing the counts tells whether visible candy went, so that a tap beside it throws no
    // crumbs.
    const int before = EatingMask::CountCandy(texCopy->pixels());
    EatingMask::Bite(texCopy->Edit(), Input().pointerPosition() - candyCorner(), BiteTex->pixels());
    if (EatingMask::CountCandy(texCopy->pixels()) < before) {
        crumbs->object().SetPosition(Input().pointerInWorld());
        crumbs->Play();
    }
    StartRoutine(TestEnd());
}

Routine GamepalyEatCotton::TestEnd() {
    RestartSound(&SoundManagerFlower::Bite);
    co_await Seconds(0.3f);
    const int left = EatingMask::CountCandy(texCopy->pixels());
    // Of 20000 pixels at first, 40 are enough to go on and 39 are not. The test against 0 ends the
    // game where there was no candy to begin with, since 0 >= 0 would otherwise hold.
    if (left > 0 && left >= activePixelsCount * kCrumbsShare) co_return AwaitBite();

    RestartSound(&SoundManagerFlower::EatingCompleted);
    Menus().ShowPopUpMenu(*EndMenu);
    Service::OfScene()->CallShowAds();
}

void GamepalyEatCotton::ButtonReplayClicked() {
    // Arrive emptied the shared pictures, so they are put back for the scene to find again. The
    // trimmings were only read and are still there.
    CaptureCottonStickImg::pictures() = photographs_;
    Leave("Gameplay2");
}

void GamepalyEatCotton::Leave(const std::string& scene) {
    PlayClick();
    Curtain().HideSceneAndLoadNext(scene);
    Service::OfScene()->CallShowAds();
}

}  // namespace playhouse

#include "content/hub/parts/showmanship.h"

#include "shell/hub/hub_audio.h"
#include "shell/state/wallet.h"

namespace playhouse::hub {
namespace {

/// Any closer, and the ticks of a fast wheel run into a buzz.
constexpr float kShortestTickGap = 0.06f;
constexpr float kPaleButton = 0.45f;

}  // namespace

void WheelShow::WheelTouched() {
    if (turning_) return;
    Tick();
    if (Jqueryrotate::PriceOfNextDraw() != Jqueryrotate::Price::Tomorrow) buttonStars->Play();
}

void WheelShow::Tick() {
    if (Time().elapsed() < nextTick_) return;
    nextTick_ = Time().elapsed() + kShortestTickGap;
    HubSounds().PlaySound("hub/wheel_tick");
    clapper->Play("Flick", 0);
}

void WheelShow::OnLateFrame() {
    const bool turning = wheel_->isRotate;
    if (turning && !turning_) HubSounds().PlaySound("hub/wheel_spin");
    turning_ = turning;

    const int sector = std::lround(wheel_->m_turntable->object().rotation * sectors_ / 360) % sectors_;
    if (sector != std::exchange(sector_, sector)) Tick();

    const Jqueryrotate::Price price = Jqueryrotate::PriceOfNextDraw();
    priceIcon->sprite = pricePictures.at(static_cast<int>(price));
    // The button rests, pale and still, while the wheel turns and once the day's draws are used up.
    const bool resting = turning || price == Jqueryrotate::Price::Tomorrow;
    invitation->speed = resting ? 0 : 1;
    lights->speed = turning ? 2.5f : 1;
    buttonGroup->alpha = MoveTowards(buttonGroup->alpha, resting ? kPaleButton : 1, 4 * Time().delta());
}

void GemCheer::OnStart() {
    known_ = Gems.Get();
}

void GemCheer::OnFrame() {
    const int before = std::exchange(known_, Gems.Get());
    if (known_ <= before) return;
    HubSounds().PlaySound(HubSounds().coins);
    stars->Play();
    object().Get<Animator>()->Play("Cheer", 0);
}

}  // namespace playhouse::hub

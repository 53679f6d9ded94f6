#pragma once

#include "shell/lottery/jqueryrotate.h"

// Components that only add sound and movement to what the hub's rules do.
namespace playhouse::hub {

/// A tick and a flick of the clapper for each sector that passes, lights that race while the wheel turns, and
/// a picture of what the next draw costs.
class WheelShow : public Component {
public:
    WheelShow(Jqueryrotate& wheel, int sectors) : wheel_(wheel), sectors_(sectors) {}

    Ref<Animator> clapper;  ///< With the state "Flick".
    Ref<Animator> lights;
    Ref<Animator> invitation;      ///< Runs while a draw can be made.
    Ref<CanvasGroup> buttonGroup;  ///< Of the draw button, which pales during a spin.
    Ref<ParticleSystem> buttonStars;
    Ref<Image> priceIcon;
    std::vector<Sprite> pricePictures;  ///< By `Jqueryrotate::Price`.

    /// A child will try the wheel itself. That spends nothing: it ticks, and stars point out the button.
    void WheelTouched();

protected:
    void OnLateFrame() override;

private:
    void Tick();

    Ref<Jqueryrotate> wheel_;
    int sectors_;
    int sector_ = 0;
    double nextTick_ = 0;
    bool turning_ = false;
};

/// On the gem counter: when the wallet grows, coins ring, stars fly and the counter plays "Cheer".
class GemCheer : public Component {
public:
    Ref<ParticleSystem> stars;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    int known_ = 0;
};

}  // namespace playhouse::hub

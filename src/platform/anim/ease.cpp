/*
 * Maps the fraction of time passed to the fraction of the way travelled, settling both ends first
 * so that the curves only have to hold strictly between 0 and 1.
 */
#include "platform/anim/ease.h"

#include "platform/core/math.h"

namespace playhouse {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.7f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall, then hops that die away.
float OutBounce(float t) {
    return 1 - std::abs(std::cos(Radians(450) * std::pow(t, 1.6f))) * (1 - t * t) * std::exp(-2.2f * t * t);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InBack: return InBack(t);
        // InBack turned end for end: at 0.5 InBack gives -0.0875, so this gives 1.0875.
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::cos(Radians(990) * t) * std::exp(-6 * t);
        // Holds the old value until `t` reaches 1.
        case Ease::Step: break;
    }
    return 0;
}

}  // namespace playhouse

#pragma once

namespace playhouse {

/// How a value travels from one key to the next. The Back and Elastic ones overshoot.
enum class Ease { Smooth, Linear, In, Out, InBack, OutBack, OutBounce, OutElastic, Step };

/// How far along the value is, `t` of the way through the time.
float Eased(Ease ease, float t);

}  // namespace playhouse

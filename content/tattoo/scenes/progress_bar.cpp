/*
 * Builds an upright bar from a frame and a fill; the fill's pivot is at its lower edge, so a
 * change of height extends it upwards.
 */
#include "content/tattoo/scenes/progress_bar.h"

namespace playhouse::tattoo {

ProgressBar& UprightBar(Node parent, Vec2 at, float scale) {
    const Node holder = parent.Group("ProgressBar").At(at).Scale(scale);
    ProgressBar& bar = holder.Add<ProgressBar>();
    bar.BarBottom = holder.Picture("BarBottom", "tattoo/bar_frame").At(0, 30);
    bar.BarTop = holder.Panel("BarTop", "tattoo/bar_fill", {36, 60}, {0, 11}).Pivot(0.5f, 0).At(0, -192);
    return bar;
}

}  // namespace playhouse::tattoo

#pragma once

#include "tests/support/screen_reading.h"

namespace playhouse::nails {

/// The surface of the big nail as a child sees it: what is pale inside the nail's dark rim, found from a
/// place on it in a picture of the bare nail, and taken every few pixels. Paint shows as a change from that
/// picture.
class NailSurface {
public:
    static constexpr int kStep = 3;

    NailSurface(Pixels bare, Vec2 on);

    /// The share of the surface that still looks as it did bare.
    float ShareBare(const Pixels& now) const;
    /// The highest place that still looks bare. There must be one.
    Vec2 HighestBare(const Pixels& now) const;
    /// Where the surface begins and ends at a height.
    std::pair<float, float> Across(float y) const;

private:
    bool LooksBare(const Pixels& now, Vec2 place) const;

    Pixels bare_;
    std::vector<Vec2> places_;
};

}  // namespace playhouse::nails

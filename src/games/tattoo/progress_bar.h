#pragma once

#include "platform/platform.h"

namespace playhouse {

/// The tattoo game's upright bar, which is unseen until there is something to show.
class ProgressBar : public Component {
public:
    static constexpr float BarTopMin = 23;  ///< The filling's height when empty, in pixels.
    static constexpr float BarTopMax = 384;

    Ref<Image> BarBottom;  ///< The frame.
    Ref<Image> BarTop;     ///< The filling.

    float value() const { return Value; }
    bool full() const { return Value >= 1; }

    void SetProgress(float value);
    /// Comes back, empty.
    void Begin();
    void Hide() { object().SetActive(false); }

protected:
    void OnCreate() override { SetProgress(0); }

private:
    float Value = 0;
};

}  // namespace playhouse

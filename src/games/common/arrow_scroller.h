#pragma once

#include <functional>

#include "framework/sound/sound_managers.h"

namespace playhouse {

/// Scrolls a row while one of its two arrows is held. While disabled, the arrows move nothing.
class ArrowScroller : public Component {
public:
    enum class Way { MoveLeft = -1, None = 0, MoveRight = 1 };
    /// The share of its whole travel that a row covers in a second. It is asked at each press, since rows
    /// are refilled.
    using Pace = std::function<float(const ScrollView& row)>;

    static Pace Steady(float speed);
    /// So many buttons a second, in a window that shows as many.
    static Pace ButtonsASecond(int buttons);
    /// That share of the content's width a second.
    static Pace WidthsASecond(float share);

    Ref<ScrollView> scrollRect;
    Pace pace = ButtonsASecond(3);
    /// Whether the row runs on for a little after the arrow is let go.
    bool glides = false;
    /// For sounds: at the press, and in each frame while an arrow is held.
    std::function<void()> onPress = PlayClick;
    std::function<void()> whileHeld = [] {};

    void ButtonPointerDown(Way way);
    void ButtonPointerUp();

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void Scroll(float velocity);

    Way scrollMenu = Way::None;
    float speed = 0;  ///< Negative to the left, like the next.
    float inertia = 0;
};

}  // namespace playhouse

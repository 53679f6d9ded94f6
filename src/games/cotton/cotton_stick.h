#pragma once

#include "platform/platform.h"

namespace playhouse {

/// The stick that is stirred round the running machine. Cotton gathers on it for as long as it keeps moving;
/// when the candy is whole, it settles in the middle and the scene hears "AddCottonFinished".
class CottonStick : public Component {
public:
    /// In world units: where the gathering point may go, and where the finished stick's grip rests.
    static constexpr Rect kSpinningArea{{-1.7f, -3.3f}, {0.9f, -2.5f}};
    static constexpr Vec2 kRestingPlace{0, -2.2f};

    CottonStick();

    Ref<Image> Stick;
    Ref<Image> CottonShape;
    /// With the bool "AddCotton" and the states "Default", "tutorial" and "AddCottonFinished".
    Ref<Animator> animCottonStick;
    Ref<Object> AddCottonTarget;  ///< Where on the stick the cotton gathers,
    Ref<Image> AddCottonImage;    ///< and the stream that is drawn there.

    void StartTutorial();
    /// Allows dragging, and shows how if nothing has happened after a while.
    void TutorialCottonStickAnimationFinished();

    /// From 0 with a bare stick to 1 with a whole candy.
    float progress() const;
    bool finished() const { return bFinished; }

protected:
    void OnFrame() override;

private:
    static constexpr float kFirstSize = 0.3f;

    /// One channel of the rainbow stream, which runs up and down by a step a frame.
    struct Channel {
        int value;
        int dir = 5;

        float Advance();
    };

    void OnBeginDrag();
    void OnDrag(const PointerEvent& event);
    void OnEndDrag();
    void FollowPointer();
    void Grow();
    Routine AddCottonFinished();

    bool bEnableDrag = false;
    bool bDrag = false;
    bool bTutorial = false;
    bool bFinished = false;
    bool bAddCotton = false;     ///< The finger has moved since it was last still.
    float timeStop = 0;          ///< Since it last moved.
    float percent = kFirstSize;  ///< The cotton's size.
    Channel r{0}, g{120}, b{240};
};

}  // namespace playhouse

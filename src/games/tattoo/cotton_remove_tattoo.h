#pragma once

#include "games/common/draggable.h"
#include "games/tattoo/tattoo_salon_gameplay.h"

namespace playhouse {

/// One of the four things that are taken from the salon's tray to the tattoo. Let go early, it flies back.
class Cotton_RemoveTattoo : public Draggable {
public:
    enum class Kind {
        Wipe,    ///< Sweeps away the drops that tracing left.
        Cotton,  ///< Is soaked, and rubbed on before the laser.
        Bottle,  ///< Puts a blob of foam where the tattoo was.
        Cloth,   ///< Rubs the foam in.
    };

    /// Whether any tool may be taken: not while one is being soaked, flying back or finishing.
    static bool& bEnableDrag();

    explicit Cotton_RemoveTattoo(Kind kind);

    Ref<TattooSalonGameplay> gameplay;
    Ref<Object> icon;      ///< On its button, while it is there.
    Ref<Object> dragItem;  ///< Its picture while it is out.
    Ref<Object> doneMark;
    Ref<Animator> anim;  ///< "CottonBottle", "CottonEnd" and "RemoveBlood".
    Ref<Object> ActiveItemHolder;
    Sprite TattooRemoveFluidSprite;  ///< The bottle's foam.

    /// It has a job to do now, and waits for a finger.
    bool awaited() const;

    void AnimCottonBottleEnd();
    void AnimExamEnd();

protected:
    void OnCreate() override;
    void OnDragLost() override { StartRoutine(MoveBack()); }

private:
    enum class State { OnButton, Soaking, Out, FlyingBack, Finishing, Finished };

    bool tooEarly() const { return kind_ == Kind::Cloth && gameplay->Phase < SalonPhase::Foamed; }
    Image& fluid() const { return *gameplay->TattooRemoveFluid; }

    void PointerDown();
    void Drag();
    void PointerUp();
    void TakeOut();
    void PutOnButton();
    Routine MoveBack();

    // The jobs.
    void TestDistance();
    void Rub();
    void ApplyFoam();
    void StopWork();
    void Finish(std::string_view animation);
    void MarkDone();
    Routine HideFluid();

    Kind kind_;
    State state_ = State::OnButton;
    bool bCottonEnabled = false;  ///< The cotton has been soaked.
    bool bMoveCotton = false;     ///< It has moved since the last test.
    Ref<Object> StartParent;
    Vec2 StartPosition{0};
    Vec2 TattooRemoveFluidScale{1};
};

/// Passes the events of a tool's animations on to the tool, which is on the parent.
class SalonToolEvents : public Component {
public:
    SalonToolEvents();
};

}  // namespace playhouse

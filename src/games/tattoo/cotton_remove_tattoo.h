#pragma once

#include "games/tattoo/tattoo_salon_gameplay.h"
#include "games/tattoo/tray_tool.h"

namespace playhouse {

/// One of the four things that are taken from the salon's tray to the tattoo.
class Cotton_RemoveTattoo : public TrayTool {
public:
    enum class Kind {
        Wipe,    ///< Sweeps away the drops that tracing left.
        Cotton,  ///< Is soaked, and rubbed on before the laser.
        Bottle,  ///< Puts a blob of foam where the tattoo was.
        Cloth,   ///< Rubs the foam in.
    };

    explicit Cotton_RemoveTattoo(Kind kind);

    Ref<TattooSalonGameplay> gameplay;
    Sprite TattooRemoveFluidSprite;  ///< The bottle's foam.

    /// It has a job to do now, and waits for a finger.
    bool awaited() const;

    void AnimCottonBottleEnd() override;
    void AnimExamEnd(int exam) override;

protected:
    void OnCreate() override;

private:
    bool tooEarly() const { return kind_ == Kind::Cloth && gameplay->Phase < SalonPhase::Foamed; }
    Image& fluid() const { return *gameplay->TattooRemoveFluid; }

    void PointerDown();
    void Drag();
    void PointerUp();

    // The jobs.
    void TestDistance() override;
    void Rub();
    void ApplyFoam();
    void Finish(std::string_view animation);
    Routine HideFluid();

    Kind kind_;
    bool bCottonEnabled = false;  ///< The cotton has been soaked.
    bool bMoveCotton = false;     ///< It has moved since the last test.
    Vec2 TattooRemoveFluidScale{1};
};

}  // namespace playhouse

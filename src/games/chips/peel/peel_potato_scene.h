#pragma once

#include <string_view>
#include <vector>

#include "games/chips/drag_item_to.h"
#include "games/chips/peel/potato_tools.h"

namespace playhouse {

/// At the sink: all the potatoes are hooked, then all are washed, then dried, then peeled. Between two
/// potatoes the holder rolls away and comes back with the next.
class PeelPotatoScene : public Component {
public:
    enum class Phase { Arriving, Hooking, Washing, Drying, Peeling };

    static constexpr int kHitsPerPotato = 10;
    static constexpr int kSlicesPerPotato = 3;

    PeelPotatoScene();

    // Both have the states "Show" and "Hide".
    Ref<Animator> Basket;
    Ref<Animator> animPotatoHolder;
    std::vector<Ref<Object>> BasketPotatoes;
    Ref<Object> potatoParent;  ///< The hook.

    Ref<Object> potatoParentWash;  ///< The potato while it is washed and dried.
    Ref<Image> DirtImage;
    Ref<Image> WaterDrops;
    std::vector<Ref<ParticleSystem>> psWaterDrops;
    Ref<WaterHose> waterHose;
    Ref<AirBlower> airBlower;

    Ref<Object> potatoParentPeel;
    Ref<Animator> animPeeledPotato;  ///< "default", and "peel1" to "peel3".
    Ref<DragItem_to> potatoPeeler;
    std::vector<Ref<Object>> peelerTestPoints;

    Ref<Object> animButtonNext;
    /// A potato has come clean, dry or peeled.
    Actions onPotatoDone;

    Phase phase = Phase::Arriving;
    // How far the present potato has come.
    int dirtWashPhase = 0;
    int dryingPhase = 0;
    int peelingPhase = 0;

    /// One hit of a tool: "WashPotato" or "DryPotato". Any other text only stops the hint.
    void NextPhase(std::string_view gameStatePhase);
    /// The hand that shows a tool the way to the potato comes down where the tool lies, since a tool stays
    /// where it is let go.
    void AimToolHint(const Object& tool);
    Routine WashNextPotato();
    Routine DryNextPotato();
    void ButtonNextClicked();

protected:
    void OnStart() override { StartRoutine(Begin()); }

private:
    Routine Begin();
    void NextPotato();
    Routine CHideHook();
    Routine BeginWashing();
    Routine BeginDrying();
    Routine BeginPeeling();
    Routine WPeelingSlice();
    Routine PeelNextPotato();
    Routine FinishPeeling();
    void AimPeeler() { potatoPeeler->TargetPoint = {peelerTestPoints.at(peelingPhase)}; }

    Routine HideHolder();
    Routine ShowHolder();
    Routine FlyIn(Ref<Component> tool);
    Routine FlyOut(Ref<Object> tool, Vec2 to);

    // The potatoes hooked, washed, dried and peeled.
    int potatosPhase1Count = 0;
    int potatosPhase2Count = 0;
    int potatosPhase3Count = 0;
    int potatosPhase4Count = 0;
    Vec2 sPos{0};  ///< Where the latest tool flew in from.
};

}  // namespace playhouse

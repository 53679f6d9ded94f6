#include "games/chips/drag_item_to.h"
#include "games/chips/peel/peel_potato_scene.h"
#include "games/slushy/refill/drag_item.h"
#include "tests/support/chips_road.h"
#include "tests/support/doors.h"
#include "tests/support/playthrough.h"

namespace playhouse {
namespace {

/// Something that a finger carries to a target and lands there when it lifts.
struct Carried {
    const char* name;
    const Door& door;
    const char* scene;  ///< Where the way to it begins.
    /// What comes before the first carry, and what each waits for.
    std::function<void(Playthrough&)> prepare, ready;
    std::function<Ref<Object>()> item;
    std::function<Spot()> target;
    std::function<bool()> landed;
};

bool GateOpenFor(DragItem::Number item) {
    return DragItem::OneItemEnabledNo() == item && !Find<DragItem>("Pitcher")->movingBack();
}

/// The first of the bags that wait on the mats.
Ref<DragItem_to> OfferedBag() {
    for (const Ref<Object>& bag : Find("Bags")->children()) {
        if (bag->Get<DragItem_to>()->enabled()) return bag->Get<DragItem_to>();
    }
    return {};
}

const Carried kCarried[] = {
    {"the pitcher over a cell of the mold", kSlushyDoor, "MakeIce",
     [](Playthrough& player) {
         player.UntilTouchable("ButtonScrollNext");
         player.Down("ButtonScrollNext");
         player.Until("the mold is in view", [] { return Spot("Slot1/Mold").pixel().x < 550; });
         player.Up();
         player.Tap("Slot1/Mold");
     },
     [](Playthrough& player) {
         player.Until("the pitcher may be taken", [] { return GateOpenFor(DragItem::kPitcher); });
     },
     [] { return Find("Pitcher"); },
     [] {
         return Spot(Spot("Mold/Cell1").pixel() + Vec2{20, -50});
     },
     [] { return bool(Find("Mold/Cell1/Water")); }},
    {"a potato over the hook", kChipsDoor, "Garden",
     [](Playthrough& player) {
         chips::Road road{player};
         road.Dig();
         road.Next("PeelPotato");
     },
     [](Playthrough& player) {
         player.UntilTouchable("ButtonSettings");
         player.Until("the basket may be taken from", [] { return DragItem_to::gateOpen(); });
     },
     [] { return Find<PeelPotatoScene>()->BasketPotatoes[0]; }, [] { return Spot(400, 800); },
     [] {
         // A potato that is hung up leaves the basket.
         const Ref<Object> potato = Find<PeelPotatoScene>()->BasketPotatoes[0];
         return !potato || !potato->Get<DragItem_to>()->enabled();
     }},
    {"a bag over the shelf", kChipsDoor, "ShelvesScene", [](Playthrough&) {},
     [](Playthrough& player) {
         player.Until("a bag", [] { return OfferedBag() && DragItem_to::gateOpen(); });
     },
     [] { return Ref<Object>(OfferedBag()->object()); },
     [] { return Spot(*OfferedBag()->TargetPoint.at(0)); },
     [] { return !OfferedBag() || OfferedBag()->TargetPoint.at(0)->childCount() > 0; }},
};

/// What cuts a stroke short while the finger holds the item over its target.
struct Interruption {
    const char* name;
    void (*happen)(Playthrough&);
};

const Interruption kInterruptions[] = {
    {"the focus is lost",
     [](Playthrough& player) {
         player.Focus(false);
         player.Wait(1);
         player.Focus(true);
     }},
    {"the home question opens",
     [](Playthrough& player) {
         player.Back();
         player.Wait(1);
         player.Press(OnPopUp("PopUpAreYouSure", "ButtonNo"));
     }},
};

struct CutShort : Playthrough {
    /// The finger stays down over the target.
    void Carry(const Object& item, const Carried& carried) {
        Down(item);
        Move(0.5f, carried.target());
        Wait(0.3f);
    }
};

TEST_F(CutShort, AnItemHeldOverItsTargetWhenTheStrokeIsCutShortLandsNowhereAndFliesBack) {
    for (const Carried& carried : kCarried) {
        Boot();
        EnterGame(*this, carried.door);
        Load(carried.scene);
        Until(carried.scene);
        carried.prepare(*this);
        for (const Interruption& interruption : kInterruptions) {
            SCOPED_TRACE(fmt::format("{}, when {}", carried.name, interruption.name));
            carried.ready(*this);
            const Ref<Object> item = carried.item();
            const Vec2 rest = Spot(*item).pixel();
            Carry(*item, carried);
            interruption.happen(*this);
            Up();
            Wait(1.5f);
            EXPECT_FALSE(carried.landed());
            EXPECT_LT(Distance(Spot(*item).pixel(), rest), 1);
        }
        // The same carry, ended by the finger, does land.
        carried.ready(*this);
        Carry(*carried.item(), carried);
        Up();
        Until(carried.name, carried.landed);
    }
}

}  // namespace
}  // namespace playhouse

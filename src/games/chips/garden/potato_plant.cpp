#include "games/chips/garden/potato_plant.h"

#include "games/chips/drag_item_to.h"
#include "games/chips/garden/potato_garden_scene.h"

namespace playhouse {
namespace {

constexpr float kRevealSeconds = 1.f / 3;

}  // namespace

Ref<Object> PotatoAmong(const std::vector<Ref<Collider>>& hits) {
    for (const Ref<Collider>& hit : hits) {
        if (hit->object().tag == "Potato") return hit->object();
    }
    return {};
}

void PotatoPlant::DigPotato() {
    if (phase < kShrinkingDigs) {
        dirt->object().scale = Vec2{scaleDirt[++phase]};
    } else {
        bFoundPotato = true;
        object().Get<Collider>()->Remove();
        StartRoutine(ShowPotato());
    }
    onDug.Invoke();
}

Routine PotatoPlant::ShowPotato() {
    const Ref<Image> stem = object().Child("Stem").Get<Image>();
    // Collected before it is reported as found, it would leave the shovel switched off for good.
    const Ref<DragItem_to> item = potatoItem->Get<DragItem_to>();
    item->SetEnabled(false);
    potatoItem->SetActive(true);
    // The heap stays as the last dig left it; only the stem withers.
    const auto reveal = [&](float t) {
        potato->color.a = t;
        stem->color.a = 1 - t;
    };
    co_await Over(kRevealSeconds, reveal);
    stem->object().Destroy();
    item->SetEnabled(true);
    MainCamera()->object().Get<PotatoGardenScene>()->FoundPotato(*potatoItem);
}

}  // namespace playhouse

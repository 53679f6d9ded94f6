#pragma once

#include <vector>

#include "games/chips/garden/potato_plant.h"
#include "games/chips/garden/shovel_drag_script.h"

namespace playhouse {

/// The garden: dig potatoes up and put them in the basket. Three are enough to go on, and six fill it.
class PotatoGardenScene : public Component {
public:
    PotatoGardenScene() { Answers("NextPotato", &PotatoGardenScene::NextPotato); }

    Ref<ShovelDragScript> Shovel;
    std::vector<Ref<PotatoPlant>> PotatoPositions;
    /// A ghostly shovel with the state "tutorial". Its parent is moved onto the plant to dig.
    Ref<Animator> animShovelTutorial;
    int periodTutorial = 8;  ///< Seconds.
    Ref<Object> animButtonNext;

    void FoundPotato(const Object& potato);
    void ButtonNextClicked();

protected:
    void OnStart() override { StartRoutine(Begin()); }

private:
    Routine Begin();
    void NextPotato();
    void StartShovelHints();
    void TestTutorial_to();
    Ref<PotatoPlant> PlantToHint() const;

    int timeTutorial = 4;
};

}  // namespace playhouse

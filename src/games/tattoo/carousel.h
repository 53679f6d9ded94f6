#pragma once

#include <vector>

#include "framework/framework.h"

namespace playhouse {

/// The strip of models. A swipe or an arrow moves it by one panel, and the one in the middle can be chosen.
class Carousel : public Component {
public:
    struct ModelPanel {
        Ref<Object> panel;  ///< Its animator has the bool "bSelected".
        Ref<Image> frame;
        Ref<Button> select;
        Ref<Object> videoBadge;  ///< The first model has none.
    };

    Carousel();

    /// From left to right, at least two.
    std::vector<ModelPanel> ItemPanels;
    Ref<Object> ContentHolder;
    Ref<Button> Next, Prev;
    Sprite FrameSelected;

    void btnNext() { Advance(1); }
    void btnPrevious() { Advance(-1); }
    /// A model's select button: chooses the centred one, or asks for the video that opens it.
    void UnlockPlayer(int model);
    /// That model's video was watched.
    void OpenForGood(int model);

    int centred() const { return ActiveItemNo; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    enum class Motion { Idle, Dragged, Coasting, Snapping };

    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag();
    void Coast();
    void StopAtEnds();
    void AdvanceBeyond(float margin);
    void Advance(int step);
    void ScalePanels();
    void EnableButtons();
    void SelectPanel();

    // In world units.
    float stripX() const { return ContentHolder->position().x; }
    void MoveStrip(float x) { ContentHolder->SetPosition({x, startPos.y}); }
    float slotX() const { return startPos.x - itemDistanceX * ActiveItemNo; }
    int lastPanel() const { return std::ssize(ItemPanels) - 1; }

    bool b_Enabled = true;
    Motion motion_ = Motion::Idle;
    int ActiveItemNo = 0;
    float speedX = 0;
    float prevX = 0;
    float itemDistanceX = 0;
    Vec2 diffPos{0};
    Vec2 startPos{0};
};

/// Registers what the videos for the second to fourth model do.
void AddModelVideoEffects();

}  // namespace playhouse

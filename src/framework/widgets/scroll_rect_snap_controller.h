#pragma once

#include <optional>
#include <vector>

#include "platform/platform.h"

namespace playhouse {

/// A list that shows one item at a time and glides to the nearest when it slows down. It sits on the content
/// of a scroll view, beside a grid layout; the content's children, at least one, are the items.
class ScrollRectSnapController : public Component {
public:
    bool horizontalList = true;
    /// Used where the grid has no values of its own.
    float cellSizeX = 0;
    float cellSizeY = 0;
    float spacing = 0;
    /// The share of the remaining way that a glide covers in a frame.
    float lerpingSpeed = 0.2f;
    float focusedElementScale = 1;
    float unfocusedElementsScale = 0.7f;
    Ref<Object> backwardButton;
    Ref<Object> forwardButton;

    int currentCharacter = 0;

    void ForwardButtonPressed() { StepBy(1); }
    void BackwardButtonPressed() { StepBy(-1); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetUpGrid();
    void SetCurrentCharacter();
    void SetLerpPositionToClosestSnapPoint();
    void ScaleNearItems();
    void Glide();
    void UpdateButtons();
    void StepBy(int items);
    Routine ButtonPressed();

    int axis() const { return horizontalList ? 0 : 1; }
    int count() const { return static_cast<int>(listOfCharacters.size()); }
    float step() const { return 2 * currentCharCheckTemp; }
    float place() const { return object().localPosition()[axis()]; }
    /// Where the content is when that item is in the window.
    float PlaceOf(int item) const { return horizontalList ? snapPositions[item] : -snapPositions[item]; }
    /// The first snap position whose window holds the content, if any.
    std::optional<int> SnapPointInWindow() const;
    /// A column reads its snap positions from the far end.
    int ItemAt(int snapPoint) const { return horizontalList ? snapPoint : count() - 1 - snapPoint; }

    Ref<ScrollView> view_;
    std::vector<Ref<Object>> listOfCharacters;
    std::vector<float> snapPositions;
    float currentCharCheckTemp = 0;  ///< Half a step.
    Vec2 newLerpPosition{0};
    bool lerping = false;
    bool holdingRect = false;
    bool buttonPressed = false;
};

using TattooScrollRectSnapController = ScrollRectSnapController;
using FingerScrollRectSnapController = ScrollRectSnapController;

/// Has places for advertisements, and shows none.
class FigerScrollRectSnapController : public ScrollRectSnapController {
public:
    void LoadCurrentAdInScroll(float /*delay*/) {}
    void CancelAllAds() {}
};

}  // namespace playhouse

/*
 * OnCreate works out one snap position per item from the grid's cell and spacing, and from then on
 * the content's place along the axis is compared with them. Each frame finds the current item,
 * starts a glide if the list is free and slow, scales the items near the current one, moves the
 * glide on and updates the buttons. The buttons' steps use the same glide, with a target of their
 * own.
 */
#include "framework/widgets/scroll_rect_snap_controller.h"

namespace playhouse {
namespace {

constexpr float kSettlingSpeed = 100;
constexpr float kStepLockSeconds = 0.4f;

constexpr float kInactiveAlpha = 0.3f;

void SetButtonActive(Object& button) {
    button.Get<Image>()->color = kWhite;
    button.Get<Button>()->interactable = true;
}

void SetButtonInactive(Object& button) {
    button.Get<Image>()->color = kWhite.WithAlpha(kInactiveAlpha);
    button.Get<Button>()->interactable = false;
}

void SetButton(Object& button, bool active) {
    active ? SetButtonActive(button) : SetButtonInactive(button);
}

}  // namespace

void ScrollRectSnapController::OnCreate() {
    // Comes first because it may replace the cell size and spacing from which everything below is
    // derived.
    SetUpGrid();
    const Vec2 cell{cellSizeX, cellSizeY};
    object().parent()->sizeDelta = cell;
    view_ = object().parent()->Get<ScrollView>();
    view_->horizontal = horizontalList;
    view_->vertical = !horizontalList;

    // A cell of 200 with spacing 20 gives 110, and so a step of 220.
    currentCharCheckTemp = (cell[axis()] + spacing) / 2;
    listOfCharacters = object().children();
    const float length = count() * step() - spacing;
    object().sizeDelta = cell;
    object().sizeDelta[axis()] = length;
    // Beyond the first item, so that the list springs in.
    object().anchoredPosition[axis()] = (length - 2 * spacing) * (horizontalList ? 1 : -1);

    for (int item = 0; item < count(); ++item) {
        // In descending order: three cells of 200 with spacing 20 have length 640 and snap at 220,
        // 0 and -220.
        snapPositions.push_back((length - cell[axis()]) / 2 - item * step());
        listOfCharacters[item]->scale = Vec2{item == 0 ? focusedElementScale : unfocusedElementsScale};
    }
}

void ScrollRectSnapController::SetUpGrid() {
    GridLayout& grid = *object().Get<GridLayout>();
    // The grid's own values win; the fields fill in where it has none, and are then overwritten
    // with what the grid uses.
    if (grid.cellSize == Vec2{0}) grid.cellSize = {cellSizeX, cellSizeY};
    cellSizeX = grid.cellSize.x;
    cellSizeY = grid.cellSize.y;

    if (grid.spacing == Vec2{0}) grid.spacing[axis()] = spacing;
    if (grid.spacing[axis()] != 0) spacing = grid.spacing[axis()];
    grid.fixed = horizontalList ? GridLayout::Fixed::Rows : GridLayout::Fixed::Columns;
    grid.count = 1;
}

void ScrollRectSnapController::OnFrame() {
    if (Input().pointerHeld() && !buttonPressed) {
        holdingRect = true;
        // Aiming at the present place lets Glide end a running glide in this same frame, so the
        // list is not pulled from under the finger.
        newLerpPosition = object().localPosition();
    }
    if (Input().pointerReleased()) holdingRect = false;

    SetCurrentCharacter();
    if (!lerping && !holdingRect && std::abs(view_->velocity[axis()]) < kSettlingSpeed) {
        SetLerpPositionToClosestSnapPoint();
    }
    ScaleNearItems();
    if (lerping) Glide();
    UpdateButtons();
}

std::optional<int> ScrollRectSnapController::SnapPointInWindow() const {
    for (int i = 0; i < count(); ++i) {
        const float offset = place() - snapPositions[i];
        // The extra unit below makes neighbouring windows overlap instead of leaving a gap; in the
        // overlap the lower index wins.
        if (offset > -currentCharCheckTemp - 1 && offset <= currentCharCheckTemp) return i;
    }
    return {};
}

void ScrollRectSnapController::SetCurrentCharacter() {
    // Beyond the ends no window matches, and the last current item stands.
    if (const auto point = SnapPointInWindow()) currentCharacter = ItemAt(*point);
}

void ScrollRectSnapController::SetLerpPositionToClosestSnapPoint() {
    const auto point = SnapPointInWindow();
    if (!point) return;
    newLerpPosition = Vec2{0};
    newLerpPosition[axis()] = snapPositions[*point];
    lerping = true;
    currentCharacter = ItemAt(*point);
}

void ScrollRectSnapController::ScaleNearItems() {
    for (int item = std::max(currentCharacter - 1, 0); item <= std::min(currentCharacter + 1, count() - 1);
         ++item) {
        const float stepsAway = std::abs(place() - PlaceOf(item)) / step();
        // Falls evenly with distance: with scales 1 and 0.7, an item half a step away gets 0.85,
        // and one a full step away 0.7.
        const float scale = focusedElementScale - (focusedElementScale - unfocusedElementsScale) * stepsAway;
        listOfCharacters[item]->scale = Vec2{std::max(unfocusedElementsScale, std::abs(scale))};
    }
}

void ScrollRectSnapController::Glide() {
    object().SetLocalPosition(Lerp(object().localPosition(), newLerpPosition, lerpingSpeed));
    // Each frame covers a share of what remains, which alone would never quite arrive, so the last
    // unit is jumped.
    if (Distance(object().localPosition(), newLerpPosition) >= 1) return;

    object().SetLocalPosition(newLerpPosition);
    view_->velocity = Vec2{0};
    lerping = false;
    // ScaleNearItems reaches just the neighbours of the current item, so those passed on the way
    // are reset here.
    for (int item = 0; item < count(); ++item) {
        if (item != currentCharacter) listOfCharacters[item]->scale = Vec2{unfocusedElementsScale};
    }
}

void ScrollRectSnapController::UpdateButtons() {
    // Moving forward lowers the place of a row but raises that of a column, hence the swap below.
    // Half a spacing is allowed for: with the last snap at -220 and spacing 20, there is room down
    // to -210.
    const bool roomToFall = place() > snapPositions.at(count() - 1) + spacing / 2;
    const bool roomToRise = place() < snapPositions.front() - spacing / 2;
    SetButton(*forwardButton, horizontalList ? roomToFall : roomToRise);
    SetButton(*backwardButton, horizontalList ? roomToRise : roomToFall);
}

void ScrollRectSnapController::StepBy(int items) {
    const int wanted = currentCharacter + items;
    if (buttonPressed || wanted < 0 || wanted >= count()) return;
    currentCharacter = wanted;
    newLerpPosition = object().localPosition();
    newLerpPosition[axis()] = PlaceOf(wanted);
    lerping = true;
    StartRoutine(ButtonPressed());
}

Routine ScrollRectSnapController::ButtonPressed() {
    // While this is set, further steps are refused and a held pointer does not take hold of the
    // list, which would cut the glide short.
    buttonPressed = true;
    co_await Seconds(kStepLockSeconds);
    buttonPressed = false;
}

}  // namespace playhouse

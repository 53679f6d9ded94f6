#pragma once

#include <array>
#include <optional>

#include "games/slushy/game_data.h"

namespace playhouse {

/// The strip of flavour containers. It comes to rest with one of them in the middle, whose handle then pours,
/// asks for a refill or unlocks, as its level has it.
///
/// Containers are numbered from 1. Each has the children "Top", "Bottom", "SlushyMask/Slushy", "HandleBG" and
/// "iconWatchVideo".
class SlushyFlavorsSlider : public Component {
public:
    Ref<ScrollView> scrollRect;
    /// The top and the bottom of an empty container, and of a filled one.
    std::array<Sprite, 2> LockContainerGraphis, UnlockContainerGraphis;
    /// The lock that a video opens, and the one that gems open.
    std::array<Sprite, 2> lockerSprite;

    void EnableMove(bool enable);
    void BeginDrag();
    void EndDrag();

    /// A tap beside the handle. It brings a neighbour to the middle, where only pouring needs the handle
    /// itself.
    void ContainerClicked(int number);
    void HandleDown();
    void HandleUp();
    /// Opens the container that is waiting for it, if there is one.
    void UnlockFlavor();
    /// For each unit poured.
    void DecreaseSlushyInContainer();
    void FillSlushFlavorFinished();

    Object& Container(int number) const { return scrollRect->content->Child(number - 1); }
    Image& SlushOf(int number) const { return *Container(number).Child("SlushyMask/Slushy").Get<Image>(); }
    /// The container whose handle reacts; none while the strip moves.
    std::optional<int> centred() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    enum class Motion { Resting, Dragged, Coasting, Snapping };

    // The strip.
    Routine WakeUp();
    float PlaceOf(int number) const { return (number - 0.5f) * horizontalStep; }
    void Coast();
    void SnapTo(int number);
    void Snap();
    void SetActiveHandle(Ref<Graphic> handle);

    // The containers.
    void SetFlavorContainers();
    void ShowLevel(int number);
    void MoveHandle(bool down);
    void AskForRefill();
    void ButonWatchVideoClicked();
    Routine ContainerPulse(Ref<Object> container);

    bool bEnableMove = true;
    Motion motion_ = Motion::Resting;
    int childCount = 0;
    float horizontalStep = 0;
    int selectedFlavor = GameData::kNoFlavor;

    Ref<Graphic> activeHandle;
    bool bHandleDown = false;
    int step = 0;  ///< Units poured since a level last went down.
    std::optional<int> waitingForUnlock_;
};

}  // namespace playhouse

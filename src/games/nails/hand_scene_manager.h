#pragma once

#include "games/nails/hand_display.h"

namespace playhouse {

/// The controller of the whole hand: shapes, rings, the bracelet, and copying one nail onto others.
class HandSceneManager : public HandDisplay {
public:
    Ref<Object> nailShapesContentHolder;
    /// Shown on each bare finger while rings are being placed.
    PerFinger<Image> ringPreviews;
    Ref<Animator> ringsAnimator;
    /// The mark on the button of the bracelet that is worn.
    Sprite xSprite;
    Ref<Animator> tapHereAnimator;
    Ref<Object> tapHereArrowsHolder;
    Ref<Object> copyNailsLayer;
    Ref<Image> copyButtonBg;

    void ResetNailShapesAndTextures();
    /// Puts it on or, if it is worn, takes it off.
    void SetBracelet(int button);

    /// Begins placing that ring.
    void SelectRing(int button);
    void SetSelectedRing(int finger);
    /// Takes the chosen ring off, or swaps another for it.
    void ClearRing(int finger);
    /// Ends the placing: a worn ring is then only worn, and a tap on it does nothing.
    void HideRingPreviews();
    /// Lets go of the selected tattoo too.
    void ExitRingSelection();

    bool copyMode() const { return copyNailsLayer->activeSelf(); }
    void ToggleCopyNailsMode();
    /// The first nail tapped is the source, and those after it are made like it.
    void CopyNailButton(int nail);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void LockNailShapes();
    Routine Timer();
    void ChooseSource(std::optional<int> nail);
    void LetWornRingsBeTapped(bool tappable);

    static constexpr float kHintAfter = 5;

    float timer = kHintAfter;
    std::optional<int> selectedNailIndex;
};

}  // namespace playhouse

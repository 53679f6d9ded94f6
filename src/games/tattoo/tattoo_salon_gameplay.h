#pragma once

#include "framework/paint/pendravel.h"
#include "games/tattoo/progress_bar.h"
#include "games/tattoo/stencil_pictures.h"
#include "games/tattoo/stencil_placement.h"
#include "games/tattoo/tattoo_game_data.h"
#include "games/tattoo/tattoo_screen.h"

namespace playhouse {

class TattooMachine;

enum class SalonPhase {
    ChoosingStencil,
    StencilShown,
    ReadyToRub,
    Rubbing,
    RubbedOn,
    Peeling,
    PeeledOff,
    Tracing,  ///< And wiping the drops away afterwards.
    Sparkling,
    Colouring,
    // The erase road.
    Soaking,
    Lasering,
    Erased,
    Foamed = 14,
    Clean,
};

/// The controller of "TattooSalon": one stencil on one place, from the menu to the coloured tattoo, or on to
/// bare skin again. The tools read `Phase`, and report here when their job is done.
class TattooSalonGameplay : public TattooScreen {
public:
    SalonPhase Phase = SalonPhase::ChoosingStencil;

    // The body, by slot.
    std::array<Ref<Image>, kSlotCount> tattooLocationBG;
    std::array<Vec2, kSlotCount> tattooStencilPostitons{};
    std::array<Vec2, kSlotCount> tattooStencilScale{};
    std::array<float, kSlotCount> tattooStencilRotations{};
    std::array<Color, TattooGameData::kModelCount> modelColor;
    /// What is worn around each place, by model and place. They begin hidden.
    std::array<std::array<Ref<Object>, TattooGameData::kPlaceCount>, TattooGameData::kModelCount> outfits;

    // What lies on the skin.
    Ref<CanvasGroup> stencilHolder;
    Ref<RawImage> stencil;
    Ref<Animator> animStencilPaper;
    Ref<Pendravel> paintEngine;
    Ref<Image> TattooRemoveFluid;
    Ref<ParticleSystem> psTattoo;
    TextureRef inkBrush, eraserBrush;

    Ref<TattooMachine> tattooMachine;
    Ref<Image> tattooMachineInkColor;
    Ref<Object> tattooMachineInkBottle;
    Ref<ProgressBar> progressBar;

    /// The trays of the stencils, the inks and the removal tools, with the bool "bShow".
    Ref<Animator> ButtonsHolderAnim, InkHolderAnim, ButtonsHolderAnim2;
    /// The buttons on the last of them.
    Ref<Object> ButtonCotton, ButtonCream, ButtonCloth, ButtonWipe;
    Ref<Object> ButtonNext, ButtonErase;

    /// The hand, and where it shows the rubbing and the peeling.
    Ref<Animator> animTutorial;
    enum TutorialPosition { kRubPoint, kPeelPoint };
    std::array<Ref<Object>, 2> TutorialPositions;

    void ShowStencil(const Sprite& spr, int stencilIndex);
    void AdjustStencilRotationAndSize(int stencilIndex);
    void StencilApplied();
    void StencilPelledOff();
    void EraseBloodPhase();
    void StencilFirstPassDone();
    void SetInk(Color inkColor);

    void ShowLaser();
    void TestErasedTattoo();
    Routine TattooRemoved();

    void ButtonEraseTattooClicked();
    void ButtonNextClicked();

    /// Puts the hand on an object, in one of its states. In "default" it is unseen.
    void PointAt(const Object& target, std::string_view state);
    void HideHand() { animTutorial->Play("default"); }
    void Sparkle();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void SetScene();
    Routine OpenCurtain();
    Routine WShowStencil();
    Routine WStencilPelledOff();
    Routine WShowZOZ();
    Routine ShowEraseTattoo();
    void HintAtPaper();
    void OfferTools(std::initializer_list<Ref<Object>> buttons);
    void KeepTattoo(bool bDone);

    void SetUpColouring();
    void SetInkBrush(Color color);
    void SetEraser();
    void LockAroundStencil();
    void SetPixelsZOZFromTex(Pixels picture);
    /// The stencil, with its lines weakened for the overlay to draw them again.
    void SetPixelsZOZFromTexAlpha(const Pixels& stencil) { SetPixelsZOZFromTex(WithWeakLines(stencil)); }
    /// The ink with the lines over it.
    TextureRef FinishedTattoo() const;

    int locationIndex = 0;
    bool bEraseTattoo = false;
    TextureRef paintSurface;  ///< The chosen stencil, as it is drawn.
    TextureRef maskTexture;
    int tX = -1, tY = -1;  ///< A pixel in the area to colour.
};

}  // namespace playhouse

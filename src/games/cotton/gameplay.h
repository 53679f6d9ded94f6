#pragma once

#include "games/cotton/cotton_stick.h"
#include "games/cotton/decorations_menu_script.h"

namespace playhouse {

/// The controller of the scene in which a cotton candy is chosen, spun and decorated.
class Gameplay : public Component {
public:
    enum class Phase {
        ShapeMenu = 1,
        StickMenu = 2,
        FlavorMenu = 3,
        FlavorAnimation = 4,
        HandOver = 5,
        Machine = 6,
        CandyDecorations = 10,
        GiftDecorations = 11,
        Capture = 12,
    };
    /// The elements of `AnimMiniGames`. A menu is shown through its animator's parent, the machine through
    /// its grandparent.
    enum MiniGame { kShapes, kSticks, kFlavors, kMachine };
    static constexpr int kToysEdge = 4;

    Gameplay();

    Phase GamePhase = Phase::ShapeMenu;
    std::array<Ref<Animator>, 4> AnimMiniGames;
    Ref<Object> ButtonHome, ButtonReplay, ButtonNext, ButtonBack;

    // The choices. A stick or a flavour has its lock badges where a tile has them.
    std::vector<Ref<Object>> shapeIcons, stickItems, flavorItems;
    Ref<CanvasGroup> SelectedItemHolder, Vignete;
    Ref<Object> ParticlesSelectShape;

    // The machine.
    Ref<Image> FlavorCream, JarLabel;
    Ref<Text> JarText;
    Ref<ParticleSystem> PSFlavor, PSFlavorMagic;
    Ref<Object> psHolder;  ///< Out of sight: whichever of the two is not needed stays here.
    std::vector<Sprite> MagicCottonSprites, WhiteCottonSprites;
    std::vector<Ref<Image>> CottonImages;  ///< The rings of floss, and last the haze.
    Ref<Image> CottonSpriteSugar;
    Ref<Button> ButtonMachineOn;

    // The candy.
    Ref<CottonStick> cottonStick;
    std::vector<Sprite> ShapeSprites, ShapeSpritesMagic;
    Ref<Object> psAddCottonFinished;
    Ref<DecorationsMenuScript> decorationsMenu;
    Ref<DecorationTransformFlower> decorationTransform;
    /// The walls of each shape, and last those of the toys.
    std::vector<Ref<Object>> shapeEdgeColliders;

    // The numbers count from 1.
    void ButtonChooseShapeClicked(int shapeIndex);
    void ButtonChooseStickClicked(int stickIndex);
    void ButtonChooseFlavorClicked(int flavorIndex);
    void ButtonMachineOnClicked();
    void ButtonNextClicked();
    void ButtonBackClicked();
    void ButtonReplayClicked();
    void btnHomeClicked();

protected:
    void OnStart() override { StartRoutine(Arrive()); }

private:
    Routine Arrive();
    /// By their initials: Home, Back, Next, Replay.
    void SetUIBittons(std::string_view activeBittonsString);
    void SetUnlockedSticks();
    void SetUnlockedFlavors();
    void EndWatchingVideo();
    void EnterDecorationMenu(Phase phase);
    Routine CaptureAndLoadNext();

    Routine AnimateSelectShape(Ref<Object> selectedShape);
    Routine AnimateSelectStick(Ref<Object> selectedStick);
    Routine AnimateSelectFlavor(Ref<Object> selectedFlavor);
    void LiftOut(Object& item);
    void PutBack(Object& item);
    /// One frame of a chosen item's way to the middle.
    void Present(Object& item, Vec2 target, float t);
    Routine FadeChoiceAway(Ref<Object> item);
    Routine ChangeMenu(MiniGame from, MiniGame to);

    void ApplyFlavorLook(const Object& flavor);
    Routine ShowMakeCottonGame();
    void StartTutorial();
    Routine DelayTutorial(bool atOnce);
    void MachineStarted();
    void AddCottonFinished();
    Routine ShowBottomMenuDly();

    Object& MenuOf(MiniGame game) const { return *AnimMiniGames[game]->object().parent(); }
    Animator& machine() const { return *AnimMiniGames[kMachine]; }

    Ref<Object> tmp_selectedFlavor;
    Ref<Object> tmp_parentOld;  ///< Of the item that is being presented.
};

}  // namespace playhouse

// From the chosen flavour to the first decoration menu.

#include "framework/framework.h"
#include "games/cotton/gameplay.h"

namespace playhouse {
namespace {

/// How far the first game's lessons have come. Later games show them only to a player who hesitates.
constexpr StoredInt kTutorial{"TUTORIAL"};
// The order counts: the stored number only grows, and MachineStarted compares it with >=.
enum Lessons { kNone, kMachineShown, kStickShown };
constexpr float kHesitationSeconds = 9;

}  // namespace

void Gameplay::ApplyFlavorLook(const Object& flavor) {
    const Object& jar = flavor.Child("Look");
    FlavorCream->sprite = jar.Child("FlavorCream").Get<Image>()->sprite;
    JarLabel->sprite = jar.Child("Label").Get<Image>()->sprite;
    JarText->text = jar.Child("Text/Text 1").Get<Text>()->text;
    JarText->fontSize = jar.Child("Text/Text 1").Get<Text>()->fontSize;
    PSFlavor->color = jar.Child("Particle System").Get<ParticleSystem>()->color;

    const bool rainbow = CottonData().rainbow();
    // White as a tint leaves a picture as it is, so the rainbow sprites keep their own colours.
    // The others take the colour of the jar's particles.
    const Color sugar = rainbow ? kWhite : PSFlavor->color;
    const std::vector<Sprite>& floss = rainbow ? MagicCottonSprites : WhiteCottonSprites;
    // Runs over the sprites, so CottonImages must be at least as long as the chosen list, or at()
    // throws.
    for (std::size_t ring = 0; ring < floss.size(); ++ring) {
        CottonImages.at(ring)->sprite = floss[ring];
        CottonImages.at(ring)->color = sugar;
    }
    cottonStick->CottonShape->sprite =
        (rainbow ? ShapeSpritesMagic : ShapeSprites).at(CottonData().SelectedShape - 1);
    cottonStick->CottonShape->color = sugar;

    (rainbow ? PSFlavor : PSFlavorMagic)->object().SetParent(*psHolder);
    if (rainbow) return;
    CottonSpriteSugar->color = sugar;
    // Half way from white gives a paler tint: a channel of 0.2 becomes 0.6. It has to follow the
    // loop, which may have set the full colour on this image.
    CottonImages.back()->color = Lerp(kWhite, sugar, 0.5f);
}

Routine Gameplay::ShowMakeCottonGame() {
    GamePhase = Phase::Machine;
    // The flavour menu is kept for now, as it still has to play its way out and take the jar back.
    MenuOf(kShapes).Destroy();
    MenuOf(kSticks).Destroy();
    co_await Seconds(0.2f);
    co_await Over(0.5f, [&](float t) { SelectedItemHolder->alpha = 1 - t; });

    PlaySound(&SoundManagerFlower::ShowShelf);
    MenuOf(kFlavors).Get<Animator>()->SetTrigger("tHideGame");
    MenuOf(kMachine).parent()->SetActive(true);
    machine().Play("GameplayArrivalAnimation");
    co_await NextFrame();
    // Holds the machine at the start of its arrival for a second, while the flavour menu leaves.
    // The frame before lets the animator enter the state first.
    machine().SetEnabled(false);
    co_await Seconds(1);

    // Back under its own menu, the jar is destroyed along with it below instead of staying in the
    // holder.
    PutBack(*tmp_selectedFlavor);
    machine().SetEnabled(true);
    co_await NextFrame();
    MenuOf(kFlavors).Destroy();
    co_await Seconds(3.2f);
    PlaySound(&SoundManagerFlower::InsertSugar);
    co_await Seconds(3.8f);
    PlaySound(&SoundManagerFlower::ShowShelf);
    co_await Seconds(1);
    UnblockTaps();
}

void Gameplay::StartTutorial() {
    const bool firstLesson = kTutorial.Get() == kNone;
    if (firstLesson) kTutorial.Set(kMachineShown);
    // Started under a name so that ButtonMachineOnClicked can stop it; the routine's loop has no
    // end of its own. In the first game the hand shows at once, later after 9 seconds.
    StartRoutine("DelayTutorial", DelayTutorial(firstLesson));
    UnblockTaps();
    ButtonMachineOn->interactable = true;
}

Routine Gameplay::DelayTutorial(bool atOnce) {
    // The hand comes back for as long as the switch waits, as the stick's does.
    if (!atOnce) co_await Seconds(kHesitationSeconds);
    for (;;) {
        // The inner loop waits until the animator has left this state, so the next pause counts
        // from the end of the lesson and not from its beginning.
        machine().Play("MachineTutorial");
        while (machine().state() == "MachineTutorial") co_await NextFrame();
        co_await Seconds(kHesitationSeconds);
    }
}

void Gameplay::ButtonMachineOnClicked() {
    // Must come first, or the waiting routine could later play the tutorial over the running
    // machine.
    StopRoutine("DelayTutorial");
    PlaySound(&SoundManagerFlower::MachineOn);
    ButtonMachineOn->interactable = false;
    machine().Play("ScaleUp");
    PlaySound(&SoundManagerFlower::CottonMachine);
}

void Gameplay::MachineStarted() {
    cottonStick->object().SetActive(true);
    UnblockTaps();
    // A player who has had this lesson goes straight to the point where it would have ended.
    if (kTutorial.Get() >= kStickShown) return cottonStick->TutorialCottonStickAnimationFinished();
    cottonStick->StartTutorial();
    // Stored as the lesson begins, so it counts as shown even if the player leaves in the middle.
    kTutorial.Set(kStickShown);
}

void Gameplay::AddCottonFinished() {
    psAddCottonFinished->SetActive(true);
    machine().Play("AddCottonFinished");
    StartRoutine(ShowBottomMenuDly());
    StopSound(&SoundManagerFlower::CottonMachine);
}

// The finishing effects get 4 seconds to themselves. The machine is hidden one second after the
// menu is called, when the menu has begun to show.
Routine Gameplay::ShowBottomMenuDly() {
    co_await Seconds(4);
    BlockTaps();  // The menu must not be used before the candy has its walls.
    decorationsMenu->ShowBotttomMenu();
    co_await Seconds(1);
    machine().object().SetActive(false);
    decorationTransform->bMoveDecoratins = true;
    EnterDecorationMenu(Phase::CandyDecorations);
    UnblockTaps();
}

}  // namespace playhouse

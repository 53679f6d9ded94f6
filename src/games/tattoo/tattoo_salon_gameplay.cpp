// From the choice of a stencil to the first stroke of ink.

#include "games/tattoo/tattoo_salon_gameplay.h"

#include "framework/paint/paint_utils.h"
#include "games/tattoo/tattoo_machine.h"

namespace playhouse {
namespace {

constexpr float kStencilFadeSeconds = 0.25f;

}  // namespace

void TattooSalonGameplay::OnStart() {
    ButtonsHolderAnim->SetBool("bShow", true);
    SetScene();
    StartRoutine(OpenCurtain());
}

Routine TattooSalonGameplay::OpenCurtain() {
    BlockTaps();
    co_await Seconds(0.5f);
    Curtain().ShowScene();
}

void TattooSalonGameplay::SetScene() {
    const TattooGameData& data = TattooData();
    // A man with selectedLocation 2 has place 1 and so slot 7. The arrays of the body go by slot,
    // but the outfits go by model and place.
    locationIndex = SlotOf(data.isMan(), data.placeIndex());
    for (int slot = 0; slot < kSlotCount; ++slot)
        tattooLocationBG[slot]->object().SetActive(slot == locationIndex);
    // Two models share each set of slots, so the colour is what tells their skin apart here.
    tattooLocationBG[locationIndex]->color = modelColor.at(data.selectedModel);
    outfits.at(data.selectedModel)[data.placeIndex()]->SetActive(true);

    stencilHolder->object().anchoredPosition = tattooStencilPostitons[locationIndex];
    // The paper and the removal fluid take the same scale and turn, so that both lie on the skin
    // as this slot needs.
    for (Object* sheet : {&animStencilPaper->object(), &TattooRemoveFluid->object()}) {
        sheet->scale = tattooStencilScale[locationIndex];
        sheet->rotation = tattooStencilRotations[locationIndex];
    }
}

// The records in StencilSRP are measured on slot 0, so they are converted here to the slot in use;
// on slot 0 itself they apply unchanged.
void TattooSalonGameplay::AdjustStencilRotationAndSize(int stencilIndex) {
    const ScaleRotPosOftset& record = StencilSRP.at(stencilIndex);
    Vec2 ratio = tattooStencilScale[locationIndex] / tattooStencilScale[0];
    // With a ratio of 1.2 by 0.9, such a stencil takes 0.9 both ways: it isn't distorted, and it
    // fits the tighter side.
    if (record.izduzena) ratio = Vec2{std::min(ratio.x, ratio.y)};

    Object& image = stencil->object();
    // With slot 0 at 10 degrees, this slot at 25 and a record of 18, the image turns to 33.
    image.rotation = record.RotZ - (tattooStencilRotations[0] - tattooStencilRotations[locationIndex]);
    image.scale = ratio * Vec2{record.x, record.y};
    image.anchoredPosition = Vec2(record.posOffsetX, record.posOffsetY);
}

void TattooSalonGameplay::OnFrame() {
    // Handled before the release, so a press and release within one frame still end with the hint
    // showing.
    if (Phase == SalonPhase::StencilShown && Input().pointerPressed()) {
        HideHand();
        Phase = SalonPhase::ReadyToRub;
    }
    if (Input().pointerReleased()) HintAtPaper();
}

void TattooSalonGameplay::HintAtPaper() {
    using enum SalonPhase;
    // Relies on the order of the enum: StencilShown, ReadyToRub and Rubbing must stay next to each
    // other. In phases outside both tests a release brings up no hand.
    if (Phase >= StencilShown && Phase <= Rubbing)
        PointAt(*TutorialPositions[kRubPoint], "HandPointerApplyStencil");
    if (Phase == RubbedOn || Phase == Peeling)
        PointAt(*TutorialPositions[kPeelPoint], "HandPointerPeelOffStencil");
}

void TattooSalonGameplay::PointAt(const Object& target, std::string_view state) {
    animTutorial->object().SetPosition(target.position());
    animTutorial->Play(state);
}

void TattooSalonGameplay::Sparkle() {
    // The stencil's position depends on the slot and the record, so the particles are moved to it
    // before each burst.
    psTattoo->object().SetPosition(stencil->object().position());
    psTattoo->Play();
    PlaySound(&TattooSoundManager::ParticlesSound);
}

void TattooSalonGameplay::OfferTools(std::initializer_list<Ref<Object>> buttons) {
    // Buttons that aren't named get hidden, so a call states the whole content of the tray.
    for (const Ref<Object>& button : {ButtonCotton, ButtonCream, ButtonCloth, ButtonWipe})
        button->SetActive(std::ranges::count(buttons, button) > 0);
    ButtonsHolderAnim2->SetBool("bShow", true);
}

void TattooSalonGameplay::ShowStencil(const Sprite& spr, int stencilIndex) {
    ButtonsHolderAnim->SetBool("bShow", false);
    paintSurface = PaintUtils::ConvertSpriteToTexture2D(spr);
    // Done before the routine starts, so the stencil already lies right when it fades in.
    AdjustStencilRotationAndSize(stencilIndex);
    StartRoutine(WShowStencil());
}

// The phase stays ChoosingStencil until the stencil has faded in and taps are back, so an early
// press can't count as the start of rubbing. The waits for a physics step keep the passes over the
// pixels from all falling into one step.
Routine TattooSalonGameplay::WShowStencil() {
    BlockTaps();
    Sparkle();
    co_await NextPhysicsStep();
    stencil->texture = GenerateStencilTexture2D(paintSurface->pixels());
    co_await NextPhysicsStep();
    maskTexture = GenerateMaskTexture2D(paintSurface->pixels());
    // Stays at -1, -1 when no pixel is solid enough to take ink.
    const PixelPlace seed = SeedOf(paintSurface->pixels()).value_or(PixelPlace{-1});
    tX = seed.x;
    tY = seed.y;

    stencilHolder->object().SetActive(true);
    const auto fadeIn = [&](float t) { stencilHolder->alpha = t; };
    co_await Over(kStencilFadeSeconds, fadeIn, NextPhysicsStep());
    co_await Seconds(1);
    UnblockTaps();
    co_await Seconds(0.2f);

    Phase = SalonPhase::StencilShown;
    HintAtPaper();
    progressBar->Begin();
    // The tray was told to close in ShowStencil, about a second and a half ago; switching it off
    // there would have cut its animation short.
    ButtonsHolderAnim->object().SetActive(false);
}

void TattooSalonGameplay::StencilApplied() {
    // Set before the hint, which reads the phase and now points at the peeling instead of the
    // rubbing.
    Phase = SalonPhase::RubbedOn;
    HintAtPaper();
    animStencilPaper->Play("WaitToPeel");
    progressBar->Hide();
}

void TattooSalonGameplay::StencilPelledOff() {
    // Changed at once rather than in the routine, so that a release during its two seconds doesn't
    // bring the peeling hint back.
    Phase = SalonPhase::PeeledOff;
    StartRoutine(WStencilPelledOff());
}

Routine TattooSalonGameplay::WStencilPelledOff() {
    progressBar->Begin();
    PlaySound(&TattooSoundManager::RemoveStencil);
    BlockTaps();
    Sparkle();
    co_await Seconds(2);

    // The paper is gone for good from here on, so SetScene, which lays it out, can't run again.
    animStencilPaper->object().Destroy();
    UnblockTaps();
    // Must come before the phase changes: in Tracing the machine draws into this data on its
    // frames. It is built from the faint stencil's texture.
    tattooMachine->SetFirstPassTextureProgressData();
    tattooMachine->Offer();
    Phase = SalonPhase::Tracing;
}

// The machine calls this once tracing is complete, and has let go by then. If it were still held,
// PutAway would run the completion check again and come back here. The phase stays Tracing while
// the drops are wiped.
void TattooSalonGameplay::EraseBloodPhase() {
    tattooMachine->PutAway();
    OfferTools({ButtonWipe});
}

void TattooSalonGameplay::StencilFirstPassDone() {
    ButtonWipe->SetActive(false);
    Sparkle();
    // Neither Tracing nor Colouring, so the machine does no work until the routine is through.
    Phase = SalonPhase::Sparkling;
    StartRoutine(WShowZOZ());
}

Routine TattooSalonGameplay::WShowZOZ() {
    co_await Seconds(1);
    progressBar->Hide();
    SetUpColouring();
    co_await Seconds(1);

    Log("paintEngine drawEnabled");
    tattooMachine->Offer();
    // There is no wait between the offer and this, so the machine can't be taken up in the old
    // phase, in which BeginDrag wouldn't enable drawing.
    Phase = SalonPhase::Colouring;
    LockAroundStencil();
    for (Object* shown : {tattooMachineInkBottle.get(), &tattooMachineInkColor->object(),
                          &InkHolderAnim->object(), ButtonNext.get(), ButtonErase.get()})
        shown->SetActive(true);
    // Comes after the tray has been made active above, so the opening plays on a visible object.
    InkHolderAnim->SetBool("bShow", true);
}

}  // namespace playhouse

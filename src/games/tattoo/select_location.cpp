/*
 * Lets the player choose a body place for the next tattoo and shows those already made. OnStart
 * fills one panel for each place; when none is left empty, the panels give way to the whole body,
 * whose two sides fade into each other. A choice is kept in TattooData, marked by its frame, and
 * brings up the next button, which must stay hidden until then because ButtonNextClicked looks up
 * the chosen panel.
 */
#include "games/tattoo/select_location.h"

#include "games/tattoo/tattoo_game_data.h"

namespace playhouse {
namespace {

constexpr float kScaleOnPanel = 0.7f;
constexpr float kFlipSeconds = 0.5f;

void ShowKeptTattoo(RawImage& image, int place, float scale) {
    const auto& data = TattooData();
    ShowTattoo(image, data.UradjeneTetovaze[place], scale * data.UradjeneTetovazeScale[place],
               data.UradjeneTetovazeRotZ[place]);
}

}  // namespace

void SelectLocation::OnStart() {
    for (const Ref<Object>& hidden : {ButtonNext, ButtonFlipModel, wholeBody}) hidden->SetActive(false);
    Curtain().ShowScene();

    bool allDone = true;
    for (int place = 0; const PlacePanel& panel : Panels) {
        // A place counts as done when a texture is kept for it.
        const bool done = static_cast<bool>(TattooData().UradjeneTetovaze[place]);
        // The pictures are grouped by model, with one for each panel. With 6 panels, model 1 and
        // place 2 use picture 1 * 6 + 2 = 8.
        panel.picture->sprite = locationModels.at(Panels.size() * TattooData().selectedModel + place);
        // The index moves on here, so whatever needs the current place must come before this line.
        ShowKeptTattoo(*panel.tattoo, place++, kScaleOnPanel);
        panel.doneMark->SetActive(done);
        allDone = allDone && done;
    }
    if (allDone) ShowWholeBody();
}

void SelectLocation::ShowWholeBody() {
    for (const PlacePanel& panel : Panels) panel.panel->object().SetActive(false);
    for (const BodyTattoo& tattoo : bodyTattoos) ShowKeptTattoo(*tattoo.image, tattoo.place, 1);
    // Side 0 is the one seen first.
    bodySides[1]->object().SetActive(false);
    wholeBody->SetActive(true);
    ButtonFlipModel->SetActive(true);
    Service::OfScene()->CallShowAds();
}

void SelectLocation::SelectTattooLocation(int location) {
    BlockTapsFor(0.3f);
    TattooData().selectedLocation = location;
    for (int n = 1; const PlacePanel& panel : Panels) {
        // Locations count from 1, unlike the places in OnStart. Every frame is set again, which
        // also clears the earlier choice.
        panel.frame->sprite = n++ == location ? FrameSelected : NormalFrame;
        // Fits the frame to the sprite it has just been given, as the two may differ in size.
        panel.frame->SetNativeSize();
    }
    ButtonNext->SetActive(true);
    RestartSound(&TattooSoundManager::CheckButton);
}

void SelectLocation::ButtonNextClicked() {
    Panels.at(TattooData().placeIndex()).panel->Play("selected");
    GoOnTo("TattooSalon");
}

void SelectLocation::ButtonChangeSideClicked() {
    BlockTapsFor(0.4f);
    StopAllRoutines();
    // With sides numbered 0 and 1, 1 - bodySideNo is the other one.
    StartRoutine(ChangeSide(bodySideNo, 1 - bodySideNo));
    PlayClick();
}

Routine SelectLocation::ChangeSide(int curent, int next) {
    // The incoming side must be active before the fade, and the outgoing one is switched off only
    // after it, so both are drawn while their alphas add up to 1.
    bodySides[next]->object().SetActive(true);
    co_await Over(kFlipSeconds, [&](float t) {
        bodySides[curent]->alpha = 1 - t;
        bodySides[next]->alpha = t;
    });
    bodySides[curent]->object().SetActive(false);
    bodySideNo = next;
}

}  // namespace playhouse

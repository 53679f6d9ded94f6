/*
 * Takes a tool from its button to the finger and back. TakeOut hangs it over the tray,
 * BeginTesting polls its distance while it is dragged, and MoveBack or MarkDone settles it on the
 * button again. One switch is shared by all tools: StopTesting turns it off and PutOnButton turns
 * it on.
 */
#include "games/tattoo/tray_tool.h"

#include "games/common/flights.h"

namespace playhouse {
namespace {

/// Where a tool may be carried, in world units: off the top buttons.
constexpr Rect kReach{{-2.5f, -5.5f}, {2.5f, 1.6f}};
constexpr std::string_view kTest = "TestDistance";
constexpr float kTestPeriod = 0.1f;

struct ToolSwitch {
    bool on = true;
};

}  // namespace

bool& TrayTool::bEnableDrag() {
    return Shared<ToolSwitch>().on;
}

TrayTool::TrayTool(TrayToolReturn flight) : flight_(flight) {
    bounds = kReach;
}

void TrayTool::OnCreate() {
    // The last visit may have been left while a tool was busy.
    bEnableDrag() = true;
    dragItem->SetActive(false);
    StartParent = object().parent();
}

void TrayTool::TakeOut() {
    state_ = State::Out;
    // Noted while the tool is still at its button, since MoveBack glides to this point.
    StartPosition = object().position();
    icon->SetActive(false);
    dragItem->SetActive(true);
    object().SetParent(*ActiveItemHolder);
    ButtonsHolderAnim->SetBool("bShow", false);
}

void TrayTool::BeginTesting() {
    GrabByCentre();
    CallEvery(kTest, 0, kTestPeriod, [this] { TestDistance(); });
}

void TrayTool::StopTesting() {
    LetGo();
    bEnableDrag() = false;
    CancelCall(kTest);
    tutorialAnim->Play("default");
}

Routine TrayTool::MoveBack() {
    state_ = State::MovingBack;
    StopTesting();
    ButtonsHolderAnim->SetBool("bShow", true);
    co_await Seconds(flight_.pause);
    // Time follows from distance, so the speed is the same from anywhere: 3 units at 6 units a
    // second take half a second.
    co_await Glide(object(), StartPosition, Distance(object().position(), StartPosition) / flight_.speed);
    PutOnButton(State::OnButton);
}

void TrayTool::PutOnButton(State settled) {
    state_ = settled;
    dragItem->SetActive(false);
    icon->SetActive(true);
    // The parent comes first, since the local position of zero below is meant relative to the
    // button.
    object().SetParent(*StartParent);
    object().SetLocalPosition({0, 0});
    object().rotation = 0;
    object().scale = Vec2{1};
    bEnableDrag() = true;
}

void TrayTool::MarkDone() {
    PutOnButton(State::Finished);
    doneMark->SetActive(true);
}

}  // namespace playhouse

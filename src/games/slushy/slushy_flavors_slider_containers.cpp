/*
 * Draws the flavour containers at their stored levels and decides what a tap, a pull of the handle
 * or an unlock does with them. A level below kEmptyLevel means locked, kEmptyLevel means open but
 * without slush, and a higher one can be poured. Container numbers start at 1 and the stored list
 * at 0, so LevelOf converts between them. A pour runs from HandleDown through
 * DecreaseSlushyInContainer to HandleUp, while an empty container leads to the fruit scene and a
 * locked one to a payment.
 */
#include "games/common/unlock.h"
#include "games/slushy/slushy_flavors_slider.h"
#include "games/slushy/slushy_scene.h"

namespace playhouse {
namespace {

constexpr int kUnitsPerLevel = 7;
constexpr float kPixelsPerLevel = 3;
constexpr float kCrossFadeSeconds = 0.1f;

constexpr float kPulseSeconds = 0.25f;
constexpr float kPulseScale = 1.1f;
constexpr Vec2 kPulseRise{0, 30};

int& LevelOf(int number) {
    return SlushyData().FlavorsContainersList[number - 1];
}

}  // namespace

void SlushyFlavorsSlider::SetFlavorContainers() {
    for (int number = 1; number <= childCount; ++number) ShowLevel(number);
}

void SlushyFlavorsSlider::ShowLevel(int number) {
    const Node container = Container(number);
    const int level = LevelOf(number);

    Image& lock = container["iconWatchVideo"].Get<Image>();
    lock.SetEnabled(level < GameData::kEmptyLevel);
    lock.sprite = lockerSprite[GlobalValue::VideosOffered() ? 0 : 1];

    // An empty container is open, yet it keeps the locked look until it holds slush; only the lock
    // icon tells the two apart.
    const auto& [top, bottom] = level > GameData::kEmptyLevel ? UnlockContainerGraphis : LockContainerGraphis;
    container["Top"].Get<Image>().sprite = top;
    container["Bottom"].Get<Image>().sprite = bottom;

    // The clamp draws the slush of a locked container as low as that of an empty one. Each missing
    // level lowers it by 3 pixels, so 4 missing levels put it at y = -12.
    const int missing = GameData::kFullLevel - std::clamp<int>(level, 0, GameData::kFullLevel);
    SlushOf(number).object().anchoredPosition = {0, -kPixelsPerLevel * missing};
}

void SlushyFlavorsSlider::ContainerClicked(int number) {
    if (!bEnableMove) return;
    if (centred() != number) {
        PlayClick();
        StopSlushyHint();
        SnapTo(number);
    } else if (LevelOf(number) > GameData::kEmptyLevel) {
        PlayClick();
        ShowSlushyHint(0);
    } else {
        HandleDown();
    }
}

void SlushyFlavorsSlider::HandleDown() {
    if (!centred()) return;
    StopSlushyHint();
    const int level = LevelOf(selectedFlavor);
    if (level > GameData::kEmptyLevel) {
        SceneMessage("StartFillingCup", selectedFlavor - 1, Receiver::Required);
        MoveHandle(true);
    } else if (level == GameData::kEmptyLevel) {
        AskForRefill();
    } else {
        ButonWatchVideoClicked();
    }
}

void SlushyFlavorsSlider::HandleUp() {
    if (!centred() || !bHandleDown) return;
    MoveHandle(false);
    SceneMessage("StopFillingCup", {}, Receiver::Required);
    ShowSlushyHintAfterHesitation(0);
}

void SlushyFlavorsSlider::MoveHandle(bool down) {
    bHandleDown = down;
    activeHandle->object().Get<Animator>()->CrossFade(down ? "HandleDown" : "HandleUp", kCrossFadeSeconds);
}

void SlushyFlavorsSlider::DecreaseSlushyInContainer() {
    // After a reset, six calls only count and the seventh takes one level off.
    if (++step < kUnitsPerLevel) return;
    step = 0;
    int& level = LevelOf(selectedFlavor);
    if (level > GameData::kEmptyLevel) --level;
    // Reaching the empty level ends the pour as if the player had let go of the handle.
    if (level == GameData::kEmptyLevel) HandleUp();
    ShowLevel(selectedFlavor);
}

void SlushyFlavorsSlider::AskForRefill() {
    StopSound(&SoundManager::FillCup);
    PlaySound(&SoundManager::EmptyFlavor);
    StartRoutine(ContainerPulse(Container(selectedFlavor)));
    // FillSlushFlavorFinished finds its container through this shared number, so it must be set
    // before the scene changes.
    SlushyData().selectedFlavor = selectedFlavor;
    SlushyData().selectedFlavorColor = SlushOf(selectedFlavor).color;
    SceneMessage("LoadCutFruitScene", {}, Receiver::Required);
}

void SlushyFlavorsSlider::FillSlushFlavorFinished() {
    GameData& data = SlushyData();
    LevelOf(data.selectedFlavor) = GameData::kRefilledLevel;
    data.SetFlavorsContainersList();
    data.bFillFlavor = false;
    ShowLevel(data.selectedFlavor);
    SlushOf(data.selectedFlavor).object().anchoredPosition = {0, 0};
}

void SlushyFlavorsSlider::ButonWatchVideoClicked() {
    PlaySound(&SoundManager::UnlockFlavor);
    Container(selectedFlavor).Get<Animator>()->CrossFade("EmptyContainerClicked", kCrossFadeSeconds);
    // Set before asking, because UnlockFlavor takes its number from here, whether it is called
    // below or later by the video hook.
    waitingForUnlock_ = selectedFlavor;
    if (UnlockByVideoOrGems(VideoOrder::Flavor) == Payment::Paid) UnlockFlavor();
}

void SlushyFlavorsSlider::UnlockFlavor() {
    // Taking the number out makes a repeated call do nothing, and the level check keeps an open
    // container from being emptied.
    const std::optional<int> number = std::exchange(waitingForUnlock_, {});
    if (!number || LevelOf(*number) >= GameData::kEmptyLevel) return;
    LevelOf(*number) = GameData::kEmptyLevel;
    SlushyData().SetFlavorsContainersList();
    ShowLevel(*number);
    PlayEffect("common/unlock");
    StartRoutine(ContainerPulse(Container(*number)));
}

Routine SlushyFlavorsSlider::ContainerPulse(Ref<Object> container) {
    // From the strip's own line, so that a pulse begun during another one leaves nothing raised.
    const Vec2 rest{container->anchoredPosition.x, 0};
    // At t = 0.5 the container has scale 1.05 and stands 15 pixels up.
    const auto swell = [&](float t) {
        container->scale = Vec2{Lerp(1.f, kPulseScale, t)};
        container->anchoredPosition = rest + kPulseRise * t;
    };
    co_await Over(kPulseSeconds, swell);
    co_await Over(kPulseSeconds, [&](float t) { swell(1 - t); });
}

}  // namespace playhouse

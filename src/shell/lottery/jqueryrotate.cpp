/*
 * Runs the daily draws and the spin. A press of the draw button settles the price, picks a random
 * starting speed and counts the draw in the stored record. Each frame then turns the wheel and
 * slows it until the speed is used up, when CanGetAward lets the Indicator pay. The frame step
 * also starts the count again on a new day and rewrites the button's caption and badge.
 */
#include "shell/lottery/jqueryrotate.h"

#include "shell/bridge/init_script.h"
#include "shell/hub/animation_manager.h"
#include "shell/state/wallet.h"

namespace playhouse {
namespace {

/// What the draws of a day cost, in gems.
constexpr std::array a{0, 5, 10, 15};
// One draw for each price in the list, so a longer list also allows more draws.
constexpr int kDrawsADay = a.size();

constexpr float kDegreesPerSpeed = 300;
/// The speed that is lost in a frame. Below each of the gentler speeds a tenth of it is spared.
constexpr float DelayVelocity = 0.03f;
constexpr std::array kGentlerSpeeds{1.8f, 1.6f, 1.4f, 1.2f, 1.f, 0.8f, 0.6f, 0.4f, 0.2f};

int DrawsToday() {
    return GlobalValueTWO::Record(RecordSlot::DrawsToday);
}

std::string CaptionOf(Jqueryrotate::Price price) {
    switch (price) {
        case Jqueryrotate::Price::Free: return "免费抽奖";
        case Jqueryrotate::Price::Video: return "看视频抽奖";
        // The index fits the list: PriceOfNextDraw gives Gems only for a count of 1 to 3.
        case Jqueryrotate::Price::Gems: return fmt::format("{}金币抽奖", a.at(DrawsToday()));
        case Jqueryrotate::Price::Tomorrow: break;
    }
    return "明天再来";
}

}  // namespace

Jqueryrotate::Price Jqueryrotate::PriceOfNextDraw() {
    const int draws = DrawsToday();
    if (draws < 0 || draws >= kDrawsADay) return Price::Tomorrow;
    if (draws == 0) return Price::Free;
    return GlobalValueTWO::VideosOffered() ? Price::Video : Price::Gems;
}

void Jqueryrotate::OnStart() {
    instance() = this;
    indicator->isWatchVideo = false;
}

void Jqueryrotate::OnFrame() {
    m_closeBtn->object().SetActive(!isRotate);
    if (isRotate) JqueryRotation();

    const Date lastDraw = DateOf(GlobalValueTWO::LastChoujiangTime());
    if (Time().Today() > lastDraw) GlobalValueTWO::SetRecord(RecordSlot::DrawsToday, 0);
    // Setting the clock back wins no draws.
    m_choujiang->object().SetActive(Time().Today() >= lastDraw);
    ShowOffer();
}

void Jqueryrotate::ShowOffer() {
    const Price price = PriceOfNextDraw();
    const bool drawsLeft = price != Price::Tomorrow;
    m_choujiang_Label->text = CaptionOf(price);
    m_num->object().SetActive(drawsLeft);
    m_num_Label->object().SetActive(drawsLeft);
    if (drawsLeft) m_num_Label->text = std::to_string(kDrawsADay - DrawsToday());
}

void Jqueryrotate::OnJqueryrBtnClick() {
    if (isRotate) return;
    const int draws = DrawsToday();
    if (draws >= kDrawsADay) return object().Get<AnimationManager>()->CloseMenu();
    if (!PayForDraw(draws)) return;

    InitVelocity = Random().Int(4, 9);
    isRotate = true;
    GlobalValueTWO::SetRecord(RecordSlot::DrawsToday, draws + 1);
    // The date must move with the count: while it lies on an earlier day, OnFrame puts the count
    // back to 0.
    GlobalValueTWO::LastChoujiangTime() = Time().Now();
    GlobalValueTWO::RefreshLastChoujiangTime();
}

// With videos offered no gems are taken, and the flag makes the popup's button ask for the video
// later. Otherwise the first draw goes through PayGems too, at a price of 0.
bool Jqueryrotate::PayForDraw(int draws) {
    if (GlobalValueTWO::VideosOffered()) {
        if (draws != 0) indicator->isWatchVideo = true;
        return true;
    }
    if (draws < 0) return false;
    if (PayGems(a.at(draws))) return true;
    InitScript::Instance()->CallShowToast("金币不足！");
    return false;
}

void Jqueryrotate::JqueryRotation() {
    float& angle = m_turntable->object().rotation;
    angle = std::fmod(angle + InitVelocity * kDegreesPerSpeed * Time().delta(), 360.f);

    const auto spared =
        std::ranges::count_if(kGentlerSpeeds, [&](float speed) { return InitVelocity <= speed; });
    // At a speed of 1.5 two gentler speeds apply, 1.8 and 1.6, so 0.03 * 8 / 10 = 0.024 is lost.
    // At most nine tenths are spared, so the speed keeps falling and the wheel does stop.
    InitVelocity -= DelayVelocity * (10 - spared) / 10;
    if (InitVelocity > 0) return;
    isRotate = false;
    CanGetAward = true;
}

}  // namespace playhouse

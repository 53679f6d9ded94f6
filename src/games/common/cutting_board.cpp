#include "games/common/cutting_board.h"

#include "games/common/flights.h"

namespace playhouse {
namespace {

constexpr int kChildrenPerStroke = 3;
constexpr float kKnifeEagerness = 8;
constexpr float kKnifeLiftSeconds = 0.7f;
constexpr float kKnifeStepSeconds = 0.25f;
constexpr float kKnifeAwaySeconds = 1;
/// How far into its flight a fruit comes into view.
constexpr float kFruitSeenAfter = 0.3f;
constexpr float kBreath = 0.1f;

}  // namespace

void CuttingBoard::OnCreate() {
    startParent = knife->object().parent();
    knife->onMoved = [this](float height) { MoveKnife(height); };
}

void CuttingBoard::OnFrame() {
    if (!bMoveKnife) return;
    Trail(knife->object(), knifeCurrentPos, kKnifeEagerness);
    // What counts is the blade, which lags behind the finger: a quick stroke is over before it gets there.
    if (knife->object().position().y <= endPos.y + cutMargin) Cut();
}

Routine CuttingBoard::Serve(Ref<Object> fruit, int count) {
    Fruit = fruit;
    fruitCount_ = count;
    fruitStartPos = Fruit->position();
    animFruit = Fruit->Get<Animator>();
    FindStrokes();

    co_await ShowFruit();
    co_await CarryKnifeToStroke();
}

void CuttingBoard::FindStrokes() {
    maxCuts = (Fruit->childCount() - 1) / kChildrenPerStroke;
    for (int stroke = 1; stroke <= maxCuts; ++stroke) {
        KnifeStartPosition.push_back(Fruit->Child(fmt::format("KnifeStartPos{}", stroke)));
        KnifeEndPosition.push_back(Fruit->Child(fmt::format("KnifeEndPos{}", stroke)));
    }
}

void CuttingBoard::MoveKnife(float mousePosY) {
    onKnifeMoved.Invoke();
    // A finger that has been through the fruit is done with it, whether it then stops, lifts or goes back.
    if (strokeThrough_) return;
    const float relativePosY = mousePosY - endPos.y;
    const float depth = 1 - relativePosY / deltaPosY;
    knifeCurrentPos = Lerp(startPos, endPos, depth);
    strokeThrough_ = depth >= 1;
}

void CuttingBoard::Cut() {
    SetArmed(false);
    animFruit->Play(fmt::format("cut{}", cutNo++));
    onCut.Invoke();
    StartRoutine(SetKnifeToStartPosition());
}

void CuttingBoard::Arm() {
    // Under its marker, the knife is drawn among the pieces that it parts.
    knife->object().SetParent(StrokeStart(cutNo));
    knifeCurrentPos = startPos = StrokeStart(cutNo).position();
    endPos = StrokeEnd(cutNo).position();
    strokeThrough_ = false;
    SetArmed(true);
}

void CuttingBoard::SetArmed(bool armed) {
    bMoveKnife = knife->bEnableDrag = armed;
}

Routine CuttingBoard::ShowFruit() {
    Fruit->SetActive(true);
    Fruit->SetPosition(fruitStartPos);
    CallAfter("FruitSeen", kFruitSeenAfter, [this] { onFruitFlyingIn.Invoke(); });
    co_await ArcMove(Fruit, fruitCutPosition->position());
    co_await Seconds(kBreath);
}

Routine CuttingBoard::HideFruit() {
    return ArcMove(Fruit, fruitHidePosition->position());
}

Routine CuttingBoard::SetKnifeToStartPosition() {
    return cutNo <= maxCuts ? CarryKnifeToStroke() : ChangeFruit();
}

Routine CuttingBoard::CarryKnifeToStroke() {
    // Straight up out of the last cut, and only then across.
    co_await Glide(knife->object(), StrokeStart(std::max(cutNo - 1, 1)).position(), kKnifeLiftSeconds);
    co_await Glide(knife->object(), StrokeStart(cutNo).position(), kKnifeStepSeconds);
    deltaPosY = StrokeStart(cutNo).position().y - StrokeEnd(cutNo).position().y;
    Arm();
}

Routine CuttingBoard::ChangeFruit() {
    co_await Glide(knife->object(), StrokeStart(1).position(), kKnifeAwaySeconds);
    knife->object().SetParent(*startParent);
    if (fruitNo >= fruitCount_) {
        co_await HideFruit();
        onAllCut.Invoke();
        co_return;
    }
    ++fruitNo;
    cutNo = 1;
    co_await Seconds(kBreath);
    co_await HideFruit();
    animFruit->Play("Default");
    co_await ShowFruit();
    Arm();
}

}  // namespace playhouse

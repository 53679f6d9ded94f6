/*
 * Plays at random for a given time by drawing habits from a weighted table: taps, strokes, waits,
 * second fingers, interruptions and host answers. The habits are built from the player's own
 * gestures and share one source of chance, so their order and the number of draws in each decide
 * how a seed's run unfolds.
 */
#include "tools/drive/player.h"

namespace playhouse {
namespace {

constexpr long kOtherFinger = 1;

Vec2 Anywhere(Chance& whim) {
    // Beyond the edges too.
    constexpr float kBeyond = 40;
    return {whim.Float(-kBeyond, kScreenSize.x + kBeyond), whim.Float(-kBeyond, kScreenSize.y + kBeyond)};
}

/// Mostly something that is on screen, and by preference something that answers.
Vec2 SomewhereTempting(Chance& whim) {
    const std::vector<Ref<Object>> objects = ActiveObjects();
    if (objects.empty() || whim.Int(0, 3) == 0) return Anywhere(whim);

    constexpr int kGlances = 12;
    Ref<Object> choice = whim.Pick(objects);
    // Looks up to twelve more times for something touchable, then settles for the last pick even
    // if it is not.
    for (int glance = 0; glance < kGlances && !IsTouchable(*choice); ++glance) choice = whim.Pick(objects);
    return Spot(*choice).pixel();
}

}  // namespace

void Player::Monkey(float seconds) {
    // A new seed starts its own run of whims; the same one carries on where it was.
    if (!whim_ || whimSeed_ != seed) whim_.emplace(~(whimSeed_ = seed));
    Chance& whim = *whim_;

    const auto scribble = [&] {
        Down(SomewhereTempting(whim));
        for (int strokes = whim.Int(1, 4); strokes > 0; --strokes) {
            // Half the strokes head for anywhere; the others end within 250 pixels of where the
            // finger is now.
            const Vec2 to = whim.Int(0, 1) ? Anywhere(whim) : finger_ + whim.InCircle(250);
            Move(whim.Float(0, 0.5f), to);
        }
    };
    const auto answer = [&](const char* method) { Answer(method, whim.Int(0, 3) ? "true" : "false"); };
    // The shares must add up to 100, to match draws from 0 to 99. With less, a high draw would
    // find no habit and the search result could not be dereferenced.
    const struct {
        int share;
        std::function<void()> act;
    } habits[] = {
        {40, [&] { Tap(SomewhereTempting(whim)); }},
        {25, [&] { scribble(), Up(); }},
        {5, [&] { Down(SomewhereTempting(whim)), Wait(whim.Float(0, 3)), Up(); }},
        {12, [&] { Wait(whim.Float(0, 1.5f)); }},
        {5,
         [&] {
             Input().FingerDown(kOtherFinger, SomewhereTempting(whim)), scribble(), Up(),
                 Input().FingerUp(kOtherFinger);
         }},
        {3,
         [&] {
             // Here the second finger lands in mid-stroke and stays down after the first has
             // lifted.
             scribble(), Input().FingerDown(kOtherFinger, Anywhere(whim)), Up(),
                 Input().FingerUp(kOtherFinger);
         }},
        {1, [&] { Back(); }},
        {1, [&] { scribble(), Back(), Up(); }},
        {2, [&] { scribble(), Focus(false), Focus(true), Up(); }},
        {1, [&] { Focus(false), Pause(true), Pause(false), Focus(true); }},
        {4, [&] { answer("GetVideoCallback"); }},
        {1, [&] { answer("GetCmCallback"); }},
    };

    // A script may have left the app paused, and `Frame` does not advance a paused app.
    Pause(false);
    for (const double end = Time().realElapsed() + seconds; Time().realElapsed() < end;) {
        int draw = whim.Int(0, 99);
        // Each share is subtracted until the draw falls below zero: 70 becomes 30, 5, 0 and then
        // -12, which picks the fourth habit, a wait.
        std::ranges::find_if(habits, [&](const auto& habit) { return (draw -= habit.share) < 0; })->act();
    }
    // Drops any request to end made during the run, so `quitRequested` reads false afterwards.
    app_->quitRequested = false;
}

}  // namespace playhouse

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace playhouse {

/// A hand that shows what to do next: it fades in at a marker and taps there, or slides to another marker.
/// A hint comes back every few seconds until the scene stops it or asks for another.
class PointerTutorial : public Component {
public:
    enum class Kind { None, MoveToPosition, TapOnPosition, MoveRepeating };

    /// What a scene gets when it asks for the hint of one of its phases.
    struct Hint {
        std::string_view scene;
        int phase;
        Kind kind;
        int marker;
        float delay;
        std::string_view logLine = {};
    };

    Ref<Animator> animTutorial;        ///< The hand: "default", "pointerDown", "pointerTap".
    Ref<Animator> animTutorialHolder;  ///< Its canvas group: "ShowTutorial", "HideTutorial".
    /// The markers. The hand takes its start marker's scale, so a marker can mirror it.
    std::vector<Ref<Object>> tutStartPos;
    std::vector<Ref<Object>> tutEndPos;

    /// A phase that the active scene has no hint for changes nothing.
    void ShowTutorial(int scenePhase);
    /// The same hint, but only once the player has hesitated as long as before a hint comes back: for a
    /// player who has just stopped doing what the hint showed, without finishing it.
    void ShowTutorialAfterHesitation(int scenePhase);
    void StopTutorial();
    /// While the player holds what a hint shows, its hand keeps away, and a hint asked for waits. Once it is
    /// let go, the hint comes back after a hesitation, unless it was stopped meanwhile.
    void Withhold(bool held);
    /// Hides a hint that is showing for good, or else asks for one.
    void SwitchState();
    void PauseTutorial(std::string_view /*state*/) {}

    void ShowPointerAndMoveToPosition(int marker, float delay = 0);
    void ShowPointerAndTapOnPosition(int marker, float delay = 0);
    void ShowPointerAndMoveRepeating(int marker, float delay);
    void ShowPointerAndMoveRepeating(int marker, Vec2 start, float delay);

    void ShowPointer();
    void HidePointer();
    bool showing() const { return bActive; }

protected:
    explicit PointerTutorial(std::span<const Hint> hints) : hints_(hints) {}

private:
    const Hint* RowFor(int scenePhase) const;
    void Request(int marker, Kind kind, Routine hint);
    void AwaitRepeat(Kind kind);
    void RepeatTutorial();

    Routine CShowPointerAndMoveToPosition(float delay);
    Routine CShowPointerAndTapOnPosition(float delay);
    Routine CShowPointerAndMoveRepeating(Vec2 start, float delay);
    /// At the start marker, unless another place is given.
    Routine Appear(float delay, std::optional<Vec2> place = {});
    Routine PressDown();
    /// To the end marker from the start marker or from `start`; or, `back`, the other way.
    Routine Slide(bool back, std::optional<Vec2> start = {});
    Routine Leave(Kind kind);

    std::span<const Hint> hints_;
    int phase = -1;  ///< The marker of the latest hint.
    bool bActive = false;
    float lefttTimeToRepeat = 0;
    Kind lastTutorial = Kind::None;
    Vec2 RepStartPosition{0};
    /// The hint that is showing, waiting to come back, or withheld.
    Kind current_ = Kind::None;
    bool held_ = false;
};

/// One game's tutorial, which scenes reach through `Instance()`: the one created last.
template <typename Game>
class GameTutorial : public PointerTutorial {
public:
    static Ref<Game>& Instance() { return InstanceOf<Game>(); }

protected:
    using PointerTutorial::PointerTutorial;

    void OnCreate() override { Instance() = static_cast<Game*>(this); }
};

/// The hints of the slushy game.
class Tutorial1 : public GameTutorial<Tutorial1> {
public:
    Tutorial1();
};

/// The hints of the chips game.
class Tutorial_to : public GameTutorial<Tutorial_to> {
public:
    Tutorial_to();
};

}  // namespace playhouse

#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/clip.h"

namespace playhouse {

/// What a transition waits for. The default one always holds.
struct Condition {
    enum class Kind { Always, Trigger, Bool, Integer };

    Kind kind = Kind::Always;
    std::string parameter;
    int value = 0;
};

/// A trigger stays set until a transition takes it, or it is reset.
Condition Triggered(std::string trigger);
Condition BoolIs(std::string name, bool value);
Condition IntegerIs(std::string name, int value);

struct Transition {
    std::string from;  ///< Empty: from any other state; a trigger also restarts `to` itself.
    std::string to;
    Condition when;
    bool atEnd = false;  ///< Only once the clip of `from` has run to its end, or round its loop.
    float fade = 0;      ///< Seconds.
};

/// An animation controller: named states, each a clip, and the transitions between them. It begins in its
/// first state, and again, with its parameters cleared, after its object was inactive. Disabled, it writes
/// nothing and keeps its place. `Play` and the parameters may be used at any time, and show in that frame's
/// animation.
class Animator : public Component {
public:
    /// 0 holds the pose, so that `Play` can scrub.
    float speed = 1;
    /// Runs on while the time scale is 0.
    bool realTime = false;

    Animator& State(std::string name, Clip clip = Clip());
    /// When the state added last has ended, go on to this one.
    Animator& Then(std::string next);
    /// Called each time the state added last is entered.
    Animator& OnEnter(std::function<void(Animator&)> behaviour);
    /// From any other state; a trigger also restarts `to`. A bool or an integer pulls the animator back for
    /// as long as it holds, so a state that leads on to another is better entered through `Add`.
    Animator& When(Condition condition, std::string to);
    /// The first that applies wins, in the order in which they were added.
    Animator& Add(Transition transition);

    /// Starts a state from its beginning, unless it is already playing and has not ended. Throws for a state
    /// that is not there.
    void Play(std::string_view state);
    /// Jumps to a place in a state: 0 is its beginning and 1 its end.
    void Play(std::string_view state, float normalizedTime);
    void CrossFade(std::string_view state, float seconds);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    const std::string& state() const;
    float normalizedTime() const;

protected:
    void OnEnable() override { AnimateAgain(); }
    void OnAnimate() override;
    void OnDisable() override;

private:
    struct NamedClip {
        std::string name;
        Clip clip;
        std::vector<std::function<void(Animator&)>> behaviours;
        std::vector<Ref<Object>> targets;  ///< One for each track, once the state has been played.
    };
    /// How far the present state has come.
    struct Playhead {
        float time = 0;
        std::size_t nextCue = 0;
        bool shown = false;
        bool ended = false;
        float fade = 0;
        float faded = 0;
        std::map<std::size_t, Clip::Value> fadeFrom;  ///< By track.
    };

    std::size_t IndexOf(std::string_view state) const;
    bool IsPlaying(std::size_t state) const;
    void Enter(std::size_t state, float fade = 0, float normalizedTime = 0);
    bool Leaves(const Transition& transition) const;
    bool TakeTransition(bool atEnd);
    bool RunToEnd(float& seconds);
    bool GoOnFromEnd();
    void FireCues(int entry);
    bool StillIn(int entry) const { return running() && head_ && entry == entries_; }
    Ref<Object> Bind(const Clip::Target& target);
    void Pose();
    void Write(std::size_t index, Object& target);
    Vec2 RestOf(Object& target);

    std::deque<NamedClip> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, int, std::less<>> parameters_;
    std::map<std::string, Ref<Object>> bound_;  ///< By path, so that all states follow a re-parented object.
    std::vector<std::pair<Ref<Object>, Vec2>> rests_;
    std::size_t current_ = 0;
    std::optional<Playhead> head_;  ///< Empty until a state has been entered.
    int entries_ = 0;
    std::int64_t lastFrame_ = -1;
};

}  // namespace playhouse

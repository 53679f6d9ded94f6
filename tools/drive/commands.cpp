/*
 * Runs a script against the player: the first word of a line picks an action from a table, and the
 * action takes its arguments from what is left. An action throws when its words do not fit or the
 * player cannot do as told, and the loop turns that into a failure report and reads on. Output is
 * flushed after every line, so a program at the other end of a pipe can read one answer before it
 * sends the next command.
 */
#include "tools/drive/commands.h"

#include <iostream>
#include <map>

namespace playhouse {
namespace {

// At 60 frames a second this comes to 5,184,000 frames, which an int holds easily.
constexpr float kLongestSeconds = 24 * 60 * 60;

/// The rest of a command's line, taken from the left.
class Words {
public:
    explicit Words(std::string_view line) : rest_(Trim(line)) {}

    // Takes "move" from "move 0.5 10,20" and leaves "0.5 10,20". At the end of the line it returns
    // an empty string, which the number and switch readers reject.
    std::string Next() {
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_ = Trim(rest_.substr(word.size()));
        return std::string(word);
    }
    // Empties the remainder as well, so that `End` passes afterwards.
    std::string Rest() { return std::string(std::exchange(rest_, {})); }
    /// The rest, where there must be some.
    std::string Name() {
        if (rest_.empty()) throw std::invalid_argument("Expected a name");
        return Rest();
    }
    void End() const {
        if (!rest_.empty()) throw std::invalid_argument("Too many words");
    }

    float Duration() {
        const std::optional<float> seconds = ParseFloat(Next());
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        if (!seconds || !(*seconds >= 0 && *seconds <= kLongestSeconds))
            throw std::invalid_argument("Expected seconds, up to a day's");
        return *seconds;
    }
    bool Switch() {
        const std::string word = Next();
        if (word != "0" && word != "1") throw std::invalid_argument("Expected 0 or 1");
        return word == "1";
    }
    Spot Target() {
        const std::string text = Name();
        const std::vector<std::string> halves = Split(text, ',');
        const auto x = ParseFloat(halves.front()), y = ParseFloat(halves.back());
        // "12,30" is a point, while "Menu/Play" is a path. For "7" both ends of the split are the
        // same half, so the size check is what makes it a path. Numbers with an infinite or NaN
        // sum are also taken as a path.
        return halves.size() == 2 && x && y && std::isfinite(*x + *y) ? Spot(*x, *y) : Spot(text);
    }

private:
    // Views the caller's line, which must outlive this object.
    std::string_view rest_;
};

void PrintTree(std::ostream& out) {
    for (const Ref<Object>& object : ActiveObjects()) {
        const Vec2 centre = Spot(*object).pixel();
        const Vec2 size = object->size() * object->worldScale() * kPixelsPerUnit;
        // A mirrored object has a negative scale, hence the absolute sizes.
        out << fmt::format("{}\t{}\t{}\t{}\t{}{}\n", object->path(), std::lround(centre.x),
                           std::lround(centre.y), std::labs(std::lround(size.x)),
                           std::labs(std::lround(size.y)), IsTouchable(*object) ? "\ttouch" : "");
    }
}

using Commands = std::map<std::string, std::function<void(Words&)>>;

// The actions hold references to the player and the stream, so the table must not outlive either.
Commands CommandsOf(Player& player, std::ostream& out) {
    return {
        {"wait", [&](Words& words) { player.Wait(words.Duration()); }},
        {"draw", [&](Words& words) { player.Draw(words.Duration()); }},
        {"until", [&](Words& words) { player.Until(words.Name()); }},
        {"load", [&](Words& words) { player.Load(words.Name()); }},
        {"tap", [&](Words& words) { player.Tap(words.Target()); }},
        {"down", [&](Words& words) { player.Down(words.Target()); }},
        {"move",
         [&](Words& words) {
             // Read in a statement of its own, because C++ does not fix the order in which call
             // arguments are evaluated, and the duration stands before the target.
             const float seconds = words.Duration();
             player.Move(seconds, words.Target());
         }},
        {"up", [&](Words&) { player.Up(); }},
        {"rate",
         [&](Words& words) {
             const std::optional<float> moves = ParseFloat(words.Next());
             if (!moves || !(*moves >= 0 && *moves <= 1000))
                 throw std::invalid_argument("Expected moves a second");
             player.movesPerSecond = *moves;
         }},
        {"back", [&](Words&) { player.Back(); }},
        {"focus", [&](Words& words) { player.Focus(words.Switch()); }},
        {"pause", [&](Words& words) { player.Pause(words.Switch()); }},
        {"answer",
         [&](Words& words) {
             // Taken before the rest for the same reason; the answer's text may hold spaces or be
             // empty.
             const std::string method = words.Next();
             player.Answer(method, words.Rest());
         }},
        {"monkey", [&](Words& words) { player.Monkey(words.Duration()); }},
        {"scene", [&](Words&) { out << Scenes().active() << '\n'; }},
        {"pref", [&](Words& words) { out << Prefs().Describe(words.Name()).value_or("(absent)") << '\n'; }},
        {"host",
         [&](Words&) {
             for (const std::string& request : player.TakeRequests()) out << request << '\n';
         }},
        {"tree", [&](Words&) { PrintTree(out); }},
        {"shot", [&](Words& words) { player.SaveScreenshot(words.Name()); }},
    };
}

}  // namespace

bool RunCommands(Player& player, std::istream& commands, std::ostream& out, std::ostream& errors) {
    const Commands known = CommandsOf(player, out);
    bool allSucceeded = true;
    for (std::string line; std::getline(commands, line); out.flush()) {
        Words words(line);
        const std::string name = words.Next();
        if (name.empty() || name.starts_with('#')) continue;
        try {
            if (!known.contains(name)) throw std::invalid_argument("No such command");
            known.at(name)(words);
            // Leftover words are noticed only after the action has run: "up now" lifts the finger
            // and is then reported as failed.
            words.End();
        } catch (const std::exception& error) {
            errors << "Failed: " << line << ": " << error.what() << '\n';
            allSucceeded = false;
        }
    }
    return allSucceeded;
}

}  // namespace playhouse

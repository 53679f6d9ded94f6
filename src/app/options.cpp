/*
 * Holds the host's settings and puts them on the command line. AddTo binds the parser to the
 * fields, and Answer later sends their values to the game as text.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "platform/app.h"

namespace playhouse {

bool HostFlags::Answer(std::string_view request) const {
    const struct {
        std::string_view request;
        const char* answer;
        int value;
    } flags[] = {
        {"get_UI_Type", "GetUIType", uiType},
        {"get_Show_Video_Button", "GetValueOfVideoCallback", video},
        {"get_Show_Cm_Button", "GetValueOfCommentCallback", rating},
    };
    // An unknown request gives false, which lets the caller go on to try its other requests.
    for (const auto& flag : flags) {
        if (flag.request != request) continue;
        App::Current().Answer(flag.answer, std::to_string(flag.value));
        return true;
    }
    return false;
}

void GameOptions::AddTo(CLI::App& parser) {
    parser.failure_message(CLI::FailureMessage::help);
    parser.add_option("--data-dir", dataFolder, "Keep progress in this folder")->type_name("DIR");

    // Each flag has two neighbouring values. With first 1 and the default 1, the range is 1 to 2
    // and the help shows "1|2 (1)". The parser writes through the reference, so these options must
    // still exist when it parses.
    const auto either = [&](const char* name, int& flag, int first, const char* meaning) {
        parser.add_option(name, flag, meaning)
            ->check(CLI::Range(first, first + 1))
            ->option_text(fmt::format("{}|{} ({})", first, first + 1, flag));
    };
    either("--ui-type", flags.uiType, 1, "Which of the two hubs to show");
    either("--video", flags.video, 0,
           "1: locked things open with a gift card. 0: they cost 50 gems, or are free");
    either("--rating", flags.rating, 0, "1: offer rewards for rating the game");
}

}  // namespace playhouse

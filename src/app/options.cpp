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
    parser.add_option("--ui-type", flags.uiType, "Which of the two hubs to show")
        ->check(CLI::Range(1, 2))
        ->capture_default_str();
    parser.add_option("--video", flags.video, "1: locked things open with a gift card. 0: they cost 50 gems")
        ->check(CLI::Range(0, 1))
        ->capture_default_str();
    parser.add_option("--rating", flags.rating, "1: offer rewards for rating the game")
        ->check(CLI::Range(0, 1))
        ->capture_default_str();
}

}  // namespace playhouse

/*
 * Sets up a player from the command line, feeds it commands from standard input and reports
 * success only if every command succeeded and no fault was logged.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "platform/store/scratch_folder.h"
#include "tools/drive/commands.h"

int main(int argc, char** argv) {
    using namespace playhouse;

    // Declared before the player, so the folder is destroyed after it.
    const ScratchFolder scratch;
    Player player;
    player.options.dataFolder = scratch.path();
    std::string now = FormatDateTime(player.now);

    CLI::App parser(
        "Plays Quorvane Playhouse off screen, by the commands on standard input (docs/driver.md).");
    player.options.AddTo(parser);
    parser.add_option("--seed", player.seed, "Fixes all chance")->capture_default_str();
    parser.add_option("--now", now, "The date and time at the start")
        ->check([](const std::string& text) { return ParseDateTime(text) ? "" : "not a date and time"; })
        ->capture_default_str();
    CLI11_PARSE(parser, argc, argv);

    player.now = *ParseDateTime(now);
    player.Launch();
    const bool succeeded = RunCommands(player, std::cin, std::cout, std::cerr);
    // Quitting first lets faults logged while the app shuts down count towards the exit code.
    player.Quit();
    return succeeded && player.TakeFaults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

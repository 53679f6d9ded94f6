#pragma once

#include <filesystem>
#include <optional>

#include "platform/app.h"

namespace playhouse {

/// Opens the window and makes the app's frames until it is closed or asks to quit. Returns the program's exit
/// status, which is not 0 when no window could be had.
int RunOnDesktop(App& app);

/// Where this user's preferences and pictures belong. It need not exist yet. Nothing when this user has no
/// home folder, neither in the environment nor in the user database.
std::optional<std::filesystem::path> UserDataFolder();

}  // namespace playhouse

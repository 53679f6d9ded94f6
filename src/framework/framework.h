#pragma once

// What the rules of a play scene use of the framework and the shell.

#include "framework/input/block_clicks.h"
#include "framework/input/escape_button_manager.h"
#include "framework/menu/game_menu_manager.h"
#include "framework/sound/sound_managers.h"
#include "framework/transition/level_transition.h"
#include "shell/bridge/init_script.h"
#include "shell/bridge/service.h"
#include "shell/state/wallet.h"

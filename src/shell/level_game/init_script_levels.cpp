// What `InitScript` does for the level game's lives and levels.

#include <pugixml.hpp>

#include "shell/bridge/init_script.h"
#include "shell/hub/hub_audio.h"
#include "shell/level_game/level_data.h"
#include "shell/state/wallet.h"

namespace playhouse {
namespace {

// Caps the count at `CapOfLife` and stores it, so that memory and the preferences agree.
void SetLives(int count) {
    Shared<Lives>().Lifes = std::min(count, Lives::CapOfLife);
    Prefs().SetInt("Lifes", Shared<Lives>().Lifes);
}

}  // namespace

float InitScript::SecondsPerLife() const {
    return TotalTimeForRestLifeHours * 3600 + TotalTimeForRestLifeMin * 60 + TotalTimeForRestLifeSec;
}

void InitScript::AddLife(int count) {
    SetLives(Shared<Lives>().Lifes + count);
}

int InitScript::GetLife() {
    // A count above the cap is cut down and stored before it is returned, so this getter can
    // write.
    if (Shared<Lives>().Lifes > Lives::CapOfLife) RestoreLifes();
    return Shared<Lives>().Lifes;
}

void InitScript::RestoreLifes() {
    SetLives(Lives::CapOfLife);
}

void InitScript::SpendLife(int count) {
    if (Shared<Lives>().Lifes >= 1) SetLives(Shared<Lives>().Lifes - count);
}

void InitScript::SetGems(int count) {
    Gems.Set(count);
}

// Takes the gems without comparing them with the balance; `BuyLife` and `BuyExtraMoves` do that
// before they call.
void InitScript::SpendGems(int count) {
    HubSounds().PlaySound(HubSounds().coins);
    Gems.Add(-count);
}

int InitScript::GetLatestReachedLevel() {
    return Shared<level_game::LevelData>().currentLevel;
}

int InitScript::LoadLevelStarsCount(int level) {
    // Worked out from the level's number alone: level 4 gives 4 % 3 + 1 = 2 stars, and levels
    // above 10 give none.
    return level > 10 ? 0 : level % 3 + 1;
}

void InitScript::SaveLevelStarsCount(int level, int stars) {
    Log("Stars count {0} of level {1} saved.", stars, level);
}

int InitScript::GetTargetFromFile(int n) {
    pugi::xml_document level;
    // If the file can't be read the document stays empty, the search finds an empty node and the
    // result is 0.
    level.load_file((AssetFolder() / fmt::format("Levels/{}", n)).c_str());
    return level.select_node("//property[@name='GM']").node().attribute("value").as_int();
}

}  // namespace playhouse

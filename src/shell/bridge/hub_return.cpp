#include "shell/bridge/hub_return.h"

#include "platform/platform.h"
#include "shell/state/global_value.h"

namespace playhouse {
namespace {

std::vector<std::string_view> KeptObjectsOf(Game game) {
    switch (game) {
        case Game::Slushy: return {"Transition", "SoundManager", "GlobalVariables"};
        case Game::Chips: return {"Transition", "SoundManager", "AdsManager_to"};
        case Game::Cotton:
            return {"SoundManager", "GlobalVariables", "DATA_MANAGER", "AdsManager", "Transition"};
        case Game::Tattoo:
            return {"TattooSoundManager", "TattooGlobalVariables", "TattooAdsManager", "Transition"};
        case Game::Nails: break;
    }
    return {"FingerSoundManager", "FigerGlobalVariables", "FigerAdsManager"};
}

}  // namespace

std::optional<std::string_view> HubOfUIType() {
    switch (GlobalValue::UITpyeAppear.Get()) {
        case 1: return "menu";
        case 2: return "menu2";
        default: return {};
    }
}

std::string_view HubToReturnTo() {
    // A game is left for the hub that the player came from, whatever type it has.
    return HubOfUIType().value_or("menu");
}

bool InHub() {
    return Scenes().active() == "menu" || Scenes().active() == "menu2";
}

bool InLevelGame() {
    return Scenes().active() == "map" || Scenes().active() == "game";
}

void HubReturn(Game game) {
    // At the frame's end, which is still before the hub is built: the rest of this frame may need them.
    for (const std::string_view name : KeptObjectsOf(game)) {
        if (const Ref<Object> kept = Find(name)) kept->Destroy();
    }
    Scenes().Load(HubToReturnTo());
}

}  // namespace playhouse

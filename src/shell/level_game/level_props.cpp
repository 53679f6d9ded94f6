/*
 * Sizes the camera for the screen's shape and keeps a single `LevelCounter` alive across scenes.
 */
#include "shell/level_game/level_props.h"

#include "shell/bridge/hub_return.h"

namespace playhouse::level_game {

std::optional<float> CameraSize::SizeFor(std::string_view scene, float shape) {
    constexpr std::pair<long, float> kMapSizes[] = {{160, 12.23f}, {178, 13.6f},  {150, 11.46f},
                                                    {133, 10.16f}, {167, 12.68f}, {125, 9.5f}};
    // Whole hundredths can be compared exactly: 1280 by 720 gives 1.7778, so 178, which on the map
    // means 13.6.
    const long hundredths = std::lround(shape * 100);
    if (scene == "game" && hundredths > 178) return 8;
    if (scene != "map") return {};
    for (const auto& [known, size] : kMapSizes) {
        if (known == hundredths) return size;
    }
    return 14;
}

void CameraSize::OnStart() {
    if (InLevelGame()) Time().targetFrameRate = 60;
    // In scenes for which `SizeFor` has no answer the camera keeps the size it has.
    orthographicSize = SizeFor(Scenes().active(), kScreenSize.y / kScreenSize.x).value_or(orthographicSize);
}

void LevelCounter::OnCreate() {
    if (THIS()) return object().Destroy();
    THIS() = this;
    object().KeepAcrossScenes();
}

}  // namespace playhouse::level_game

#pragma once

#include <array>
#include <vector>

#include "games/nails/lock_string.h"
#include "platform/platform.h"

namespace playhouse {

inline constexpr int kFingers = 5;

/// A group of items for the selection popup, or the nail shapes.
struct ContentDataAsset {
    std::string name;
    Sprite title;
    std::vector<Sprite> content;
    /// For the buttons, where the items themselves would not be recognised.
    std::vector<Sprite> icons = content;
    int freeItems = 4;

    /// The lower-cased name: what the group does, and where its locks are stored.
    std::string key() const;
    LockString locks() const { return LockString::FirstFree(key(), std::ssize(content), freeItems); }
};

/// A decoration or a tattoo as it was left, in the units of its holder.
struct OrnamentData {
    Sprite sprite;
    Vec2 position{0};
    float rotation = 0;
    Vec2 sizeDelta{0};

    void PlaceAs(Object& object) const { Node(object).At(position).Turn(rotation).Size(sizeDelta); }
};
using NailDecorationData = OrnamentData;
using HandTattooData = OrnamentData;

/// The hand that is being decorated. It lasts for the app's run, and is never stored.
struct NailSalon {
    int mainSceneLoadCount = 0;
    /// Makes the home scene offer the hands again, rather than begin anew.
    bool showHandSelection = false;
    ContentDataAsset currentSelectionGroup;

    int currentSkin = 0;
    int currentNailShape = 0;
    int currentFingerIndex = 0;
    std::array<TextureRef, kFingers> nailTextures;
    std::array<std::vector<NailDecorationData>, kFingers> nailDecoDataPerFinger;
    Sprite currentBracelet;
    Sprite selectedRing;
    std::array<Sprite, kFingers> savedRings;
    std::vector<HandTattooData> handTattooData;
    /// The bracelet that was put on last.
    int indexOfXSprite = 0;

    // The lock that is waiting for a video.
    std::string popUpName;
    LockString listToUnlock;
    std::optional<int> itemToUnlock;

    void ClearNails();
    /// All but the skin and the chosen ring.
    void ResetVariables();
};

inline NailSalon& Salon() {
    return Shared<NailSalon>();
}

inline LockString nailpolish() {
    return LockString::FirstFree("nailpolish", 16, 1);
}

/// The nail game's kept marker object. It switches the log off for the rest of the run.
class FigerGlobalVariables : public Component {
protected:
    void OnCreate() override;
};

}  // namespace playhouse

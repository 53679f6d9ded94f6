#pragma once

#include "shell/level_game/level_data.h"
#include "shell/lottery/reward_icon.h"

namespace playhouse::level_game {

/// Shows the boost that was just bought.
class PurchasedMenu : public CaptionedIcon {
public:
    void SetIconSprite(BoostType boost);
};

/// The lesson of the current level, if it has one.
class Tutorial : public CaptionedIcon {
protected:
    void OnStart() override;
};

/// Offers a video beside the five balls that can be bought, when there are videos.
class GameFailVideo : public Component {
public:
    Ref<Object> Video;
    Ref<Object> Buy5Ball;

protected:
    void OnStart() override;
};

/// A settings button whose first child, "MusicOn" or "SoundOn", shows while that switch is off.
class AudioSettingsUI : public Component {
protected:
    void OnEnable() override;
};

/// Shows the player's profile picture, if there is one, in its object's image.
class PlayerAvatar : public Component {
public:
    Sprite profilePicture;

    void ShowPicture() { object().Get<Image>()->sprite = profilePicture; }
};

}  // namespace playhouse::level_game

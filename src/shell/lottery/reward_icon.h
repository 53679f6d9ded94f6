#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Shows one of a list of pictures, with its caption.
class CaptionedIcon : public Component {
public:
    std::vector<Sprite> sprites;
    std::vector<std::string> strings;
    Ref<Image> icon;
    Ref<Text> text;

protected:
    void ShowEntry(std::size_t index) {
        icon->sprite = sprites.at(index);
        text->text = strings.at(index);
    }
};

/// The prize popup. Entries 0 and 1 are a gem and a life, and 2 to 7 the wheel's prizes.
class RewardIcon : public CaptionedIcon {
public:
    static Ref<RewardIcon>& instance() { return InstanceOf<RewardIcon>(); }

    void SetIconSprite(int index) { ShowEntry(index); }
    /// Closes the popup, and asks for the video that pays for the draw, if one does.
    void Button_OK();

protected:
    void OnStart() override { instance() = this; }
};

}  // namespace playhouse

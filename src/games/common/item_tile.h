#pragma once

#include "platform/platform.h"

namespace playhouse {

/// The button of something to choose. It looks locked for as long as either of its badges shows.
class ItemTile : public Component {
public:
    /// Its first three children.
    enum Child { kPicture, kVideoBadge, kGemBadge };

    Sprite plainLook, chosenLook, lockedLook;
    bool chosen = false;

    /// This one, and none of its siblings.
    void Choose();

protected:
    void OnAnimate() override;
};

/// A locked item shows the badge of the way in which it is paid for; a free one shows neither.
void ShowLockBadge(Object& tile, bool locked);

}  // namespace playhouse

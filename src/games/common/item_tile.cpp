/*
 * Picks a tile's sprite from its badges and its chosen flag, and keeps the choice to one tile
 * among siblings.
 */
#include "games/common/item_tile.h"

#include "shell/state/global_value.h"

namespace playhouse {

void ItemTile::Choose() {
    for (const Ref<Object>& sibling : object().parent()->children()) {
        if (const Ref<ItemTile> tile = sibling->Get<ItemTile>()) tile->chosen = tile.get() == this;
    }
}

void ItemTile::OnAnimate() {
    // The badges set by ShowLockBadge serve as the lock state, and a locked tile looks locked even
    // when chosen.
    const bool locked = object().Child(kVideoBadge).activeSelf() || object().Child(kGemBadge).activeSelf();
    object().Get<Image>()->sprite = locked ? lockedLook : chosen ? chosenLook : plainLook;
}

void ShowLockBadge(Object& tile, bool locked) {
    const bool byVideo = GlobalValue::VideosOffered();
    tile.Child(ItemTile::kVideoBadge).SetActive(locked && byVideo);
    tile.Child(ItemTile::kGemBadge).SetActive(locked && !byVideo);
}

}  // namespace playhouse

#include "games/slushy/stickers.h"

namespace playhouse {
namespace {

/// A new sticker lands within this many pixels of the holder.
constexpr float kScatter = 100;

}  // namespace

void Stickers::CreateSticker(int stickerIndex) {
    Object& sticker = Instantiate(StickerPrefabs.at(stickerIndex), *StickersHolder);
    sticker.SetLocalPosition(Random().InCircle(kScatter));
    decorationTransform->TakeNewDecoration(sticker);
}

void Stickers::DeleteAllStickers() {
    decorationTransform->ReleaseDecoration();
    decorationTransform->HideDecorationTransformTool();
    for (const Ref<Object>& sticker : StickersHolder->children()) sticker->Destroy();
}

}  // namespace playhouse

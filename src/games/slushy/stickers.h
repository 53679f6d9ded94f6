#pragma once

#include "framework/widgets/decoration_transform.h"

namespace playhouse {

/// Puts stickers on the cup, and hands each new one to the gizmo.
class Stickers : public Component {
public:
    std::vector<Template> StickerPrefabs;
    Ref<Object> StickersHolder;
    Ref<DecorationTransform> decorationTransform;

    void CreateSticker(int stickerIndex);
    void DeleteAllStickers();
};

}  // namespace playhouse

/*
 * Lists the running canvases in drawing order, and copies the settings of groups and masks to the
 * twins they add to a copied object.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace playhouse {

std::vector<Ref<Canvas>> CanvasesInOrder() {
    std::vector<Ref<Canvas>> canvases;
    for (const auto& object : Objects().root().childList()) {
        if (Ref<Canvas> canvas = object->Get<Canvas>(); canvas && canvas->running())
            canvases.push_back(canvas);
    }
    // A stable sort keeps equals in tree order: orders 0, 1, 0 give the first, the third, then the
    // second.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return canvases;
}

void CanvasGroup::CopyTo(Object& copy) const {
    CanvasGroup& twin = copy.Add<CanvasGroup>();
    twin.alpha = alpha;
    twin.interactable = interactable;
    twin.blocksHits = blocksHits;
}

void Mask::CopyTo(Object& copy) const {
    copy.Add<Mask>().showGraphic = showGraphic;
}

}  // namespace playhouse

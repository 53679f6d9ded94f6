/*
 * Measures the first child at the end of the frame, then sizes the content and places its children
 * along one axis.
 */
#include "framework/widgets/dynamic_content_size.h"

namespace playhouse {

Routine DynamicContentSize::WaitAndDoWork() {
    co_await EndOfFrame();
    Object& content = object();
    if (content.childCount() == 0) co_return;

    const int axis = isVertical ? 1 : 0;
    const float itemSize = content.Child(0).size()[axis];
    // One gap more than items: three of 100 with spacing 10 make 340, centred at 110, 0 and -110.
    const float total = content.childCount() * (itemSize + itemSpacing) + itemSpacing;
    content.sizeDelta[axis] = total;

    Vec2 size = content.size(), place{0};
    size[axis] = itemSize;
    place[axis] = total / 2 - itemSpacing - itemSize / 2;
    for (const Ref<Object>& item : content.children()) {
        Node(*item).Scale(1).Size(size)->SetLocalPosition(place);
        place[axis] -= itemSize + itemSpacing;
    }
}

}  // namespace playhouse

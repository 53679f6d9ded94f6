#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

namespace playhouse {

/// A potato under a heap of dirt and a child "Stem". Three digs shrink the heap, and the fourth finds it.
/// The object has the tag "Potato" and a collider for the shovel.
class PotatoPlant : public Component {
public:
    static constexpr int kShrinkingDigs = 3;

    Ref<Image> dirt;
    Ref<Image> potato;
    Ref<Object> potatoItem;  ///< What is dragged, of which `potato` is the picture.
    std::array<float, kShrinkingDigs + 1> scaleDirt{1, 0.85f, 0.7f, 0.5f};
    Actions onDug;

    void DigPotato();

    bool partlyDug() const { return phase > 0; }
    bool found() const { return bFoundPotato; }

protected:
    void OnStart() override { potatoItem->SetActive(false); }

private:
    Routine ShowPotato();

    int phase = 0;
    bool bFoundPotato = false;
};

/// The first of the objects hit that is tagged "Potato", if any.
Ref<Object> PotatoAmong(const std::vector<Ref<Collider>>& hits);
/// The object tagged "Potato" whose collider covers a point, if any.
inline Ref<Object> PotatoAt(Vec2 point) {
    return PotatoAmong(Physics().OverlapPoint(point));
}

}  // namespace playhouse

#pragma once

#include "games/nails/ornament.h"

namespace playhouse {

/// The tattoos on the back of the hand. There is no undo for them.
class TattooControll : public OrnamentBoard {
public:
    /// Never drawn: tattoos may sit where its sprite is opaque.
    Ref<Image> targetMask;

    void InstantiateTattoo(int item) { AddNew(Salon().currentSelectionGroup.content.at(item)); }
    void SaveTattooData() { Salon().handTattooData = Save(); }

    bool IsRaycastInsideMask(Vec2 screenPoint) const override;

protected:
    void OnStart() override;
    void OnSelectionChanged() override;

private:
    void InstantiateSavedTattooData() { Restore(Salon().handTattooData); }

    Pixels maskTexture;
};

}  // namespace playhouse

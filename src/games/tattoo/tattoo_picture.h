#pragma once

#include <vector>

#include "games/tattoo/place_panel.h"
#include "games/tattoo/tattoo_screen.h"

namespace playhouse {

/// Shows off the tattoo that was just finished.
class TattooPicture : public TattooScreen {
public:
    /// One for each place. Their done marks have the state "Checked".
    std::vector<PlacePanel> Panels;
    /// Four pictures for each model.
    std::vector<Sprite> locationModels;

    void ButtonNextClicked();

protected:
    void OnStart() override;

private:
    Routine Reveal();

    int place_ = 0;
};

}  // namespace playhouse

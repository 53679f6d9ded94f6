#pragma once

#include <array>
#include <vector>

#include "games/tattoo/place_panel.h"
#include "games/tattoo/tattoo_screen.h"

namespace playhouse {

/// Where the next tattoo goes; or, once all four places have one, the whole model from both sides.
class SelectLocation : public TattooScreen {
public:
    /// A tattoo on the whole-body view. Places count from 0 here.
    struct BodyTattoo {
        int place;
        Ref<RawImage> image;
    };

    std::vector<PlacePanel> Panels;
    /// Four pictures for each model.
    std::vector<Sprite> locationModels;
    Sprite NormalFrame, FrameSelected;
    Ref<Object> ButtonNext;

    Ref<Object> wholeBody;
    std::array<Ref<CanvasGroup>, 2> bodySides;
    std::vector<BodyTattoo> bodyTattoos;
    Ref<Object> ButtonFlipModel;

    /// From 1 to 4.
    void SelectTattooLocation(int location);
    void ButtonNextClicked();
    void ButtonChangeSideClicked();

protected:
    void OnStart() override;

private:
    void ShowWholeBody();
    Routine ChangeSide(int curent, int next);

    int bodySideNo = 0;
};

}  // namespace playhouse

#pragma once

#include <string>

#include "framework/framework.h"

namespace playhouse {

/// What the scenes before and after the salon have in common: Home, More games, and a way on.
class TattooScreen : public Component {
public:
    Ref<Object> PupUpMoreGames;

    void ButtonHomeClicked();
    virtual void ButtonMoreGamesClicked();
    /// By its button or by the back key.
    virtual void CloseMoreGames();

protected:
    /// The answer to the Next button.
    void GoOnTo(std::string scene);
};

/// Leaves a second for the choice to be celebrated, and changes the scene.
Routine LoadNext(std::string scene);

}  // namespace playhouse

#pragma once

#include "platform/platform.h"
#include "shell/state/global_value.h"

namespace playhouse {

/// The popup "PopUpRate", which asks for a rating until the player has given or declined one.
class Rate : public Component {
public:
    static constexpr StoredInt alreadyRated{"alreadyRated"};
    /// Starts of any game since the prompt was last due.
    static constexpr StoredInt appStartedNumber{"appStartedNumber"};

    /// Whether the prompt is due; if so, the count begins again.
    static bool TakeDuePrompt();

    /// The app's page in the store.
    std::string rateUrlAndroid;

    void ShowRateMenu();
    /// The star that was pressed, from 1.
    void RateClicked(int number);
    void NoThanks();

private:
    Routine ActivateStars(int number);
    void HideRateMenu();

    bool rateClicked = false;
};

}  // namespace playhouse

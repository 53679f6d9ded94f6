/*
 * Adds to a playthrough the short helpers that hub tests share for naming, pressing and reading
 * parts of the hub and its pop-ups.
 */
#pragma once

#include "shell/state/wallet.h"
#include "tests/support/playthrough.h"

namespace playhouse {

class HubPlaythrough : public Playthrough {
protected:
    static std::string In(std::string_view popup, std::string_view part) {
        return fmt::format("{}/AnimationHolder/Body/ContentHolder/{}", popup, part);
    }
    static bool Shown(const std::string& path) { return static_cast<bool>(Find(path)); }
    static std::string TextOf(const std::string& path) { return Find<Text>(path)->text; }

    /// Presses a button, and lets what it opens or closes settle.
    void Use(const std::string& path) {
        Press(path);
        Wait(0.5f);
    }

    // Takes every request made so far, not just those counted, so a second call sees only newer
    // ones.
    int Asked(const std::string& request) { return std::ranges::count(TakeRequests(), request); }
};

}  // namespace playhouse

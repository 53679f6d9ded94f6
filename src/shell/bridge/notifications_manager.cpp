/*
 * Replaces the pending reminder at each start, so the delay runs from the latest one.
 */
#include "shell/bridge/notifications_manager.h"

namespace playhouse {
namespace {

constexpr int kReminderId = 11223380;
// In seconds: 2 * 24 * 60 * 60.
constexpr int kTwoDays = 172800;
constexpr const char* kReminders[] = {"Come back and decorate your frozen dessert!",
                                      "New ingredients for slushies are waiting! Hurry up!"};

}  // namespace

void NotificationsManager::SetNottification(int delaySeconds, std::string_view, std::string message, int id) {
    Host().Call("SendNotification", {std::to_string(delaySeconds), std::move(message), id});
}

void NotificationsManager::OnStart() {
    // "LastTime" is written only when absent, so it marks the first start, which has no earlier
    // reminder to cancel and takes the first text.
    const bool first = !Prefs().Has("LastTime");
    if (first) {
        Prefs().SetString("LastTime", FormatDateTime(Time().Now()));
    } else {
        CancelNottificationWithID(kReminderId);
    }
    SetNottification(kTwoDays, "", first ? kReminders[0] : Random().Pick(kReminders), kReminderId);
}

}  // namespace playhouse

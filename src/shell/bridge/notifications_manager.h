#pragma once

#include "platform/platform.h"

namespace playhouse {

/// Asks the host for a reminder two days from now, in place of the one before.
class NotificationsManager : public Component {
public:
    /// The host gives the notification a title of its own.
    static void SetNottification(int delaySeconds, std::string_view title, std::string message, int id);
    static void CancelNottificationWithID(int id) { Host().Call("CancelNotification", {id}); }
    // The host needs neither.
    static void CancelAllNotifications() {}
    static void RegisterForLocalNottifications() {}

protected:
    void OnStart() override;
};

}  // namespace playhouse

#pragma once

namespace playhouse {

/// "Boot", and the two hubs: "menu" and "menu2".
void AddHubScenes();

}  // namespace playhouse

#pragma once

#include "content/common/furniture.h"

namespace playhouse::chips {

void Splash(Node scene);
void Home(const Stage& stage);

// In the order in which they are played.
void Garden(const Stage& stage);
void Sink(const Stage& stage);
void ChoppingBoard(const Stage& stage);
void Fryer(const Stage& stage);
void SpiceMachine(const Stage& stage);
void PackingMachine(const Stage& stage);
void Shelves(const Stage& stage);

}  // namespace playhouse::chips

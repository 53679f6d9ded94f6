/*
 * Declares one builder per scene, each of which fills the node or stage given.
 */
#pragma once

#include "content/common/furniture.h"

namespace playhouse::nails {

void Splash(Node scene);
void Home(const Stage& stage);
void WholeHand(const Stage& stage);
void OneFinger(const Stage& stage);
void Finale(const Stage& stage);

}  // namespace playhouse::nails

#pragma once

#include "content/common/furniture.h"

namespace playhouse::chips {

void Splash(Node scene);
void Home(const Stage& stage);

}  // namespace playhouse::chips

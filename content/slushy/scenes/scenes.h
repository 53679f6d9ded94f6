#pragma once

#include "content/common/furniture.h"

namespace playhouse::slushy {

void Splash(Node scene);
void Home(const Stage& stage);

}  // namespace playhouse::slushy

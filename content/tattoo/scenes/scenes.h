#pragma once

#include "content/common/furniture.h"

namespace playhouse::tattoo {

void Splash(Node scene);
void Home(const Stage& stage);

}  // namespace playhouse::tattoo

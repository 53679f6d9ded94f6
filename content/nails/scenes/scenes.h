#pragma once

#include "content/common/furniture.h"

namespace playhouse::nails {

void Splash(Node scene);
void Home(const Stage& stage);

}  // namespace playhouse::nails

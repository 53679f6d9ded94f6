#pragma once

#include "content/common/furniture.h"

namespace playhouse::slushy {

void Splash(Node scene);
void Home(const Stage& stage);

// The refill of an empty flavour container.
void MakeIce(const Stage& stage);
void CutFruit(const Stage& stage);
void MixSlush(const Stage& stage);

}  // namespace playhouse::slushy

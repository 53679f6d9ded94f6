#pragma once

#include "content/common/furniture.h"

namespace playhouse::slushy {

void Splash(Node scene);
void Home(const Stage& stage);

// The refill of an empty flavour container.
void MakeIce(const Stage& stage);
void CutFruit(const Stage& stage);
void MixSlush(const Stage& stage);

// A drink, from the empty cup to the last sip.
void CupDecoration(const Stage& stage);
void SelectFlavor(const Stage& stage);
void SlushDecoration(const Stage& stage);
void DrinkSlush(const Stage& stage);

}  // namespace playhouse::slushy

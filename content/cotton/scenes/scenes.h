/*
 * Declares the builders of the cotton candy scenes: Splash fills a bare node, the others a Stage.
 */
#pragma once

#include "content/common/furniture.h"

namespace playhouse::cotton {

void Splash(Node scene);
void Home(const Stage& stage);
void Make(const Stage& stage);
void Eat(const Stage& stage);

}  // namespace playhouse::cotton

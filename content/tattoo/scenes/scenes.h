/*
 * Declares the builders of the tattoo game's scenes: Splash takes a bare node, the others a stage.
 */
#pragma once

#include "content/common/furniture.h"

namespace playhouse::tattoo {

void Splash(Node scene);
void Home(const Stage& stage);
void Salon(const Stage& stage);
void ModelPicker(const Stage& stage);
void Hospital(const Stage& stage);
void PlaceChoice(const Stage& stage);
void FinishedPicture(const Stage& stage);

}  // namespace playhouse::tattoo

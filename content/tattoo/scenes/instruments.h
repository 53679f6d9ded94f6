#pragma once

#include "content/common/furniture.h"
#include "games/tattoo/instrument.h"

namespace playhouse::tattoo {

// How each instrument looks and moves. They draw into the "Tip" of the instrument's `dragItem`, whose origin
// is the working tip, and add their exam's states to its animator.

void Cuff(const Stage& stage, Instrument& instrument);
void Stethoscope(const Stage& stage, Instrument& instrument);
void Thermometer(const Stage& stage, Instrument& instrument);
void CottonPad(const Stage& stage, Instrument& instrument);
void Injection(const Stage& stage, Instrument& instrument);

}  // namespace playhouse::tattoo

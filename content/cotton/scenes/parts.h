#pragma once

#include "content/common/furniture.h"
#include "games/cotton/gameplay.h"

namespace playhouse::cotton {

// Where the finished candy and its trimmings stand, in both scenes.
inline constexpr Vec2 kCandyPlace{0, 150};
inline constexpr Vec2 kStickPlace{0, -90};
inline constexpr Vec2 kBagPlace{0, 145};
inline constexpr Vec2 kBowPlace{0, -138};
inline constexpr Vec2 kBagSize{620, 750};
inline constexpr Vec2 kBowSize{252, 207};

/// A jar of the flavour with that index. Its "Particle System" is a fountain of the flavour's sugar.
Node Jar(Node parent, std::string name, int flavor);
Emitter SugarGrains();

/// Lays the untinted highlights and face of the chosen shape over a picture of cotton.
Node WithSheen(Node cotton);

// The parts of the make scene, from the back to the front.
void Machine(Node parent, Gameplay& scene);
void Stick(Node parent, Gameplay& scene);
void Candy(Node parent, Gameplay& scene, DecorationsMenuScript& menu);
void ChoiceMenus(Node parent, Gameplay& scene);
void DecorationMenus(Node bar, DecorationsMenuScript& menu);

}  // namespace playhouse::cotton

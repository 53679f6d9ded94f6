/*
 * Picks the road through a game by its door's area name, and plays it with the given player. An
 * area that has no road is passed over in silence by `PlayWhole`, while `PlayAsAChild` throws for
 * it.
 */
#include "tests/support/roads.h"

#include "tests/support/chips_child_road.h"
#include "tests/support/chips_road.h"
#include "tests/support/cotton_road.h"
#include "tests/support/nails_child_road.h"
#include "tests/support/nails_road.h"
#include "tests/support/slushy_child_road.h"
#include "tests/support/slushy_road.h"
#include "tests/support/tattoo_road.h"

namespace playhouse {

void PlayWhole(Playthrough& player, const Door& door) {
    const std::string_view area = door.area;
    if (area == "slushy") slushy::Road{player}.Play();
    if (area == "tattoo") tattoo::Road{player}.Play();
    if (area == "cotton") cotton::Road{player}.Play();
    // Only the player is given, so `shots` stays false and this run saves no pictures.
    if (area == "nails") nails::Road{player}.Play();
    if (area == "chips") chips::Road{player}.Play();
}

void PlayAsAChild(Playthrough& player, const Door& door) {
    const std::string_view area = door.area;
    if (area == "slushy") return slushy::ChildRoad{player}.Play();
    if (area == "nails") return nails::ChildRoad{player}.Play();
    if (area == "chips") return chips::ChildRoad{player}.Play();
    // Reached when no branch above returned, as for "tattoo".
    throw std::invalid_argument(fmt::format("No child's road through {}", area));
}

}  // namespace playhouse

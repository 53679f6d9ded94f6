#pragma once

#include "content/common/effects.h"
#include "content/common/furniture.h"
#include "content/common/motions.h"
#include "games/nails/figer_menu_manager.h"
#include "games/nails/hand_display.h"

namespace playhouse::nails {

inline constexpr std::array kSkins{"fair", "peach", "tan", "deep"};
inline constexpr Vec2 kNailSize{300, 540};
inline constexpr Vec2 kTattooMiddle{55, -160};

/// The cells of "nails/ui/icons".
enum SalonIcon {
    kShapesIcon,
    kRingsIcon,
    kBraceletsIcon,
    kTattoosIcon,
    kCopyIcon,
    kPolishIcon,
    kGlitterIcon,
    kPatternsIcon,
    kStickersIcon,
    kDecalsIcon,
    kRhinestonesIcon,
    kHandsIcon,
};
Sprite IconOf(SalonIcon icon);

/// One picture for each skin, from that folder.
std::vector<Sprite> SkinsIn(std::string_view folder);
ContentDataAsset NailShapes();
/// A group whose items are the sheet of its lower-cased name.
ContentDataAsset SheetGroup(std::string name, SalonIcon icon);

/// The scene's menu manager and its curtain.
FigerMenuManager& NailMenus(const Stage& stage);

/// A popup with a title, a close button and an empty list.
Node ListPopUp(const Stage& stage, std::string name, float height, SalonIcon title);
Node ListOf(Node popup);
/// A button of a list, with its "Lock" over whatever `draw` puts on it.
Node ListItem(Node popup, Vec2 place, float scale, const std::function<void(Node)>& draw);
/// The popup that all item groups share.
void SelectionPopUp(const Stage& stage);
/// Its "ButtonYes" and "ButtonNo" both close it.
Node Dialog(const Stage& stage, std::string name, Sprite picture);

// Each binds a button and returns it.
Node Opens(Node button, Node popup);
Node Closes(Node button, Node popup);
Node Offers(Node button, ContentDataAsset group);

/// For a button that throws work away: it opens a dialog, whose "ButtonYes" is returned for binding.
Node AfterAsking(const Stage& stage, Node button, std::string dialog, std::string_view picture);
/// "ButtonHome", which asks first, as the home scene begins a new hand. Returns its "ButtonYes".
Node WayHome(const Stage& stage, FigerMenuManager& menus);

/// Gives a ring's picture, worn or offered, a touch area that is a fingertip high even on the little finger,
/// where the ring is smallest and most tilted. Returns it.
Node RingTouch(Node ring);

/// A round button with one of the salon's own pictures.
Node PictureButton(Node parent, std::string name, Sprite picture, float scale);

/// Wobbles, in a burst of stars, whenever `look` gives something new.
template <typename Look>
void CheersOnChange(Node thing, Look look) {
    Animator& animator = thing.Animate().State("Still").State("Changed", Squash(0.4f, thing->scale.x));
    const auto stars = Bursting(thing.Particles("Stars", StarBurst(300)));
    thing.EachFrame([=, &animator, last = std::optional<decltype(look())>()]() mutable {
        const auto before = std::exchange(last, look());
        if (!before || before == last) return;
        animator.Play("Changed", 0);
        stars();
    });
}

/// The template of a decoration or a tattoo.
Template OrnamentOfSize(float side);

/// The whole hand, with children "Nail0" to "Nail4" and "Rings/Ring0" to "Rings/Ring4".
Node DecoratedHand(Node parent, HandDisplay& display);

}  // namespace playhouse::nails

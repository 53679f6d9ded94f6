#pragma once

#include "content/common/buttons.h"

namespace playhouse {

// Popups are laid out as name/AnimationHolder/Body/ContentHolder, and move in real time, since some scenes
// stop the game's. The functions that build one return the popup, which is hidden until the menu manager
// shows it.

/// The look alone: a dimmed screen that takes all taps, and a panel of that size. No size, no panel.
Node PopUpFrame(Node popUps, std::string name, Vec2 size);
Clip PopUpOpening();
Clip PopUpClosing();

/// Where a popup's pictures and buttons go.
Node ContentOf(Node popup);

/// An empty popup for the menu manager.
Node PopUp(Node popUps, std::string name, Vec2 size);
/// "ButtonClose", on the panel's top right corner.
Node CloseButton(Node popup);

/// One that slides up from the bottom, and dims nothing, though it too takes all taps.
Node Drawer(Node popUps, std::string name, float height);

/// A popup with a picture from common/popup/, and room under it for answers.
Node Illustrated(Node popUps, std::string name, std::string_view picture);
/// On the left (-1), in the middle (0) or on the right (1).
Node AnswerButton(Node popup, std::string name, Icon icon, int side);
/// One with "ButtonNo" and "ButtonYes" under it, for the caller to bind.
Node Question(Node popUps, std::string name, std::string_view picture);
/// The same with "ButtonYes" alone.
Node Notice(Node popUps, std::string name, std::string_view picture);

/// "PopUpMessage", which the menu manager fills, and which closes itself.
Node MessagePopUp(Node popUps);

}  // namespace playhouse

#pragma once

#include <string>

#include "platform/layout/node.h"

namespace playhouse {

// What the desktop host shows over the game. Both outlive the scene that they appear in.

inline constexpr float kGiftCardSeconds = 2;

/// A present that wobbles and bursts open.
Node GiftCard(Node root);

/// A line of text that goes away by itself. Every toast is about gems, so a gem shakes its head beside it.
Node Toast(Node root, const std::string& text);

}  // namespace playhouse

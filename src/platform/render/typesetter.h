#pragma once

#include <memory>

#include "platform/render/lettering.h"

namespace playhouse {

class Fonts;

/// Wraps, fits, outlines and colours texts. It opens the fonts for the first one.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    Typeset Set(const Lettering& lettering);

private:
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace playhouse

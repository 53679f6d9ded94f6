/*
 * Fills a picture one pixel wide and two high, changes the upper pixel and finds it last in the
 * bytes; places outside throw out_of_range.
 */
#include "platform/render/pixels.h"

#include <gmock/gmock.h>

namespace playhouse {
namespace {

TEST(Pixels, StoresRowsFromTheBottomUpAndRefusesWhatIsOutside) {
    Pixels pixels(1, 2, {1, 2, 3, 4});
    pixels.At(0, 1) = {5, 6, 7, 8};
    EXPECT_TRUE(std::ranges::equal(pixels.bytes(), std::array{1, 2, 3, 4, 5, 6, 7, 8}));

    EXPECT_THROW(pixels.At(1, 0), std::out_of_range);
    EXPECT_THROW(pixels.At(0, -1), std::out_of_range);
    EXPECT_THROW(pixels.Row(2), std::out_of_range);
}

}  // namespace
}  // namespace playhouse

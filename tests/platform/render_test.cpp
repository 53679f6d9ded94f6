/*
 * Draws small scenes through the main camera and compares the captured pixels with colours that
 * can be worked out by hand. Most tests call Draw, which shows a scene and keeps its capture in
 * picture, and then read that through At or InkBounds in pixels from the screen's centre, with y
 * upwards. What changes after Draw appears in picture only after Redraw. Triangles turns the same
 * scene into a mesh instead, for the tests about how much is drawn. The last tests bake packed
 * picture files into a folder of their own and load sprites from it by name.
 */
#include <glm/common.hpp>

#include "platform/render/gles/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "platform/store/files.h"
#include "platform/ui/canvas_drawing.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Rgba kClear{};
constexpr Rgba kSolid{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

/// Within what rounding may change.
bool Near(Rgba pixel, Rgba wanted) {
    // Three steps in each channel, so a wanted 64 accepts 61 to 67.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(pixel.r, wanted.r) && near(pixel.g, wanted.g) && near(pixel.b, wanted.b) &&
           near(pixel.a, wanted.a);
}

MATCHER_P(Resembles, wanted, "") {
    *result_listener << fmt::format("which is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    return Near(arg, wanted);
}

// Asks paint for each pixel in turn. x runs to the right and y upwards, as in the captures, so row
// 0 is the bottom one.
TextureRef Painted(int width, int height, const std::function<Rgba(int x, int y)>& paint) {
    Pixels pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.At(x, y) = paint(x, y);
    }
    return Texture::Make(std::move(pixels));
}

/// 200 x 200, with the left half clear.
TextureRef RightHalf(std::uint8_t alpha = 255) {
    // Columns 0 to 99 are clear, so in a picture centred on the screen the ink begins at x = 0.
    // Used as a mask it passes on its alpha alone: the nesting test expects pure red through two
    // of these, with no green.
    return Painted(200, 200, [=](int x, int) { return x < 100 ? kClear : Rgba{0, 255, 0, alpha}; });
}

class RenderTest : public EngineTest {
protected:
    void Draw(const std::function<void(Node canvas)>& build) {
        Show(build);
        Redraw();
    }
    void Redraw() { picture = MainCamera()->Capture()->pixels(); }
    /// From the screen's centre.
    Rgba At(int x, int y) const { return picture.At(400 + x, 700 + y); }

    /// Those that drawing the screen now takes.
    static std::vector<Mesh::Vertex> Triangles() {
        // Lists the canvases within the whole screen's rectangle and builds the mesh afresh from
        // the scene as it stands. The vertices are returned by value because the mesh ends with
        // the return statement. Each three in a row make one triangle.
        DrawList list(ScreenToWorld(kScreenSize / 2.f), {{0, 0}, kScreenSize});
        DrawCanvases(list);
        GpuPictures pictures;
        return Mesh(list, pictures, 1).vertices();
    }

    // Counts a pixel with any alpha, even 1 of 255. max lies one past the last inked pixel, so a
    // lone pixel at (0, 0) gives {0, 0} to {1, 1}. The bounds start inside out, so that the first
    // pixel sets both corners; an empty picture leaves them so, with min above max.
    Rect InkBounds() const {
        Rect bounds{kScreenSize, -kScreenSize};
        for (int y = -700; y < 700; ++y) {
            for (int x = -400; x < 400; ++x) {
                if (At(x, y).a == 0) continue;
                bounds = {glm::min(bounds.min, Vec2(x, y)), glm::max(bounds.max, Vec2(x + 1, y + 1))};
            }
        }
        return bounds;
    }

    Pixels picture;
};

TEST_F(RenderTest, DrawsCanvasesInOrderWithTheirGroupsAndDrawScale) {
    Draw([](Node canvas) {
        const Node front = Node(Objects().root()).Canvas("Front", 1);
        // Blue at half alpha over opaque red gives 128 of each. The draw scale of 2 makes the
        // square reach 100 pixels from the centre and not 50, so (95, 95) lies inside it and (105,
        // 95) just outside.
        front.RawPicture("Faded", {100, 100}, Texture::Make(1, 1, kBlue)).Alpha(0.5f)->drawScale = 2;
        canvas.Wash("Covered", Rgb(0x00FF00));
        canvas.Wash("Back", Rgb(0xFF0000));
        canvas.Wash("Off", kWhite).Hidden();
        canvas.Wash("Undrawn", kWhite).Undrawn();
    });
    EXPECT_THAT(At(95, 95), Resembles(Rgba{128, 0, 128, 255}));
    EXPECT_EQ(At(105, 95), kRed);
    EXPECT_EQ(Screen().Screenshot(), picture);
}

// The cards are 100 wide and 60 apart, so neighbours overlap by 40 pixels. At x = 30 the first
// card, -50 to 50, lies under the second, 10 to 110, and blue must win. Drawing both reds together
// to save a change of texture would spoil one of the three overlaps.
TEST_F(RenderTest, SharingATextureNeverChangesWhatIsOnTop) {
    const TextureRef red = Texture::Make(100, 100, kRed), blue = Texture::Make(100, 100, kBlue);
    Draw([&](Node canvas) {
        for (int i = 0; i < 4; ++i) canvas.Picture("Card", i % 2 ? blue : red).At(i * 60.f, 0);
    });
    EXPECT_THAT((std::array{At(30, 0), At(90, 0), At(150, 0)}), ElementsAre(kBlue, kRed, kBlue));
}

TEST_F(RenderTest, MasksNestSoftlyAtAnyAngle) {
    Draw([](Node canvas) {
        const Node right = canvas.Picture("Right", RightHalf(128)).Masks();
        const Node top = right.Picture("Top", RightHalf(128)).Turn(90).Masks();
        const Node wedge = top.Picture("Wedge", RightHalf()).Turn(-135).Masks();  // Keeps x > y.
        // Turns add up from parent to child: 90 - 135 + 45 = 0, so the box stands upright and
        // reaches 80 pixels each way. The scale of -1 mirrors it, which reverses the order of its
        // corners but must not swap its inside and outside.
        const Node box = wedge.Group("Box").Size(160, 160).Turn(45).Scale(-1, 1).Masks();
        box.Picture("Inner", Texture::Make(1, 1, kRed)).Size(600, 600);
        canvas.Picture("After", Texture::Make(20, 20, kBlue)).At(-50, -50);
    });
    // Two of the masks have an alpha of 128, so half of a half is left: about 64 of 255.
    EXPECT_THAT(At(60, 20), Resembles(Rgba{255, 0, 0, 64}));
    // In turn these points miss the right half, the upper half, the wedge where x > y, and the
    // box, which ends at 80. All but the first miss that one mask alone, so each of those masks is
    // shown to work by itself.
    for (const auto& [x, y] : {std::pair{-60, 20}, {60, -20}, {20, 60}, {90, 20}}) {
        EXPECT_EQ(At(x, y), kClear) << x << ", " << y;
    }
    // Added after the nest but outside it, in a place the masks would hide, so they must have
    // ended with their own children.
    EXPECT_EQ(At(-50, -50), kBlue);
}

TEST_F(RenderTest, RawImageShowsThroughBothMasksAndFollowsEdits) {
    const TextureRef paint = Texture::Make(4, 4, kRed);
    Draw([&](Node canvas) {
        RawImage& image = canvas.RawPicture("Paint", {200, 200}, paint).Get<RawImage>();
        image.alphaTex = RightHalf();
        image.maskTex = Texture::Make(2, 2, {0, 0, 0, 128});
    });
    EXPECT_THAT(At(50, 0), Resembles(Rgba{255, 0, 0, 128}));
    EXPECT_EQ(At(-50, 0), kClear);

    // The new pixels differ in size as well as colour, 9 x 5 for 4 x 4, while the image still
    // holds the same texture. Anything kept from the first drawing has to be renewed in both
    // respects.
    paint->Edit() = Pixels(9, 5, kBlue);
    Redraw();
    EXPECT_THAT(At(50, 0), Resembles(Rgba{0, 0, 255, 128}));
}

TEST_F(RenderTest, CaptureHasTrueAlphaAndSmoothEdgesWithoutDarkFringes) {
    Ref<Camera> camera;
    Show([&](Node canvas) {
        const Node scene(Objects().root());
        // The camera and its canvas stand together at 20, apart from the canvas with the red wash,
        // which must not get into the shot.
        camera = scene.Camera("Side").At(20, 0);
        const Node side = scene.Canvas("SideCanvas").At(20, 0);
        const TextureRef half = Painted(8, 8, [](int x, int) { return x < 4 ? kClear : kSolid; });
        side.Picture("Slanted", half).Size(100, 100).Turn(20).At(-300, 0);
        canvas.Wash("Elsewhere", Rgb(0xFF0000));
    });
    // The area begins 50 pixels left of the screen and is still captured at its full width of 250.
    // The slanted picture's centre is at 400 - 300 = 100 on the screen, so in the shot it is at
    // (100 + 50, 700 - 600), or (150, 100).
    const Pixels shot = camera->Capture({{-50, 600}, {200, 800}})->pixels();
    ASSERT_EQ(shot.width(), 250);
    EXPECT_EQ(shot.At(10, 100), kClear);
    EXPECT_EQ(shot.At(175, 108), kSolid);
    // White must stay white at partial alpha. Black mixed in from the clear texels or the empty
    // background would lower the green, and the red wash has no green at all.
    for (const Rgba pixel : shot.all()) ASSERT_TRUE(pixel.a == 0 || pixel.g >= 250);

    int softPixelsOnTopEdge = 0;
    for (int x = 152; x < 175; ++x) {
        // Over these 23 columns the upper edge of the picture, turned by 20 degrees, runs between
        // the rows 140 and 180. A hard edge would hold only alphas of 0 and 255 and count nothing.
        for (int y = 140; y < 180; ++y) softPixelsOnTopEdge += shot.At(x, y).a > 20 && shot.At(x, y).a < 235;
    }
    EXPECT_GT(softPixelsOnTopEdge, 10);
}

TEST_F(RenderTest, AnInkedCaptureIsCutToWhatIsSeenWithAClearBorderOnEvenPixels) {
    Draw([](Node canvas) {
        canvas.Picture("Odd", Painted(7, 5, [](int, int) { return kRed; })).At(-101, 33);
        // An alpha of 1 is the least that can be seen, and it still has to widen the cut.
        canvas.Picture("Faint", Painted(2, 2, [](int, int) { return Rgba{0, 0, 255, 1}; })).At(60, -20);
    });
    const Rect ink = InkBounds();
    const Snapshot snapshot = MainCamera()->CaptureInk();
    ASSERT_TRUE(snapshot.picture);
    const Rect& area = snapshot.area;
    EXPECT_EQ(glm::mod(area.min, 2.f), Vec2{0});
    EXPECT_EQ(glm::mod(area.max, 2.f), Vec2{0});
    const Vec2 centre = kScreenSize / 2.f;
    // ink counts from the centre and area from the screen's corner, hence the centre in both
    // differences. Each side gets 4 clear pixels, and a fifth where that is needed to reach an
    // even number: ink that begins at 297 would need 293, so the area begins at 292.
    for (const Vec2 border : {ink.min + centre - area.min, area.max - ink.max - centre}) {
        EXPECT_GE(glm::min(border.x, border.y), 4);
        EXPECT_LE(glm::max(border.x, border.y), 5);
    }
    const Pixels& cut = snapshot.picture->pixels();
    ASSERT_EQ(Vec2(cut.width(), cut.height()), area.size());
    for (int y = 0; y < cut.height(); ++y) {
        for (int x = 0; x < cut.width(); ++x) {
            ASSERT_EQ(cut.At(x, y), picture.At(area.min.x + x, area.min.y + y));
        }
    }

    // With nothing to see there is no picture at all, so a caller has to check for it.
    Draw([](Node) {});
    EXPECT_FALSE(MainCamera()->CaptureInk().picture);
}

// The round fills start at twelve o'clock, and the four points lie at 45, 135, 225 and 315 degrees
// clockwise from there. A share of 0.1 is 36 degrees and reaches none, 0.15 is 54 and reaches the
// first, 0.7 is 252 and reaches three. Anticlockwise, 0.3 is 108 degrees and reaches only the
// point at ten.
TEST_F(RenderTest, FillsRevealTheirShare) {
    const struct {
        FillMethod method;
        float amount;
        std::string_view shown;  // At half past one, four, seven and ten o'clock.
    } cases[] = {
        {FillMethod::Rightwards, 0.5f, "..##"},    {FillMethod::Leftwards, 0.5f, "##.."},
        {FillMethod::Upwards, 0.5f, ".##."},       {FillMethod::Downwards, 0.5f, "#..#"},
        {FillMethod::Clockwise, 0.1f, "...."},     {FillMethod::Clockwise, 0.15f, "#..."},
        {FillMethod::Clockwise, 0.5f, "##.."},     {FillMethod::Clockwise, 0.7f, "###."},
        {FillMethod::Anticlockwise, 0.3f, "...#"}, {FillMethod::Anticlockwise, 0.95f, "####"},
    };
    for (const auto& fill : cases) {
        Draw([&](Node canvas) {
            canvas.Picture("Dial", Texture::Make(200, 200, kRed)).Filled(fill.method, fill.amount);
        });
        std::string seen;
        for (const Rgba pixel : {At(50, 50), At(50, -50), At(-50, -50), At(-50, 50)})
            seen += pixel.a ? '#' : '.';
        EXPECT_EQ(seen, fill.shown) << fill.amount;
    }
}

TEST_F(RenderTest, NineSliceKeepsItsBorderAndHasNoSeams) {
    const TextureRef frame = Painted(30, 30, [](int x, int y) {
        return std::min({x, y, 29 - x, 29 - y}) < 5 ? Rgba{255, 0, 0, 128} : Rgba{0, 0, 255, 128};
    });
    Draw([&](Node canvas) { canvas.Panel("Panel", frame, {400, 200}, {10, 10}); });
    EXPECT_EQ(InkBounds(), (Rect{{-200, -100}, {200, 100}}));
    // The red border stays 5 pixels wide, from 195 to 199 and from -100 to -96. Stretched with the
    // rest of the 30 pixel frame to a width of 400, it would be about 66.
    EXPECT_THAT((std::array{At(195, 0).r, At(194, 0).r, At(0, -96).r, At(0, -95).r}),
                ElementsAre(255, 0, 255, 0));

    // Slanted, the joints between the slices no longer run along pixel edges. A gap in one would
    // lower the alpha below 128, and pixels drawn by both neighbours would rise to about 192.
    Find("Panel")->rotation = 7;
    Redraw();
    for (int y = -30; y < 30; ++y) {
        for (int x = -193; x < 193; ++x) ASSERT_EQ(At(x, y).a, 128) << x << ", " << y;
    }
}

TEST_F(RenderTest, KeptAspectFitsTheRectangleAndFineDetailAveragesWhenSmall) {
    const TextureRef lines = Painted(512, 256, [](int x, int) { return x % 4 == 0 ? kRed : kBlue; });
    Draw([&](Node canvas) { canvas.Picture("Lines", lines).Fit(44, 300); });
    // The picture is twice as wide as high, so the width of 44 decides and the height becomes 22,
    // not 300.
    EXPECT_EQ(InkBounds(), (Rect{{-22, -11}, {22, 11}}));
    // Each screen pixel covers more than 11 columns, of which one in four is red: 255 / 4 is 64
    // red and 191 blue. Reading single texels would give stripes of pure colours.
    for (int x = -22; x < 22; ++x) EXPECT_THAT(At(x, 0), Resembles(Rgba{64, 0, 191, 255}));
}

TEST_F(RenderTest, TextIsOutlinedAndWrapsAndShrinksIntoItsRectangle) {
    Draw([](Node canvas) { canvas.Label("Words", "I", 200, Rgb(0xFF0000)).Outline(8, Rgb(0x0000FF)); });
    EXPECT_EQ(At(0, 0), kRed);
    // max is one past the last inked pixel, so 5 back from it falls within the outline of 8.
    EXPECT_EQ(At(static_cast<int>(InkBounds().max.x) - 5, 0), kBlue);

    // The second text has no spaces, so it can wrap only between its characters.
    for (const char* words : {"Come back tomorrow for another spin", "明天再来转一次幸运大转盘吧，OK！"}) {
        Draw([&](Node canvas) { canvas.Label("Words", words, 90, kWhite).Size(300, 160); });
        const Rect ink = InkBounds(), box{{-150, -80}, {150, 80}};
        EXPECT_TRUE(box.Contains(ink.min) && box.Contains(ink.max)) << words;
        EXPECT_GT(ink.size().y, 80) << words;
    }
}

TEST_F(RenderTest, WhatIsBehindAPictureShowsThroughItsHolesAndAroundIt) {
    // The clear parts are a strip of 20 columns on the left and a hole 19 pixels square, away from
    // the middle.
    const TextureRef holed = Painted(400, 400, [](int x, int y) {
        const bool inHole = std::abs(x - 300) < 10 && std::abs(y - 300) < 10;
        return inHole || x < 20 ? kClear : kBlue;
    });
    for (const float degrees : {0.f, 90.f, 30.f}) {
        Draw([&](Node canvas) {
            canvas.Picture("Behind", Texture::Make(800, 1400, {255, 0, 0, 128}));
            // The fractions in the position put the edges between pixels, and 30 degrees slants
            // them as well. Wherever the blue picture adds alpha the blue is above 0, so only
            // pixels without it are held to the upper limit.
            canvas.Picture("Front", holed).At(0.3f, 0.6f).Turn(degrees);
        });
        // A gap would be clearer than what is behind, and a seam drawn twice would be redder.
        const auto flawed = [](Rgba pixel) { return pixel.a < 127 || (pixel.b == 0 && pixel.a > 130); };
        EXPECT_EQ(std::ranges::count_if(picture.all(), flawed), 0) << degrees;
    }
}

/// 400 x 400 and blue, with a soft rim where it meets what is clear. In the reference, barely seen dots in
/// the middle of the middle row and down both sides leave nothing clear to cut away.
/// Whether a pixel is clear, by how far it is from the middle across or along, and in both together.
using Cutout = std::function<bool(int fromMiddle, int fromCentre)>;

TextureRef Cut(const Cutout& clear, bool reference) {
    return Painted(400, 400, [=](int x, int y) {
        // The middle of 400 pixels lies between 199 and 200, so the distances are taken doubled,
        // from 399, and halved at the end. Pixels 199 and 200 both get 0, and pixels 0 and 399
        // both get 199, which keeps the shape symmetrical.
        const int fromMiddle = std::max(std::abs(2 * x - 399), std::abs(2 * y - 399)) / 2;
        const int fromCentre = (std::abs(2 * x - 399) + std::abs(2 * y - 399)) / 2;
        const bool dotted = (y == 200 && (x == 199 || x == 200)) || x == 0 || x == 399;
        // A dot differs from clear by one step of alpha, which Near lets pass, so the plain
        // picture and the reference can be compared pixel by pixel.
        if (clear(fromMiddle, fromCentre)) return reference && dotted ? Rgba{0, 0, 255, 1} : kClear;
        // A pixel is on the rim if one step inwards or outwards is clear. In the frame 150 is,
        // since 149 is clear; in the diamond 200 is, since 201 is clear.
        const bool rim = clear(fromMiddle - 1, fromCentre - 1) || clear(fromMiddle + 1, fromCentre + 1);
        return Rgba{0, 0, 255, rim ? std::uint8_t{90} : kSolid.a};
    });
}

TEST_F(RenderTest, WhatIsClearInALargePictureIsNotDrawnAndChangesNoPixel) {
    const auto drawnArea = [] {
        const std::vector<Mesh::Vertex> triangles = Triangles();
        float area = 0;
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec2 a = triangles[i].place, b = triangles[i + 1].place, c = triangles[i + 2].place;
            // Half the cross product of two sides. Its sign depends on which way round the corners
            // go, and a turned or mirrored picture may change that, so only the size counts.
            area += std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
        }
        return area;
    };
    struct Case {
        const char* name;
        Cutout clear;
        float savedShare;  ///< Of the whole picture, at the least.
    };
    // The shares stay below what is really clear, since cuts need not follow the shape exactly:
    // the frame's hole is 300 x 300 of 400 x 400, or 0.56, and the diamond leaves half clear.
    const Case cases[] = {
        {"frame", [](int fromMiddle, int) { return fromMiddle < 150; }, 0.45f},
        {"diamond", [](int, int fromCentre) { return fromCentre > 200; }, 0.3f},
    };
    for (const auto& [name, clear, savedShare] : cases) {
        // Only upright pictures are cut, so that the cuts run between pixels.
        for (const auto& [degrees, scale] : {std::pair{0.f, 1.f}, {90.f, 0.4f}, {180.f, 1.7f}, {30.f, 1.f}}) {
            std::array<Pixels, 2> shots;
            std::array<float, 2> areas{};
            for (const bool reference : {false, true}) {
                Draw([&](Node canvas) {
                    canvas.Picture("Behind", Texture::Make(800, 1400, {255, 0, 0, 128}));
                    canvas.Picture("Cut", Cut(clear, reference))
                        .At(0.3017f, 0.1037f)
                        .Turn(degrees)
                        .Scale(scale);
                });
                shots[reference] = picture;
                areas[reference] = drawnArea();
            }
            // For the frame at a scale of 0.4 this is 0.45 * 160 * 160, or 11520 pixels. The
            // picture at 30 degrees need save nothing, but may not cost more than its reference.
            const float saved = degrees == 30 ? 0 : savedShare * std::pow(400 * scale, 2);
            EXPECT_LE(areas[0], areas[1] - saved) << name << " " << degrees;
            // Triangles cut elsewhere may round the edge of a slanted picture a little otherwise.
            const auto differing = std::ranges::mismatch(shots[0].all(), shots[1].all(),
                                                         [](Rgba a, Rgba b) { return Near(a, b); });
            EXPECT_EQ(differing.in1, shots[0].all().end()) << name << " " << degrees;
        }
    }
}

/// A red ground, perhaps, a half-clear picture and a blue one through a mask, under a dark wash and then a
/// light one, if washed, and a blue square in front.
void Washed(Node canvas, bool grounded, bool washed = true) {
    if (grounded) canvas.Wash("Ground", Rgb(0xFF0000));
    canvas.Picture("Half", RightHalf(128));
    canvas.Picture("Window", RightHalf())
        .At(0, 300)
        .Masks()
        .Picture("Blue", Texture::Make(1, 1, kBlue))
        .Size(200, 200);
    if (washed) {
        canvas.Wash("Dark", Rgb(0x000000).WithAlpha(0.5f));
        canvas.Wash("Light", kWhite.WithAlpha(0.25f));
    }
    canvas.Picture("Front", Texture::Make(20, 20, kBlue)).At(-150, 0);
}

TEST_F(RenderTest, WashesDimWhatIsBehindThemAsIfDrawnOverIt) {
    struct Case {
        bool grounded;
        Rgba clear, half, masked;
    };
    // Over an opaque ground, what the washes cover is drawn as seen through them; over nothing, they are
    // drawn.
    for (const auto& [grounded, clear, half, masked] : {
             Case{true, {159, 64, 64, 255}, {111, 112, 64, 255}, {64, 64, 159, 255}},
             Case{false, {102, 102, 102, 159}, {78, 137, 78, 207}, {64, 64, 159, 255}},
         }) {
        Draw([&](Node canvas) { Washed(canvas, grounded); });
        EXPECT_THAT(At(-50, 0), Resembles(clear)) << grounded;
        EXPECT_THAT(At(50, 0), Resembles(half)) << grounded;
        EXPECT_THAT(At(50, 300), Resembles(masked)) << grounded;
        // Here the window's mask is clear and hides the blue, so the washes show just as they do
        // beside it.
        EXPECT_THAT(At(-50, 300), Resembles(clear)) << grounded;
        EXPECT_EQ(At(-150, 0), kBlue) << grounded;
    }
}

TEST_F(RenderTest, WashesOverAnOpaqueGroundCostNoDrawing) {
    const auto vertices = [&](bool washed) {
        Draw([&](Node canvas) { Washed(canvas, true, washed); });
        return Triangles().size();
    };
    // Equal counts mean that the washes add no triangles of their own: the pictures behind them
    // are drawn in dimmed colours instead.
    EXPECT_EQ(vertices(true), vertices(false));
}

/// Has a folder of its own among the baked pictures.
class PictureFileTest : public RenderTest {
protected:
    ~PictureFileTest() override { std::filesystem::remove_all(AssetFolder() / area); }

    // A failed ASSERT leaves only this function, so the calling test goes on without the file.
    void Bake(std::string_view file, std::span<const std::uint8_t> bytes) const {
        ASSERT_TRUE(WriteFileWhole(AssetFolder() / area / file, bytes));
    }

    const std::string area = folder.path().filename();
};

TEST_F(PictureFileTest, SheetCellsGoInReadingOrderAndNeverBleed) {
    const TextureRef sheet = Painted(32, 32, [](int x, int y) { return x >= 16 && y >= 16 ? kRed : kBlue; });
    Bake("items.picture", PackedPicture::Pack(sheet->pixels(), 2, 2));
    EXPECT_EQ(Sheet(area + "/items").size(), 4);
    // Cell 1 is the right one of the upper row, where x and y are both 16 or more. The other three
    // cells are blue, so blue in this sprite could only come from a neighbour.
    EXPECT_EQ(Sprite(area + "/items", 1).ReadPixels(), Pixels(16, 16, kRed));
    EXPECT_THROW(Sprite(area + "/items", 4), std::out_of_range);

    Draw([&](Node canvas) {
        canvas.Picture("Large", {area + "/items", 1}).Size(200, 200).At(0, 300);
        canvas.Picture("Tiny", {area + "/items", 1}).Size(2, 2);
    });
    // The lowest left pixel of the enlarged cell, where smoothing would reach into the blue cells
    // beside it. The tiny one puts 16 texels into 2 pixels, where averaging could do the same.
    EXPECT_EQ(At(-100, 200), kRed);
    EXPECT_EQ(At(-1, -1), kRed);

    // The pointer returned by Load is gone at the end of this line, so only the scene keeps the
    // texture alive, and the next scene lets it go.
    const std::weak_ptr<Texture> held = Texture::Load(area + "/items");
    EXPECT_FALSE(held.expired());
    Show([](Node) {});
    EXPECT_TRUE(held.expired());
}

TEST_F(PictureFileTest, TheOpaqueAreaOfACellIsCountedFromItsCornerAndLeavesOutFainterPixels) {
    constexpr Rgba kFaint{255, 255, 255, 40};
    const TextureRef sheet = Painted(32, 32, [](int x, int y) {
        const glm::ivec2 inCell(x - 16, y - 16);
        if (inCell == glm::ivec2(3, 5) || inCell == glm::ivec2(9, 12)) return kSolid;
        return inCell == glm::ivec2(14, 1) ? kFaint : kClear;
    });
    Bake("items.picture", PackedPicture::Pack(sheet->pixels(), 2, 2));
    const Sprite cell(area + "/items", 1);
    // The corners are the solid pixels (3, 5) and (9, 12), with one added to the second because
    // max is exclusive. The faint pixel has 40 / 255, about 0.16, so it counts at 0.1 and not at
    // 0.5.
    EXPECT_EQ(cell.OpaqueArea(0.5f), (Rect{{3, 5}, {10, 13}}));
    EXPECT_EQ(cell.OpaqueArea(0.1f), (Rect{{3, 1}, {15, 13}}));
    EXPECT_EQ(Sprite(area + "/items", 0).OpaqueArea(0.1f), std::nullopt);
    // Without cells the same pixels are counted from the sheet's corner, 16 further along both
    // ways.
    EXPECT_EQ(Sprite(sheet).OpaqueArea(0.5f), (Rect{{19, 21}, {26, 29}}));
}

TEST_F(PictureFileTest, EveryPixelComesBackAsItWasPacked) {
    const TextureRef sheet = Painted(21, 150, [](int x, int y) {
        // Colours must survive a low alpha exactly. At (20, 1) red is 20 and alpha 21; stored
        // multiplied by its alpha, red would round to 2 and come back as 24.
        return Rgba{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x * y), std::uint8_t(x + y)};
    });
    Bake("noise.picture", PackedPicture::Pack(sheet->pixels(), 3, 2));
    EXPECT_EQ(Sprite(area + "/noise").ReadPixels(), sheet->pixels());
}

TEST_F(PictureFileTest, MissingAndBrokenPicturesAreFaultsThatNameTheFileOnce) {
    const std::vector<std::uint8_t> whole = PackedPicture::Pack(Pixels(64, 64, kRed));
    Bake("cut.picture", std::span(whole).first(whole.size() - 1));
    Draw([&](Node canvas) {
        canvas.Picture("Missing", {area + "/absent", 3}).Size(100, 100);
        canvas.Picture("Broken", area + "/cut");
    });
    // The second drawing meets the same two pictures again and must not add to the faults.
    Redraw();
    EXPECT_EQ(At(0, 0), kClear);
    EXPECT_THAT(Logs().TakeFaults(), ElementsAre(HasSubstr("absent.picture"), HasSubstr("cut.picture")));
}

TEST_F(PictureFileTest, AMissingSheetStillHasTheCellsItsFolderListsAndFaultsOnce) {
    const std::string_view list = "other 2x2\nitems 4x2\n";
    // The folder's list gives items 4 x 2 cells, so code that goes through its sprites finds all 8
    // although items.picture was not baked. They draw nothing.
    Bake(kSheetList, std::vector<std::uint8_t>(list.begin(), list.end()));
    const std::vector<std::uint8_t> header = PackedPicture::Pack(Pixels(64, 64, kRed), 2, 2);
    Bake("torn.picture", std::span(header).first(8));

    const std::vector<Sprite> items = Sheet(area + "/items");
    EXPECT_EQ(items.size(), 8);
    EXPECT_EQ(Sheet(area + "/torn").size(), 1) << "A picture that its folder does not list is one cell";
    Draw([&](Node canvas) { canvas.Picture("Last", items.back()).Size(100, 100); });
    EXPECT_EQ(At(0, 0), kClear);
    EXPECT_THAT(Logs().TakeFaults(), ElementsAre(HasSubstr("items.picture"), HasSubstr("torn.picture")));
}

}  // namespace
}  // namespace playhouse

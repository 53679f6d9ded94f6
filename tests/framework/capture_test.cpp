/*
 * Builds small scenes of plain coloured squares, takes pictures of them with the capture classes
 * and reads single pixels back by their offset from the centre, so that a colour tells which
 * object was drawn. The capture tests fill in the component's fields inside Show, before they
 * reach it through Instance. The saving tests answer the host's permission request themselves and
 * take a popup's title as the sign of failure.
 */
#include <fstream>

#include "content/common/popups.h"
#include "framework/capture/capture_cotton_stick_img.h"
#include "framework/capture/capture_image.h"
#include "framework/capture/dialog_save_picture_manager.h"
#include "framework/menu/menu_managers.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
// A copy and the camera that looks at it are both moved by this, so the copy keeps its place in
// that camera's view.
constexpr Vec2 kAside{20, 0};

Node Square(Node parent, std::string name, Rgba color) {
    return parent.Picture(std::move(name), Texture::Make(40, 40, color));
}

/// From the picture's centre.
Rgba PixelAt(const TextureRef& picture, int x, int y) {
    return picture->pixels().At(picture->width() / 2 + x, picture->height() / 2 + y);
}

/// From the screen's centre. What a snapshot leaves out is clear.
Rgba PixelAt(const Snapshot& snapshot, int x, int y) {
    // The area is in screen pixels, so its corner is taken off the centre first. With the centre
    // at (400, 600) and an area from (300, 500), the offset (10, 0) reads pixel (110, 100).
    const glm::ivec2 at = glm::ivec2(kScreenSize / 2.f - snapshot.area.min) + glm::ivec2(x, y);
    const Pixels& pixels = snapshot.picture->pixels();
    return pixels.Contains(at.x, at.y) ? pixels.At(at.x, at.y) : Rgba{};
}

using Capture = EngineTest;

TEST_F(Capture, TheCupIsCroppedAndBorrowsItsStickers) {
    Show([](Node canvas) {
        const Node scene = Objects().root();
        CaptureImage& capture = canvas.Add<CaptureImage>();
        capture.StickersHolderMask = canvas.Group("Mask").At(50, -300);
        capture.StickersHolder = canvas["Mask"].Group("Stickers");
        Square(canvas["Mask/Stickers"], "Sticker", kRed).At(60, 0);

        capture.camera2 = scene.Camera("Camera2").At(kAside);
        const Node cup = scene.Canvas("Copy").At(kAside).Group("Cup").Size(100, 150).Scale(2).At(0, 120);
        // 40 pixels at scales 0.5 and 2 stay 40, from -20 to 20, which leaves the sticker's 40 to
        // 80 free.
        Square(cup, "Print", kBlue).Scale(0.5f);
        capture.SC_CupImageRect = cup;
        // Half of the cup's double scale is 1, so a borrowed sticker keeps its size and its 60
        // pixels from the middle.
        capture.SC_StickersHolderMask = cup.Group("Mask").Scale(0.5f);
    });
    const TextureRef cup = CaptureImage::Instance()->ScreenshotCup().texture();
    EXPECT_EQ(cup->size(), Vec2(200, 300));
    EXPECT_EQ(PixelAt(cup, 0, 0), kBlue);
    EXPECT_EQ(PixelAt(cup, 60, 0), kRed);
    // The sticker must be back under its own mask after the shot: 50 + 60 across and -300 down.
    EXPECT_LT(Distance(Find("Canvas/Mask/Stickers/Sticker")->position() * kPixelsPerUnit, {110, -300}), 0.1f);
    EXPECT_EQ(PixelAt(CaptureImage::Instance()->ScreenshotSlush(), 60, 0).a, 0);
}

TEST_F(Capture, TheCandyAndItsToysAreTakenApart) {
    Show([](Node canvas) {
        const Node scene = Objects().root(), holder = canvas.Group("Holder");
        Square(holder.Group("StickHolder"), "Cotton", kBlue).At(0, 200);
        Square(holder, "_prefabDecoration", kRed).At(100, 0);
        Square(holder, "Bow", kRed).At(-100, 0);
        Square(holder.Group("ToysHolder").At(0, -200), "_prefabDecoration", kBlue).At(50, 0);

        const Node copy = scene.Canvas("Copy").At(kAside).Hidden();
        // The copy's cotton starts red, so the blue expected at (0, 200) has to come from the
        // holder's.
        Square(copy, "Cotton", kRed), copy.Group("DecorationsHolder"), copy.Group("ToysHolder");
        CaptureCottonStickImg& capture = canvas.Add<CaptureCottonStickImg>();
        capture.camera2 = scene.Camera("Camera2").At(kAside).Hidden();
        capture.canvas1 = canvas;
        capture.canvas2 = copy;
        capture.RTDecorationHolder = holder;
    });
    CaptureCottonStickImg::Instance()->Screenshot1();
    CaptureCottonStickImg::Instance()->Screenshot2();

    const auto samples = [](const Snapshot& p) {
        return std::vector{PixelAt(p, 0, 200), PixelAt(p, 100, 0), PixelAt(p, -100, 0), PixelAt(p, 50, -200)};
    };
    const auto& [candy, toys] = CaptureCottonStickImg::pictures();
    // The bow at (-100, 0) is left out of both pictures, though it hangs beside the decoration
    // that is taken.
    EXPECT_EQ(samples(candy), (std::vector<Rgba>{kBlue, kRed, {}, {}}));
    EXPECT_EQ(samples(toys), (std::vector<Rgba>{{}, {}, {}, kBlue}));
    // Both are cropped to what they hold: the candy's squares span -20 to 120 across, and the toy
    // is 40 high.
    EXPECT_LT(candy.area.size().x, kScreenSize.x / 2);
    EXPECT_LT(toys.area.size().y, kScreenSize.y / 4);
}

struct SavePicture : EngineTest {
    /// Returns the title of the message that the player is shown, if any.
    std::string Save(const std::string& directory, const std::string& name) {
        Show([](Node canvas) {
            canvas.Add<MenuManager1>();
            MessagePopUp(canvas.Layer("PopUps"));
            canvas.Group("DialogSavePictureManager").Add<DialogSavePictureManager>();
        });
        Find<DialogSavePictureManager>()->SavePicture(Texture::Make(3, 2, kRed), directory, name);
        // The host is asked even for a name that will be refused, so each case needs the answer
        // below before its outcome shows.
        EXPECT_EQ(host.calls.back(), "checkPermissionAndRun");
        app.Answer("SaveImage", "", "DialogSavePictureManager");
        Frames(1);
        return IsPopUpOpen() ? Find<Text>("TextHeader")->text : "";
    }

    static Pixels Load(const std::string& directory, const std::string& name) {
        // The 1 by 1 size is what comes back when nothing is loaded, which the saved 3 by 2
        // picture can't be mistaken for.
        return DialogSavePictureManager::LoadTextureFromFile(directory, name, 1, 1)->pixels();
    }
};

TEST_F(SavePicture, LoadsWhatItSavedButOnlyByAPlainName) {
    EXPECT_EQ(Save("Quorvane", "Slush"), "");
    EXPECT_EQ(Load("Quorvane", "Slush"), Pixels(3, 2, kRed));
    // This path leads back to the file just saved, so a blank picture means that the name was
    // refused, not that the file was missing.
    EXPECT_EQ(Load("Quorvane", "../Quorvane/Slush"), Pixels(1, 1));
    EXPECT_EQ(Load("Quorvane", "Missing"), Pixels(1, 1));
}

TEST_F(SavePicture, SaysSoWhenANameIsRefusedOrTheFileCannotBeWritten) {
    std::ofstream(folder.path() / "NotAFolder") << "in the way";
    // Empty names, climbing ones and those with either slash are refused. The last pair is plain,
    // but its directory is a file, so there the writing fails.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Slush"},          {"Quorvane", ""},     {"..", "Slush"},         {"Quorvane", "../Slush"},
        {"Quor/vane", "Slush"}, {"Quorvane", "a\\b"}, {"NotAFolder", "Slush"},
    };
    for (const auto& [directory, name] : cases) {
        EXPECT_EQ(Save(directory, name), "PICTURE NOT SAVED") << directory << " " << name;
    }
    // The walk takes in the top folder too, where "../Slush" would have landed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        EXPECT_NE(entry.path().extension(), ".png");
    }
}

}  // namespace
}  // namespace playhouse

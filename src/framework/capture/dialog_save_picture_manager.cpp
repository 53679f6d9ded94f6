/*
 * Saves a picture as a PNG in the data folder, and shows either a preview or a failure message.
 * SavePicture only stores the picture and its names, then asks the host for permission; the
 * writing happens in SaveImage, when the host answers by that name. LoadTextureFromFile reads such
 * pictures back through the same check of names.
 */
#include "framework/capture/dialog_save_picture_manager.h"

#include "framework/menu/game_menu_manager.h"
#include "platform/store/files.h"

namespace playhouse {
namespace {

constexpr Color kNoFrame{0, 0, 0, 0};
constexpr float kPreviewLingers = 1;

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The view literal keeps the null character in the set; a plain C string would end before it.
    // "Slush" passes, while "a/b", ".." and an empty name do not.
    return !name.empty() && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

std::optional<std::filesystem::path> PictureFile(const std::string& directory, const std::string& name) {
    // Both parts must be single names, so that neither can lead out of its folder. Otherwise there
    // is no path, and callers treat that like a failed file.
    if (!IsPlainName(directory) || !IsPlainName(name)) return {};
    return DataFolder() / directory / (name + ".png");
}

// The preview must have a parent with an Image, as both are used without a check.
Image& FrameOf(const RawImage& preview) {
    return *preview.object().parent()->Get<Image>();
}

}  // namespace

DialogSavePictureManager::DialogSavePictureManager() {
    Answers("SaveImage", &DialogSavePictureManager::SaveImage);
    Answers("WaitAndShowFailure", &DialogSavePictureManager::WaitAndShowFailure);
}

void DialogSavePictureManager::__Awake() {
    savePictureDialog = Find("Canvas")->Child("PopUps/PopUpDialogSavePicture");
    const Node body = savePictureDialog->Child("AnimationHolder/Body");
    dialogContent = body["ContentHolder/TextBG/RawImage"];
    dialogTitle = body["HeaderHolder/TextHeader"];
    // The host addresses its answers to an object by name, so this object has to carry the agreed
    // one.
    object().name = kObjectName;
}

void DialogSavePictureManager::SavePicture(TextureRef texture, std::string directoryName,
                                           std::string pictureName) {
    // The members are filled before the host is called, because its answer carries no picture and
    // SaveImage reads them.
    _Texture = std::move(texture);
    _DirectoryName = std::move(directoryName);
    _PictureName = std::move(pictureName);
    try {
        Host().Call("checkPermissionAndRun");
    } catch (const std::exception&) {
        Log("Error Contacting Android save image!");
    }
}

void DialogSavePictureManager::SaveImage() {
    const auto file = PictureFile(_DirectoryName, _PictureName);
    const bool hasPicture = _Texture && !_Texture->pixels().empty();
    // The tests run from left to right, so nothing is encoded or written without a valid path and
    // some pixels. Any failure ends in the same message.
    if (file && hasPicture && WriteFileWhole(*file, EncodePng(_Texture->pixels()))) {
        ShowPreview(_Texture);
    } else {
        WaitAndShowFailure();
    }
}

void DialogSavePictureManager::WaitAndShowFailure() {
    HidePreview();
    Menus().ShowPopUpDialog("PICTURE NOT SAVED", "Galery folder could not be found.");
}

void DialogSavePictureManager::ShowDialog(const std::string& title, const TextureRef& content) {
    ShowPreview(content);
    dialogTitle->text = title;
    Menus().ShowPopUpMenu(*savePictureDialog);
    dialogState = true;
}

void DialogSavePictureManager::ShowPreview(const TextureRef& picture) {
    // With no place for a preview, or no picture, nothing changes.
    if (!savedImg || !picture) return;
    savedImg->SetEnabled(true);
    savedImg->texture = picture;
    // The frame is made clear while the picture shows, and HidePreview turns it white again.
    FrameOf(*savedImg).color = kNoFrame;
    Vec2& size = savedImg->object().sizeDelta;
    // The width stays and the height follows the picture's shape: at width 360, a picture of 720
    // by 1280 gets a height of 640.
    size.y = size.x / picture->width() * picture->height();
}

void DialogSavePictureManager::HidePreview() {
    if (!savedImg) return;
    savedImg->SetEnabled(false);
    FrameOf(*savedImg).color = kWhite;
}

Routine DialogSavePictureManager::HidePreviewSoon() {
    co_await Seconds(kPreviewLingers);
    HidePreview();
}

TextureRef DialogSavePictureManager::LoadTextureFromFile(const std::string& directory,
                                                         const std::string& imageName, int width,
                                                         int height) {
    // The texture is returned even when the file cannot be read; it then still has the requested
    // size and its initial pixels.
    TextureRef texture = Texture::Make(width, height);
    LoadTextureFromFile(directory, imageName, *texture);
    return texture;
}

void DialogSavePictureManager::LoadTextureFromFile(const std::string& directory, const std::string& imageName,
                                                   Texture& target) {
    const auto file = PictureFile(directory, imageName);
    const auto bytes = file ? ReadFile(*file) : std::nullopt;
    // A bad name, a missing file or data that is not a PNG each leave the target as it was. On
    // success the decoded pixels replace its contents.
    if (auto pixels = bytes ? DecodePng(*bytes) : std::nullopt) target.Edit() = std::move(*pixels);
}

}  // namespace playhouse

#pragma once

#include <string>

#include "platform/platform.h"

namespace playhouse {

/// Saves a picture as a PNG file in the data folder, once the host has given permission. The host's answer
/// goes to the object named `kObjectName`.
///
/// A folder or picture name is a single name: one that is empty, "..", or holds a separator is refused.
class DialogSavePictureManager : public Component {
public:
    static constexpr std::string_view kObjectName = "DialogSavePictureManager";

    DialogSavePictureManager();

    bool dialogState = false;   ///< The dialog is shown.
    bool dialogResult = false;  ///< The player's answer.
    Ref<Object> savePictureDialog;
    Ref<RawImage> dialogContent;
    Ref<Text> dialogTitle;
    /// The preview, inside a frame image. May be absent.
    Ref<RawImage> savedImg;

    /// Finds the dialog's parts, and takes the name that the host answers to.
    void __Awake();

    /// Replaces a picture that is still waiting for its answer.
    void SavePicture(TextureRef texture, std::string directoryName, std::string pictureName);

    void ShowDialog(const std::string& title, const TextureRef& content);
    void ClosePopUpSave() { StartRoutine(HidePreviewSoon()); }
    void SetDialogState(bool state) { dialogState = state; }
    void SetDialogResult(bool result) { dialogResult = result; }

    /// A clear picture of that size when the file cannot be read.
    static TextureRef LoadTextureFromFile(const std::string& directory, const std::string& imageName,
                                          int width, int height);
    /// Leaves the target alone when the file cannot be read.
    static void LoadTextureFromFile(const std::string& directory, const std::string& imageName,
                                    Texture& target);

private:
    void SaveImage();
    void WaitAndShowFailure();
    void ShowPreview(const TextureRef& picture);
    void HidePreview();
    Routine HidePreviewSoon();

    TextureRef _Texture;
    std::string _DirectoryName;
    std::string _PictureName;
};

/// Lets a button anywhere in the scene answer the dialog.
class DialogBackPressResult : public Component {
public:
    void SetState(bool state) { manager().SetDialogState(state); }
    void SetResult(bool result) { manager().SetDialogResult(result); }

private:
    static DialogSavePictureManager& manager() {
        return *Find<DialogSavePictureManager>(DialogSavePictureManager::kObjectName);
    }
};

}  // namespace playhouse

#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace playhouse {

/// What the back key would do now, on top of what it would do after that. An entry is the name of a message
/// to the scene's controller, or "Name*Argument". Every scene load empties it.
std::vector<std::string>& EscapeButonFunctionStack();
void AddEscapeButonFunction(const std::string& functionName, const std::string& functionParam = "");
/// Pushes the entry only onto an empty stack.
void EnsureEscapeButonFunction(const std::string& functionName);
void PopEscapeButonFunction();

/// Carries out the top entry when the back key is pressed, then ignores the key for two seconds. A game has
/// one, on its kept "Transition"; this one serves the slushy and cotton candy games.
class EscapeButtonManager : public Component {
protected:
    void OnSceneLoaded(const std::string& scene) override;
    void OnFrame() override;

    /// The entry that a scene begins with, if any.
    virtual std::string FirstEntryOf(const std::string& scene) const;
    virtual void Dispatch(const std::string& entry);

private:
    Routine DisableEsc();

    bool bDisableEsc = false;
};

/// In the chips game the settings panel, not the scene's controller, owns the home prompt.
class EscapeButtonManager_to : public EscapeButtonManager {
protected:
    std::string FirstEntryOf(const std::string& scene) const override;
    void Dispatch(const std::string& entry) override;
};

class EscapeButtonManager_Girl : public EscapeButtonManager {
protected:
    std::string FirstEntryOf(const std::string& scene) const override;
};

}  // namespace playhouse

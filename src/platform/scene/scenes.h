#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace playhouse {

class Object;

/// A scene on its way in while the present one goes on.
struct BackgroundLoad {
    static constexpr float kReady = 0.9f;

    float progress = 0;           ///< Rises to `kReady`, and is 1 once the scene is active.
    bool allowActivation = true;  ///< While false, the scene waits at `kReady`.

    bool done() const { return progress >= 1; }
};

/// The scenes by name, and which of them is active.
class SceneList {
public:
    /// Lays a scene's objects out under the root of the tree: `void Garden(Node scene)`.
    using Builder = std::function<void(Object& root)>;

    void Add(std::string name, Builder build);
    bool Has(std::string_view name) const;
    std::vector<std::string> names() const;

    /// While a scene is being built and created, this is already its name.
    const std::string& active() const { return active_; }

    /// Replaces the scene as the next frame begins; the last request wins. Throws for an unknown name.
    void Load(std::string_view name);
    std::shared_ptr<BackgroundLoad> LoadInBackground(std::string_view name);
    bool loadRequested() const { return !requested_.empty(); }

    /// Carries out a requested load.
    void BeginFrame();

private:
    std::string Checked(std::string_view name) const;
    void AdvanceBackgroundLoad();

    std::map<std::string, Builder, std::less<>> builders_;
    std::string active_;
    std::string requested_;
    std::string backgroundName_;
    std::shared_ptr<BackgroundLoad> background_;
};

SceneList& Scenes();

}  // namespace playhouse

#include "platform/scene/scenes.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/ui/pointer_router.h"

namespace playhouse {

void SceneList::Add(std::string name, Builder build) {
    builders_[std::move(name)] = std::move(build);
}

bool SceneList::Has(std::string_view name) const {
    return builders_.contains(name);
}

std::vector<std::string> SceneList::names() const {
    std::vector<std::string> all;
    for (const auto& [name, build] : builders_) all.push_back(name);
    return all;
}

std::string SceneList::Checked(std::string_view name) const {
    if (!Has(name)) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    return std::string(name);
}

void SceneList::Load(std::string_view name) {
    requested_ = Checked(name);
    background_.reset();
}

std::shared_ptr<BackgroundLoad> SceneList::LoadInBackground(std::string_view name) {
    backgroundName_ = Checked(name);
    return background_ = std::make_shared<BackgroundLoad>();
}

// Building a scene takes less than a frame, and its pictures load when first drawn, so there is nothing to
// wait for: the load is ready for one frame, which lets a progress bar show it, and is carried out in the
// next.
void SceneList::AdvanceBackgroundLoad() {
    if (background_->progress < BackgroundLoad::kReady) {
        background_->progress = BackgroundLoad::kReady;
    } else if (background_->allowActivation) {
        background_->progress = 1;
        Load(backgroundName_);
    }
}

void SceneList::BeginFrame() {
    if (background_) AdvanceBackgroundLoad();
    if (requested_.empty()) return;

    World& world = Objects();
    const std::string name = std::exchange(requested_, {});
    world.DestroyScene();
    Pointers().Reset();
    active_ = name;
    try {
        world.BuildWhole([&] { builders_.at(name)(world.root()); });
    } catch (const std::exception& error) {
        Logs().Fault(fmt::format("Building the scene \"{}\": {}", name, error.what()));
    }
    world.AnnounceScene(name);
}

}  // namespace playhouse

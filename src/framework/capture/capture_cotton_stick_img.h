#pragma once

#include <vector>

#include "platform/platform.h"

namespace playhouse {

/// Two photographs of a screenful, each cut down to what it shows, that last from one scene to the next.
struct CottonPictures {
    Snapshot cottonStickFinished;  ///< The candy with its decorations.
    Snapshot cottonStickToys;      ///< The toys alone.
};

/// Photographs the finished cotton candy, from a copy that it makes on a canvas off to one side. That canvas
/// has the children "Cotton", "DecorationsHolder" and "ToysHolder".
class CaptureCottonStickImg : public Component {
public:
    static Ref<CaptureCottonStickImg>& Instance() { return InstanceOf<CaptureCottonStickImg>(); }
    static CottonPictures& pictures() { return Shared<CottonPictures>(); }

    Ref<Camera> camera2;
    Ref<Canvas> canvas2;
    Ref<Canvas> canvas1;  ///< The one on screen.
    /// Holds "StickHolder/Cotton", "ToysHolder" and the decorations, whose names begin "_prefabDecoration".
    Ref<Object> RTDecorationHolder;

    /// The candy, and after it the toys.
    void Screenshot1();
    void Screenshot2();

protected:
    void OnStart() override { Instance() = this; }

private:
    /// Where the copy of something on screen belongs.
    Vec2 PlaceOfCopy(const Object& original) const;
    Object& copyOf(std::string_view name) const { return canvas2->object().Child(name); }
};

/// Takes the same two pictures from the screen itself, by hiding everything else for the moment.
class CaptureCottonStickImg_Girl : public Component {
public:
    static Ref<CaptureCottonStickImg_Girl>& Instance() { return InstanceOf<CaptureCottonStickImg_Girl>(); }
    static CottonPictures& pictures();

    Ref<Image> Background;
    std::vector<Ref<Object>> HideOnScreenCapture;
    Ref<Object> DecorationHolder, ToysHolder;

    /// Returns the toys' picture.
    static TextureRef Screenshot();

protected:
    void OnStart() override { Instance() = this; }

private:
    void ShowSurroundings(bool shown);
};

}  // namespace playhouse

#pragma once

#include "games/nails/figer_global_variables.h"

namespace playhouse {

/// Where ornaments live: a nail, or the back of the hand. At most one of them is selected.
class OrnamentBoard : public Component {
public:
    /// Builds an object with an `Ornament`.
    Template ornamentPrefab;
    Ref<Object> holder;      ///< Of those at rest, with its origin inside the area.
    Ref<Object> tempParent;  ///< Of the selected one, in front of the others and posed like the holder.

    /// Empty when none is.
    const Ref<Object>& selected() const { return selected_; }
    void Select(Object& ornament);
    void Deselect();

    /// Whether an ornament's centre may lie at this screen point.
    virtual bool IsRaycastInsideMask(Vec2 screenPoint) const = 0;
    /// From a screen point towards the middle, the first that is inside.
    std::optional<Vec2> AproxPosition(Vec2 screenPoint) const;

    // Called before the selected ornament is changed, for a board that has an undo list.
    virtual void AddTransformUndoStep() {}
    virtual void AddDeleteStep() {}

protected:
    virtual void OnSelectionChanged() {}

    /// In the middle, and selected.
    Object& AddNew(const Sprite& sprite);
    void Restore(const std::vector<OrnamentData>& records);
    /// Deselects, and describes those that have not been deleted.
    std::vector<OrnamentData> Save();

private:
    Object& Add(const Sprite& sprite);

    Ref<Object> selected_;
};

/// A nail's `Deco` or a hand's `Tattoo`: a picture that is moved by its body, and resized and turned by a
/// handle on the lower right corner of its frame. Child 0 is the frame and child 1 the picture.
class Ornament : public Component {
public:
    static constexpr float kSmallest = 30;
    static constexpr float kLargest = 130;

    Ornament();

    Ref<OrnamentBoard> board;
    /// Whether its present selection has already been recorded as moved.
    bool hasMoved = false;

    void StartEditing();
    void Edit();
    /// It stays in the scene, inactive, so that an undo can bring it back.
    void Delete();

private:
    void Reposition();
    float PixelsToFinger() const;

    /// Width for each pixel out to the finger. None when the resize began on the very centre.
    std::optional<float> ratio;
};

}  // namespace playhouse

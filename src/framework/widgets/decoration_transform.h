#pragma once

#include <functional>
#include <string_view>

#include "framework/widgets/decoration.h"

namespace playhouse {

/// The gizmo: a frame round the decoration that was last touched, with a corner handle that scales and turns
/// it and a button that deletes it. It fades through the canvas group of its object.
class GameDecorationTransform : public Component {
public:
    /// Of the colliders on its handle and buttons.
    static constexpr std::string_view kLayer = "DecorationTransform";
    /// How much larger the frame is than the decoration.
    static constexpr Vec2 offsetSizeDelta{20, 20};
    /// The gizmo's depth from its decoration's: in front of it.
    static constexpr float posOffset = -5;

    Ref<Image> BoxImage;
    Ref<Object> ButtonScale;  ///< On the frame's lower right corner.
    Ref<Object> ButtonDelete;
    Ref<Object> ButtonCheck;  ///< May be absent.

    Ref<Object> ActiveDecoration;
    /// Touches are ignored while this is clear.
    bool bMoveDecoratins = false;
    /// The present touch began on the gizmo itself.
    bool bDecorationTransformButtonDown = false;
    Vec2 startSizeDelta{0};

    /// All that a new decoration needs: it becomes the active one, and is shown in an upright frame of the
    /// first size, which it is made to fit.
    void TakeNewDecoration(Object& decoration);
    /// The active decoration, if there is one, comes to rest and is let go of. The gizmo does not fade.
    void ReleaseDecoration();

    virtual void ShowDecorationTransformTool();
    void HideDecorationTransformTool();
    void ResetDecorationTransform();

    void ButtonScale_PointerDown();
    void ButtonScale_PointerDrag(const PointerEvent& event);
    void ButtonDeleteClicked();

protected:
    /// The limits of the frame's side.
    GameDecorationTransform(float smallest, float largest) : smallest_(smallest), largest_(largest) {}

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Draws a newly selected decoration over its fellows.
    virtual void Raise(Object& decoration) = 0;
    /// First thing when the delete button is pressed.
    virtual void AboutToDelete() {}
    /// Just before the active decoration is destroyed.
    virtual void BeforeDeleting(Object& /*decoration*/) {}

private:
    void PressAt(Vec2 point);
    void Activate(Object& decoration);
    void SetFrame(Vec2 size, float degrees);
    Routine _ShowDecorationTransformTool();
    Routine _HideDecorationTransformTool();

    CanvasGroup& group() const { return *object().Get<CanvasGroup>(); }

    float smallest_, largest_;
    float WorldToCanvasPercent = 0;  ///< The frame's side, for each world unit out to the handle.
};

/// The slushy game's, which also has a check button, and answers touches from the start.
class DecorationTransform : public GameDecorationTransform {
public:
    DecorationTransform() : GameDecorationTransform(180, 300) {}

    void ButtonCheckClicked() { HideDecorationTransformTool(); }

protected:
    void OnStart() override {
        GameDecorationTransform::OnStart();
        bMoveDecoratins = true;
    }
    void Raise(Object& decoration) override { decoration.BringToFront(); }
    void AboutToDelete() override { Log("X"); }
};

/// The cotton candy game's, which ignores touches until the game sets `bMoveDecoratins`.
class DecorationTransformFlower : public GameDecorationTransform {
public:
    /// The last children of the candy's holder, which stay in front of its decorations.
    static constexpr int kChildrenInFront = 5;

    DecorationTransformFlower() : GameDecorationTransform(150, 230) {}

    /// Tells the decorations menu of a decoration that is being deleted.
    std::function<void(Collider&)> RemoveFromDecorationsList = [](Collider&) {};

    void ShowDecorationTransformTool() override;

protected:
    void Raise(Object& decoration) override;
    void BeforeDeleting(Object& decoration) override {
        RemoveFromDecorationsList(*decoration.Get<Collider>());
    }
};

}  // namespace playhouse

/*
 * Carries out the words that describe an object: each changes the object or one of its components
 * at once and returns the same handle. Words that need an existing component use `Get`, which
 * throws with the object's path when it is absent, while those that use `Ensure` add it if need
 * be. Since some words read the current size, their order in a chain matters.
 */
#include "platform/layout/node.h"

#include <glm/common.hpp>

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace playhouse {

Node Node::At(Vec2 place) const {
    object_->anchoredPosition = place;
    return *this;
}

Node Node::Size(Vec2 size) const {
    // Corrects by the difference, because anchors that are apart also contribute to the size. An
    // object 300 wide with a `sizeDelta` of 0 gets -40 when 260 is asked for.
    object_->sizeDelta += size - object_->size();
    return *this;
}

Node Node::Fit(float width, float height) const {
    Get<Image>().keepAspect = true;
    return Size(width, height);
}

Node Node::Scale(float x, float y) const {
    object_->scale = {x, y};
    return *this;
}

Node Node::Turn(float degrees) const {
    object_->rotation = degrees;
    return *this;
}

Node Node::Pivot(float x, float y) const {
    object_->pivot = {x, y};
    return *this;
}

Node Node::Anchor(float x, float y) const {
    // The size must be read before the anchors meet, as the parent's share of it is then lost and
    // `sizeDelta` alone has to hold it.
    object_->sizeDelta = object_->size();
    object_->anchorMin = object_->anchorMax = {x, y};
    return *this;
}

Node Node::FillParent() const {
    object_->anchorMin = object_->sizeDelta = Vec2{0};
    object_->anchorMax = Vec2{1};
    return At(0, 0);
}

Node Node::Tint(Color color) const {
    Get<Graphic>().color = color;
    return *this;
}

Node Node::Outline(float width, Color color) const {
    Get<Text>().outlineWidth = width;
    Get<Text>().outlineColor = color;
    return *this;
}

Node Node::Filled(FillMethod method, float amount) const {
    Get<Image>().fillMethod = method;
    Get<Image>().fillAmount = amount;
    return *this;
}

Node Node::Alpha(float alpha) const {
    Ensure<CanvasGroup>().alpha = alpha;
    return *this;
}

Node Node::Masks(bool shown) const {
    Ensure<Mask>().showGraphic = shown;
    return *this;
}

Node Node::Hidden() const {
    object_->SetActive(false);
    return *this;
}

Node Node::Undrawn() const {
    Get<Graphic>().SetEnabled(false);
    return *this;
}

Node Node::Tagged(std::string tag) const {
    object_->tag = std::move(tag);
    return *this;
}

Node Node::OnLayer(std::string layer) const {
    object_->layer = std::move(layer);
    return *this;
}

Node Node::TakesHits(float least) const {
    Graphic& graphic = Get<Graphic>();
    graphic.takesHits = true;
    // For a `least` of 100, an object of 60 x 120 gets a margin of 20 on the left and right and 0
    // above and below. The size is read now, so a later `Size` doesn't adjust it.
    if (least > 0) graphic.hitMargin = glm::max(Vec2{0}, (least - object_->size()) / 2.f);
    return *this;
}

Node Node::Solid(Shape shape) const {
    Add<Collider>(std::move(shape));
    return *this;
}

Node Node::Trigger(Shape shape) const {
    Add<Collider>(std::move(shape)).trigger = true;
    return *this;
}

Node Node::OnClick(std::function<void()> action) const {
    // Asks the object itself, since the node's own `Get` would throw. A holder without a graphic
    // can still listen, for presses that hit its children. `TakesHits` without a size leaves an
    // earlier margin alone.
    if (object_->Get<Graphic>()) TakesHits();
    // The namespace is needed because the member function `Button` hides the class here.
    Ensure<playhouse::Button>().onClick.Add(std::move(action));
    return *this;
}

Node Node::On(Gesture gesture, GestureHandler handler) const {
    if (object_->Get<Graphic>()) TakesHits();
    Ensure<EventTrigger>().Listens(gesture, std::move(handler));
    return *this;
}

Node Node::Plays(Clip clip) const {
    Add<Animator>().State("Default", std::move(clip));
    return *this;
}

Node Node::EachFrame(std::function<void()> show) const {
    struct Follower : Component {
        std::function<void()> show;
        void OnAnimate() override { show(); }
    };
    Add<Follower>().show = std::move(show);
    return *this;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", object_->path(), NameOf(type)));
}

Vec2 GridCell(int index, const Grid& grid) {
    // `columns` must not be 0. In a grid of 3 x 2, index 4 is column 1 of row 1.
    const Vec2 cell(index % grid.columns, index / grid.columns);
    const Vec2 middle = Vec2(grid.columns - 1, grid.rows - 1) / 2.f;
    // Rows count downwards but y points up, hence the -1. With a pitch of 100, index 0 of that
    // grid lands at (-100, 50) and index 4 at (0, -50).
    return (cell - middle) * grid.pitch * Vec2(1, -1);
}

}  // namespace playhouse

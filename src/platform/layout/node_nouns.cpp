/*
 * Builds the ready-made kinds of child object from which layouts are put together. A call adds a
 * child under this node's object by way of Group, gives it the size and component its kind needs,
 * and returns the child's node, so that calls chain and further children nest. Richer kinds start
 * from simpler ones: a panel and a button from a picture, a wash from a layer, a scroll row from a
 * touch area.
 */
#include "platform/audio/audio_source.h"
#include "platform/layout/node.h"
#include "platform/scene/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace playhouse {
namespace {

/// No button is harder to hit than this, however small its picture.
constexpr float kSmallestButton = 90;

}  // namespace

Node Node::MainCamera(std::string name) const {
    return Camera(std::move(name)).Tagged(std::string(playhouse::Camera::kMainTag));
}

Node Node::Camera(std::string name) const {
    // Within Node the bare name means this method, so the component has to be named with its
    // namespace. Canvas and Button need the same.
    return Group(std::move(name)).With<playhouse::Camera>();
}

Node Node::Canvas(std::string name, int order) const {
    // The scale lets everything below the canvas be laid out in pixels.
    const Node canvas = Group(std::move(name)).Size(kScreenSize).Scale(1 / kPixelsPerUnit);
    canvas.Add<playhouse::Canvas>().order = order;
    return canvas;
}

Node Node::Group(std::string name) const {
    return object_->AddChild(std::move(name));
}

Node Node::Layer(std::string name) const {
    return Group(std::move(name)).FillParent();
}

Node Node::Picture(std::string name, Sprite sprite) const {
    // The size has to be read before the sprite is moved from below.
    const Node picture = Group(std::move(name)).Size(sprite.size());
    picture.Add<Image>().sprite = std::move(sprite);
    return picture;
}

Node Node::Panel(std::string name, Sprite sprite, Vec2 size, Vec2 border) const {
    const Node panel = Picture(std::move(name), std::move(sprite)).Size(size);
    panel.Get<Image>().border = border;
    return panel;
}

Node Node::Wash(std::string name, Color color) const {
    return Layer(std::move(name)).With<Image>().Tint(color);
}

Node Node::RawPicture(std::string name, Vec2 size, TextureRef texture) const {
    const Node picture = Group(std::move(name)).Size(size);
    picture.Add<RawImage>().texture = std::move(texture);
    return picture;
}

Node Node::Label(std::string name, std::string text, float fontSize, Color color) const {
    const Node label = Group(std::move(name));
    Text& words = label.Add<Text>();
    words.text = std::move(text);
    words.fontSize = fontSize;
    return label.Tint(color);
}

Node Node::TouchArea(std::string name, Vec2 size) const {
    // The image is tinted clear, so the area takes hits without being seen.
    return Group(std::move(name)).Size(size).With<Image>().Tint(kClearWhite).TakesHits();
}

Node Node::Button(std::string name, Sprite sprite) const {
    return Picture(std::move(name), std::move(sprite)).TakesHits(kSmallestButton).With<playhouse::Button>();
}

Node Node::Particles(std::string name, Emitter emitter) const {
    const Node particles = Group(std::move(name));
    particles.Add<ParticleSystem>(std::move(emitter));
    return particles;
}

Node Node::Sound(std::string name, std::string clip) const {
    const Node sound = Group(std::move(name));
    sound.Add<AudioSource>().clip = std::move(clip);
    return sound;
}

Node Node::ScrollRow(std::string name, Vec2 window, float contentWidth) const {
    const Node view = TouchArea(std::move(name), window);
    // Moved right by half the extra width, so that the left edges meet: content 1000 wide in a
    // window of 600 moves by 200 and reaches from -300 to 700 about the window's centre.
    const Node content =
        view.Group("Content").Size(contentWidth, window.y).At((contentWidth - window.x) / 2, 0);
    // Replaces the clear tint that TouchArea gave.
    view.Tint(kWhite).Masks();
    view.Add<ScrollView>().content = content;
    return view;
}

}  // namespace playhouse

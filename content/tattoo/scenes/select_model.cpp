/*
 * Builds the screen where the player picks a person to tattoo. Each sitter in kSitters becomes a
 * card on one long strip, and the Carousel receives the strip, the cards and the two arrows. A tap
 * on a card goes to the carousel with the sitter's index, while SelectModel takes the sound switch
 * and the home buttons.
 */
#include "games/tattoo/select_model.h"

#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/tattoo/scenes/cast.h"
#include "content/tattoo/scenes/scenes.h"
#include "games/tattoo/carousel.h"

namespace playhouse::tattoo {
namespace {

// The distance between the middles of neighbouring cards: card 0 is at 0, card 1 at 490, card 2 at
// 980.
constexpr float kPanelPitch = 490;

Clip JumpForJoy() {
    return Clip(0.5f).Loop().On("Figure").Shift(
        {{0, {0, 0}}, {0.25f, {0, 36}, Ease::Out}, {0.5f, {0, 0}, Ease::In}});
}

/// The whole card is the select button, since a child will tap the person rather than the tick.
Carousel::ModelPanel ModelCard(Node strip, Carousel& carousel, int model) {
    const Sitter& sitter = kSitters[model];
    const Node panel =
        strip.Button(fmt::format("Model{}", model), "tattoo/picker/card").At(kPanelPitch * model, 0);
    panel.Tint(sitter.card).OnClick(carousel, &Carousel::UnlockPlayer, model);
    panel.Get<Button>().pressedScale = 0.97f;

    Standing(panel, sitter).At(22, 252).Scale(0.665f);
    const Node frame = panel.Picture("Frame", "tattoo/picker/frame");
    panel.Picture("Yes", IconSprite(Icon::Yes)).At(0, -505).TakesHits().Plays(Pulse(0.08f, 1.2f, 1.25f));
    Ref<Object> badge;
    // The first sitter has no video badge, so its panel is returned with an empty reference. Code
    // that uses the badge has to allow for that.
    if (model > 0)
        badge = panel.Picture("VideoBadge", "common/badge/video")
                    .At(195, 405)
                    .Plays(Pulse(0.08f, 1.2f, 1.5f))
                    .object();

    const Node stars = panel.Particles("Stars", StarBurst(800)).At(0, 100);
    // The card waits until bSelected turns true; then the figure jumps and the stars burst at the
    // start of the clip.
    panel.Animate()
        .State("Waiting")
        .State("Chosen", JumpForJoy().Call(0, Bursting(stars)))
        .When(BoolIs("bSelected", true), "Chosen");
    // The panel is given twice because the same node carries both the button and the animation.
    return {panel, frame, panel, badge};
}

/// It fades while it leads nowhere.
Node Arrow(Node parent, std::string name, Icon icon, float x) {
    const Node arrow = RoundButton(parent, std::move(name), icon).At(x, -560);
    // The fade is read from the button in each frame, so whoever sets interactable need not touch
    // the colour. The node is captured by value, as the function has returned by then.
    return arrow.EachFrame(
        [arrow] { arrow.Get<Image>().color.a = arrow.Get<Button>().interactable ? 1 : 0.35f; });
}

}  // namespace

void ModelPicker(const Stage& stage) {
    SelectModel& scene = stage.camera.Add<SelectModel>();
    HomeAndMoreGames(stage, scene);
    SoundSwitch(stage.top, scene).At(kTopRight).OnClick(scene, &SelectModel::btnSoundClicked);

    const Node window = stage.canvas.TouchArea("Carousel", kScreenSize);
    const Node strip = window.Group("ContentHolder").At(0, -10);
    Carousel& carousel = window.Add<Carousel>();
    carousel.ContentHolder = strip;
    carousel.FrameSelected = "tattoo/picker/frame_selected";
    // Cards are added in the order of kSitters, so a card's place in ItemPanels equals the index
    // that its click passes to UnlockPlayer.
    for (int model = 0; model < std::ssize(kSitters); ++model)
        carousel.ItemPanels.push_back(ModelCard(strip, carousel, model));

    carousel.Prev =
        Arrow(stage.menus, "ButtonPrev", Icon::Left, -300).OnClick(carousel, &Carousel::btnPrevious);
    carousel.Next = Arrow(stage.menus, "ButtonNext", Icon::Right, 300).OnClick(carousel, &Carousel::btnNext);
}

}  // namespace playhouse::tattoo

/*
 * Assembles popups from a dimming wash, a holder that moves and a body with contents, and turns
 * them into hidden menus that open and close on triggers. PopUpFrame lays out the nodes, AsMenu
 * adds the menu and its states, and PopUp joins the two for the illustrated popups and the message
 * to build on. Drawer has its own layout but keeps the same node names, so ContentOf finds the way
 * into either.
 */
#include "content/common/popups.h"

#include "content/common/motions.h"
#include "content/common/palette.h"
#include "framework/menu/game_menu_manager.h"

namespace playhouse {
namespace {

constexpr float kButtonRow = -180;
constexpr float kButtonScale = 1.2f;

Node AsMenu(Node popup, Clip opening, Clip closing) {
    popup.With<Menu>()
        .Hidden()
        .Animate()
        .State("Open", opening.Event(opening.length(), "MenuOpened"))
        .State("Close", closing.Event(closing.length(), "MenuClosed"))
        .When(Triggered("tOpen"), "Open")
        .When(Triggered("tClose"), "Close");
    return popup;
}

}  // namespace

Node PopUpFrame(Node popUps, std::string name, Vec2 size) {
    const Node popup = popUps.Layer(std::move(name));
    popup.Wash("Dim", kDim).TakesHits().Alpha(1);
    const Node holder = popup.Group("AnimationHolder");
    // Both branches name the node "Body", so the path in ContentOf holds with or without a panel.
    const Node body =
        size == Vec2{0} ? holder.Group("Body") : holder.Panel("Body", "common/popup/panel", size, {100, 100});
    body.Group("ContentHolder");
    popup.Animate().realTime = true;
    return popup;
}

Clip PopUpOpening() {
    // The wash and the holder are animated apart: the dimming covers the screen from the start and
    // only fades, while the panel alone grows. The fade takes 0.2 s and so is complete before the
    // 0.35 s pop.
    return Clip(kPopInSeconds).On("Dim").With(FadeIn(0.2f)).On("AnimationHolder").With(PopIn());
}

Clip PopUpClosing() {
    return Clip(kPopOutSeconds).On("Dim").With(FadeOut(kPopOutSeconds)).On("AnimationHolder").With(PopOut());
}

Node ContentOf(Node popup) {
    // This path repeats the names given in PopUpFrame and Drawer; rename a node there and it must
    // change here too.
    return popup["AnimationHolder/Body/ContentHolder"];
}

Node PopUp(Node popUps, std::string name, Vec2 size) {
    return AsMenu(PopUpFrame(popUps, std::move(name), size), PopUpOpening(), PopUpClosing());
}

Node Drawer(Node popUps, std::string name, float height) {
    // The panel runs on below the screen, which hides its lower corners as it bounces.
    constexpr float kHidden = 100;
    const Node popup = popUps.Layer(std::move(name));
    popup.TouchArea("Cover", kScreenSize);
    // The body is 100 taller than the visible drawer and sits 50 lower, so the surplus hangs below
    // the screen; the content moves back up by 50 to centre on the visible part. For a height of
    // 400 the body is 500 high.
    popup.Group("AnimationHolder")
        .At(0, (height - kScreenSize.y) / 2)
        .Panel("Body", "common/shelf_panel", {kScreenSize.x + 16, height + kHidden}, {64, 64})
        .At(0, -kHidden / 2)
        .Group("ContentHolder")
        .At(0, kHidden / 2);
    popup.Animate().realTime = true;
    // One full height down puts the visible part just below the screen's edge.
    const Vec2 shut{0, -height};
    return AsMenu(popup, Clip().On("AnimationHolder").With(SlideIn(shut, kPopInSeconds)),
                  Clip().On("AnimationHolder").With(SlideOut(shut, kPopOutSeconds)));
}

Node CloseButton(Node popup) {
    // Places count from the panel's centre, so half its size is the top right corner. A panel of
    // 680 by 800 gives (340, 400), and the button lands at (292, 364).
    const Vec2 corner = popup["AnimationHolder/Body"]->size() / 2.f;
    return RoundButton(ContentOf(popup), "ButtonClose", Icon::Close).At(corner - Vec2{48, 36});
}

Node Illustrated(Node popUps, std::string name, std::string_view picture) {
    const Node popup = PopUp(popUps, std::move(name), {640, 680});
    ContentOf(popup).Picture("Crest", "common/popup/crest").At(0, 335);
    const Node art = ContentOf(popup).Picture("Picture", fmt::format("common/popup/{}", picture)).At(0, 85);
    // The picture has an animator of its own, which needs real time set separately from the
    // popup's.
    art.Plays(Bob(7)).Animate().realTime = true;
    return popup;
}

Node AnswerButton(Node popup, std::string name, Icon icon, int side) {
    return RoundButton(ContentOf(popup), std::move(name), icon)
        .At(120 * side, kButtonRow)
        .Scale(kButtonScale);
}

Node Question(Node popUps, std::string name, std::string_view picture) {
    const Node popup = Illustrated(popUps, std::move(name), picture);
    AnswerButton(popup, "ButtonNo", Icon::No, -1);
    AnswerButton(popup, "ButtonYes", Icon::Yes, 1);
    return popup;
}

Node Notice(Node popUps, std::string name, std::string_view picture) {
    const Node popup = Illustrated(popUps, std::move(name), picture);
    AnswerButton(popup, "ButtonYes", Icon::Yes, 0);
    return popup;
}

Node MessagePopUp(Node popUps) {
    const Node popup = PopUp(popUps, "PopUpMessage", {680, 800});
    const Node header =
        popup["AnimationHolder/Body"].Picture("HeaderHolder", "common/popup/header").At(0, 385);
    header.Label("TextHeader", "", 40, kWhite).At(0, 6).Size(420, 60);

    const Node content = ContentOf(popup);
    content.Picture("Picture", "common/popup/sorry").At(0, 160);
    const Node well = content.Panel("TextBG", "common/popup/inset", {560, 190}, {48, 48}).At(0, -120);
    well.Label("TextMessage", "", 36, kPlum).Size(500, 160);
    // The handler keeps its own copy of the node, since it runs after this function has returned.
    // It closes through the menu manager instead of hiding the popup directly.
    RoundButton(content, "ButtonYes", Icon::Yes).At(0, -350).Scale(kButtonScale).OnClick([popup] {
        PlayClick();
        Menus().ClosePopUpMenu(popup);
    });
    return popup;
}

}  // namespace playhouse

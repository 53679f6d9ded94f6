/*
 * Gives the games' scenes their common frame. AddStage registers a builder that furnishes the
 * scene, runs the scene's own layout and then restores the drawing order. That last step must come
 * after the layout, whose new objects would otherwise cover the menus and popups.
 */
#include "content/common/furniture.h"

#include "content/common/curtain.h"
#include "framework/framework.h"
#include "framework/game/animation_events.h"
#include "framework/menu/menu_managers.h"

namespace playhouse {
namespace {

void AddManagers(Game game, Node camera, Node canvas) {
    game == Game::Slushy ? camera.With<InitScript>() : camera.With<Service>();
    // Only the slushy and chips games get a curtain here. The slushy one reports its motions, so
    // its layer carries AnimationEvents to answer them.
    switch (game) {
        case Game::Slushy:
            camera.Add<BlockClicks>();
            canvas.Add<MenuManager1>();
            TransitionCurtain(canvas.Layer("TransitionImageC").With<AnimationEvents>(), true);
            break;
        case Game::Chips:
            camera.Add<BlockClicks_to>();
            canvas.Add<MenuManager_to>();
            TransitionCurtain(canvas.Layer("TransitionImageC"), false);
            break;
        case Game::Cotton:
            camera.Add<BlockClicksFlower>();
            canvas.Add<MenuManagerFlower>();
            break;
        case Game::Tattoo:
            camera.Add<BlockClicks_Girl>();
            canvas.Add<TattooMenuManager>();
            break;
        case Game::Nails: break;
    }
}

Stage Furnish(Node scene, Game game, const std::string& background) {
    const Node camera = scene.MainCamera();
    const Node canvas = scene.Canvas("Canvas");
    if (!background.empty()) canvas.Picture("Background", background);
    const Node menus = canvas.Layer(game == Game::Chips ? "Menu_tos" : "Menus");
    const Node popUps = canvas.Layer("PopUps");
    if (game != Game::Nails) MessagePopUp(popUps);
    canvas.TouchArea("BlockAll", kScreenSize).Add<CanvasGroup>().blocksHits = false;
    AddManagers(game, camera, canvas);
    // All six members are Nodes, so the compiler would not notice two of them swapped: keep the
    // order of Stage.
    return {scene, camera, canvas, menus, menus.Layer("TopButtonsHolder"), popUps};
}

void BringFurnitureForward(const Stage& stage) {
    stage.top->BringToFront();
    stage.menus->BringToFront();
    // Each call puts its layer in front of the earlier ones, so the curtain ends up foremost.
    // Layers a scene lacks, such as the curtain in the nail game, are skipped.
    for (const char* name : {"Tutorial", "PopUps", "BlockAll", "TransitionImageC"}) {
        if (const Ref<Object> layer = stage.canvas->FindChild(name)) layer->BringToFront();
    }
}

}  // namespace

void AddStage(std::string name, Game game, std::string background, void (*layOut)(const Stage&)) {
    Scenes().Add(std::move(name), [=](Node scene) {
        const Stage stage = Furnish(scene, game, background);
        layOut(stage);
        BringFurnitureForward(stage);
    });
}

}  // namespace playhouse

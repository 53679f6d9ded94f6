/*
 * Brings the scene registration of the hub and the games together, and loads "Boot" last, when all
 * of them have been added.
 */
#include "app/playhouse.h"

#include "content/chips/chips.h"
#include "content/cotton/cotton.h"
#include "content/hub/hub.h"
#include "content/nails/nails.h"
#include "content/slushy/slushy.h"
#include "content/tattoo/tattoo.h"
#include "platform/scene/scenes.h"

namespace playhouse {

void OpenPlayhouse() {
    AddHubScenes();
    AddSlushyScenes();
    AddTattooScenes();
    AddCottonScenes();
    AddNailsScenes();
    AddChipsScenes();
    Scenes().Load("Boot");
}

}  // namespace playhouse

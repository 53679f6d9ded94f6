#include "app/playhouse.h"

#include "content/chips/chips.h"
#include "content/cotton/cotton.h"
#include "content/nails/nails.h"
#include "content/slushy/slushy.h"
#include "content/tattoo/tattoo.h"
#include "platform/scene/scenes.h"

namespace playhouse {

void OpenPlayhouse() {
    AddSlushyScenes();
    AddTattooScenes();
    AddCottonScenes();
    AddNailsScenes();
    AddChipsScenes();
    if (Scenes().Has("Boot")) Scenes().Load("Boot");
}

}  // namespace playhouse

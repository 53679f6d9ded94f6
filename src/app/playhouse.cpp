#include "app/playhouse.h"

#include "platform/scene/scenes.h"

namespace playhouse {

void OpenPlayhouse() {
    if (Scenes().Has("Boot")) Scenes().Load("Boot");
}

}  // namespace playhouse

#include "app/menu/LoadingPictureSize.h"

#include <string>

#include "app/looks/Looks.h"
#include "app/looks/MenuSprites.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"

using namespace platform;

void LoadingPictureSize::OnEnable() {
    // Headless nobody sees it: no picture the size of a screen to draw.
    if (!image || !Looks::enabled()) return;
    const auto names = MenuSprites::LoadingPictures();
    for (int k = 0; k < static_cast<int>(names.size()); ++k)
        if (image->sprite == names[static_cast<std::size_t>(k)]) {
            image->sprite = MenuSprites::LoadingPictureAt(k, Screen::width(), Screen::height());
            return;
        }
}

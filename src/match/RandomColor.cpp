#include "match/RandomColor.h"

#include "platform/engine/Random.h"
#include "platform/render/Light.h"

void RandomColor::Start() {
    if (colorList.empty()) return;
    const Color c = colorList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colorList.size())))];
    if (Light* light = randomLight.get()) light->color = c;
}

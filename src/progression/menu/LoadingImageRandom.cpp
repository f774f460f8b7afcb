#include "progression/menu/LoadingImageRandom.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"

using namespace platform;

void LoadingImageRandom::OnEnable() {
    int n = PlayerPrefs::GetInt(kLastImageKey, 0) + 1;
    // A stored index from a build with more pictures (or a negative one) starts over.
    if (n < 0 || n >= static_cast<int>(images.size())) n = 0;
    PlayerPrefs::SetInt(kLastImageKey, n);
    if (image && !images.empty()) image->sprite = images[static_cast<std::size_t>(n)];
}

// Loading pictures take turns from one showing to the next.
#include "progression/menu/LoadingImageRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
class LoadingImageRandomTest : public EngineFixture {
protected:
    // Shows a loading screen once, as a scene does, and says which picture it took.
    std::string ShowOnce(std::vector<std::string> pictures) {
        GameObject* go = GameObject::Create("Loading");
        go->SetActive(false);
        auto* image = go->AddComponent<Image>();
        image->sprite = "scene_picture";
        auto* turns = go->AddComponent<LoadingImageRandom>();
        turns->image = image;
        turns->images = std::move(pictures);
        go->SetActive(true);
        std::string shown = image->sprite;
        GameObject::Destroy(go);
        Step();
        return shown;
    }
};

TEST_F(LoadingImageRandomTest, AFreshInstallShowsPictures1Then2Then0Then1) {
    const std::vector<std::string> pictures{"a", "b", "c"};
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(ShowOnce(pictures));
    EXPECT_EQ(shown, (std::vector<std::string>{"b", "c", "a", "b"}));
    EXPECT_EQ(PlayerPrefs::GetInt("last_loading_image", -1), 1);
}

TEST_F(LoadingImageRandomTest, AStoredIndexPastTheEndStartsOver) {
    PlayerPrefs::SetInt("last_loading_image", 7);
    EXPECT_EQ(ShowOnce({"a", "b", "c"}), "a");
}

TEST_F(LoadingImageRandomTest, WithoutPicturesTheSceneKeepsItsOwnAndTheIndexIsZero) {
    PlayerPrefs::SetInt("last_loading_image", 2);
    EXPECT_EQ(ShowOnce({}), "scene_picture");
    EXPECT_EQ(PlayerPrefs::GetInt("last_loading_image", -1), 0);
}
}  // namespace

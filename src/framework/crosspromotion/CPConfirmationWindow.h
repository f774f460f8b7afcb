// The window a widget tap opens: the game's name, its description (hidden
// when empty), a larger picture or video whose width follows the media's
// aspect ratio, "OK" to go to the store and "Cancel". The small widget media
// show at once; the full-size media are downloaded each time the window is
// set up and replace them when they arrive.
#pragma once
#include <filesystem>
#include <string>

#include "framework/core/mvc/ViewT.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class GameObject;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace platform

namespace Halvorn::Core::CrossPromotion {

class CPApplication;
class Game;

class CPConfirmationWindow : public MVC::ViewT<CPApplication> {
public:
    static constexpr const char* kVideoTexture = "CP/FullVideo";
    static constexpr std::string_view kFullTextureFolder = "/fullTexture";
    static constexpr std::string_view kFullVideoFolder = "/fullVideo";

    platform::Ref<platform::GameObject> window;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::RawImage> icon;
    platform::Ref<platform::Text> advertisingLabel;
    platform::Ref<platform::Text> description;
    platform::Ref<platform::Button> okButton;
    platform::Ref<platform::Text> okButtonLabel;
    platform::Ref<platform::Button> cancelButton;
    platform::Ref<platform::Text> cancelButtonLabel;
    platform::Ref<platform::VideoPlayer> videoPlayer;

    // The game the window was last set up with. OK opens this game's page:
    // the rotation goes on while the window is open, and the player confirms
    // what they read, not what the widget moved on to meanwhile.
    Game* shownGame = nullptr;

    void Show(Game* game);
    void Hide();
    void Setup(Game* mGame);  // null: the model's current game
    void SetVideoData(const std::filesystem::path& path);
    void SetTextureData(const std::filesystem::path& path);
    void CheckVideoDimensions(const std::string& url);
    void GetFullAsset(Game& game);
    platform::Routine DownloadVideo(Game& game, std::string url, std::filesystem::path path);
    platform::Routine DownloadTexture(Game& game, std::string url, std::filesystem::path path);

    // The icon's width for media of this size at the icon's current height.
    static float FittedWidth(int mediaWidth, int mediaHeight, float iconHeight);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FitIcon(int mediaWidth, int mediaHeight);
};

}  // namespace Halvorn::Core::CrossPromotion

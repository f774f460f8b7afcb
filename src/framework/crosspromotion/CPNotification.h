// The names of the cross-promotion notifications. "crosspromition" is how the
// names have always been spelled; receivers match them exactly.
#pragma once
#include <string_view>

namespace Halvorn::Core::CrossPromotion {

struct CPNotification {
    static constexpr std::string_view AdvertiseLoaded = "crosspromition.advertise.loaded";
    static constexpr std::string_view AdvertiseWindowShowed = "crosspromition.advertise.window_showed";
    static constexpr std::string_view AdvertiseWindowCanceled = "crosspromition.advertise.window_canceled";
    static constexpr std::string_view AdvertiseWindowConfirmed = "crosspromition.advertise.window_confirmed";
    static constexpr std::string_view AdvertiseGoToStore = "crosspromition.advertise.go_to_store";
    static constexpr std::string_view AdvertiseWidgetRefreshRequest =
        "crosspromition.advertise.widget_refresh_request";
    static constexpr std::string_view AdvertiseWidgetClicked = "crosspromition.advertise.widget_clicked";
    static constexpr std::string_view AdvertiseWidgetIconImpression =
        "crosspromition.advertise.widget__icon_impression";
    static constexpr std::string_view AdvertiseWidgetIconClicked =
        "crosspromition.advertise.widget__icon_click";
    static constexpr std::string_view AdvertiseWidgetVideoImpression =
        "crosspromition.advertise.widget_video_impression";
    static constexpr std::string_view AdvertiseWidgetVideoClicked =
        "crosspromition.advertise.widget__video_click";
    static constexpr std::string_view AdvertiseWidgetGameNameClicked =
        "crosspromition.widget_gamename_clicked";
    static constexpr std::string_view AdvertiseWindowGameNameConfirmed =
        "crosspromition.window_gamename_confirmed";
};

}  // namespace Halvorn::Core::CrossPromotion

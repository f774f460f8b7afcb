// What the cross-promotion widget and window report: impressions, clicks and
// the confirmation window's answers per item, and the game names clicked.
#pragma once
#include <string_view>

namespace Halvorn::Fire::InGameAnalytics {

class CrossPromotionAnalytics {
public:
    static void WidgetImpression(std::string_view itemName);
    static void WidgetClicked(std::string_view itemName);
    static void WindowConfirmed(std::string_view itemName);
    static void WindowCanceled(std::string_view itemName);
    static void WidgetGameNameOnClick(std::string_view gameName);
    static void WindowGameNameConfirm(std::string_view gameName);
};

}  // namespace Halvorn::Fire::InGameAnalytics

#include "framework/fire/ingameanalytics/CrossPromotionAnalytics.h"

#include <cstdint>
#include <string>

#include "framework/fire/ingameanalytics/QueuedEvent.h"

using namespace platform;

namespace Halvorn::Fire::InGameAnalytics {

namespace {
void Item(std::string_view itemName, std::string_view what) {
    QueuedEvent::Log("CrossPromotion", {{std::string(itemName) + std::string(what), std::int64_t{1}}});
}
void Name(std::string_view parameter, std::string_view gameName) {
    QueuedEvent::Log("CP_Names", {{std::string(parameter), std::string(gameName)}});
}
}  // namespace

void CrossPromotionAnalytics::WidgetImpression(std::string_view itemName) {
    Item(itemName, "_widget_impression");
}
void CrossPromotionAnalytics::WidgetClicked(std::string_view itemName) { Item(itemName, "_widget_click"); }
void CrossPromotionAnalytics::WindowConfirmed(std::string_view itemName) {
    Item(itemName, "_window_confirm");
}
void CrossPromotionAnalytics::WindowCanceled(std::string_view itemName) { Item(itemName, "_window_cancel"); }
void CrossPromotionAnalytics::WidgetGameNameOnClick(std::string_view gameName) { Name("clicked", gameName); }
void CrossPromotionAnalytics::WindowGameNameConfirm(std::string_view gameName) { Name("confirm", gameName); }

}  // namespace Halvorn::Fire::InGameAnalytics

// Windows opened and closed, for screens that want to report them.
#pragma once
#include <string_view>

namespace Halvorn::Fire::InGameAnalytics {

class WindowsAnalytics {
public:
    static void Showed(std::string_view windowName);  // nothing for an empty name
    static void Closed(std::string_view windowName);
};

}  // namespace Halvorn::Fire::InGameAnalytics

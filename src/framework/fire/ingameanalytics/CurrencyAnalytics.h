// Points earned and spent, as the service's virtual-currency events. The
// wallet calls these with every credit and spend; amounts below 1 send nothing.
#pragma once

namespace Halvorn::Fire::InGameAnalytics {

class CurrencyAnalytics {
public:
    static void Earn(int amount);
    static void Spend(int amount);
};

}  // namespace Halvorn::Fire::InGameAnalytics

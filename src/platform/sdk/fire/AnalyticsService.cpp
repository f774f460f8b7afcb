#include "platform/sdk/fire/AnalyticsService.h"

#include <atomic>

namespace {
AnalyticsService droppingService;
std::atomic<AnalyticsService*> currentService{&droppingService};
}  // namespace

AnalyticsService& AnalyticsService::Current() { return *currentService.load(std::memory_order_acquire); }

void AnalyticsService::SetCurrent(AnalyticsService* service) {
    currentService.store(service ? service : &droppingService, std::memory_order_release);
}

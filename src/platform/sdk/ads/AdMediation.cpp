#include "platform/sdk/ads/AdMediation.h"

#include "platform/sdk/ads/LocalAdNetwork.h"

namespace {
std::unique_ptr<AdMediation>& Current() {
    static std::unique_ptr<AdMediation> sdk;
    return sdk;
}
}  // namespace

AdMediation& AdMediation::Instance() {
    auto& sdk = Current();
    if (!sdk) sdk = std::make_unique<LocalAdNetwork>(LocalAdNetwork::Options{});
    return *sdk;
}

void AdMediation::SetInstance(std::unique_ptr<AdMediation> sdk) { Current() = std::move(sdk); }

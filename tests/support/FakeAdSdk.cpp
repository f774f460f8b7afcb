#include "support/FakeAdSdk.h"

#include <memory>
#include <thread>

FakeAdSdk& FakeAdSdk::Install() {
    auto sdk = std::make_unique<FakeAdSdk>();
    FakeAdSdk& ref = *sdk;
    AdMediation::SetInstance(std::move(sdk));
    return ref;
}

void FakeAdSdk::FromWorker(const std::function<void()>& fn) { std::thread(fn).join(); }

void FakeAdSdk::SetConsent(bool consent) {
    calls.push_back(std::string("consent ") + (consent ? "true" : "false"));
}

void FakeAdSdk::SetMetaData(const std::string& key, const std::string& value) {
    calls.push_back("metadata " + key + "=" + value);
}

void FakeAdSdk::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
    std::string line = "init " + appKey;
    for (AdUnit u : units) line += " " + std::string(ToString(u));
    calls.push_back(line);
}

void FakeAdSdk::OnApplicationPause(bool paused) {
    calls.push_back(std::string("pause ") + (paused ? "true" : "false"));
}

void FakeAdSdk::LoadBanner(const AdBannerSize& size, std::int32_t position) {
    calls.push_back("load_banner " + size.description + " " + std::to_string(position));
}

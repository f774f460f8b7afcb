#include "support/FakeAdSdk.h"

#include <memory>
#include <thread>

#include "support/InstallBackEnd.h"

using namespace platform;

FakeAdSdk& FakeAdSdk::Install() {
    // Kept until the next Install: callbacks of the last test may still
    // arrive while the next one sets up.
    static std::unique_ptr<FakeAdSdk> sdk;
    auto fresh = std::make_unique<FakeAdSdk>();
    InstallBackEnd(&Services::ads, fresh.get());
    sdk = std::move(fresh);
    return *sdk;
}

void FakeAdSdk::Uninstall() { InstallBackEnd<AdMediation>(&Services::ads, nullptr); }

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

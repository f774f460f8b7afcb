#include "framework/fire/DeviceAnalytics.h"

#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/Analytics.h"
#include "framework/fire/DeviceReport.h"
#include "framework/fire/RecordingAnalytics.h"
#include "framework/fire/ingameanalytics/DeviceAnalytics.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/fire/DeviceInfo.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace Fire = Halvorn::Fire;
using Halvorn::Core::Utilities::MainThreadQueue;

namespace {

TEST(DeviceClasses, FrameworkMemoryClassesTakeTheNearestBucket) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {3000, "below3072"},   {3100, "above3072"}, {2560, "above2048"}, {4096, "4096"},
        {16000, "above12288"}, {300, "below512"},   {6411, "6411"},      {6200, "below6411"},
    };
    for (const auto& [mb, expected] : cases)
        EXPECT_EQ(Fire::DeviceAnalytics::MemoryClass(mb), expected) << mb;
}

TEST(DeviceClasses, GameMemoryClassesAreUpperLimits) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {3000, "below3072"}, {4000, "below4096"}, {6000, "above4096"}, {512, "below512"}, {513, "below768"},
    };
    for (const auto& [mb, expected] : cases)
        EXPECT_EQ(Fire::InGameAnalytics::DeviceAnalytics::MemoryClass(mb), expected) << mb;
}

TEST(DeviceClasses, DensityClassesByDotsPerInch) {
    const std::pair<float, const char*> cases[] = {
        {96, "mdpi"},   {160, "mdpi"},   {161, "hdpi"},    {240, "hdpi"},
        {320, "xhdpi"}, {321, "xxhdpi"}, {481, "xxxhdpi"},
    };
    for (const auto& [dpi, expected] : cases)
        EXPECT_EQ(Fire::DeviceReport::DensityClass(dpi), expected) << dpi;
}

TEST(DeviceClasses, CompressedFormatsOnlyFromTheContextsExtensions) {
    DeviceInfo::SetGlExtensions({});
    EXPECT_EQ(Fire::DeviceReport::SupportedTextureFormats(), (std::vector<std::string>{"RGB24", "RGBA32"}));
    DeviceInfo::SetGlExtensions({"GL_EXT_texture_compression_s3tc", "GL_KHR_texture_compression_astc_ldr"});
    EXPECT_EQ(Fire::DeviceReport::SupportedTextureFormats(),
              (std::vector<std::string>{"RGB24", "RGBA32", "DXT1", "DXT5", "ASTC_RGB_4x4"}));
    DeviceInfo::SetGlExtensions({});
}

class DeviceReportTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MainThreadQueue::Init();
        Fire::Analytics::ResetForTests();
        Fire::Analytics::isEnabled().SetValue(true);
        Fire::Analytics::AnalyticsReady = true;
        DeviceInfo::OverrideSystemMemoryForTests(3000);
    }
    void TearDown() override {
        DeviceInfo::OverrideSystemMemoryForTests(-1);
        Fire::Analytics::ResetForTests();
        EngineFixture::TearDown();
    }
    RecordingAnalytics analytics;
};

TEST_F(DeviceReportTest, TheFrameworkReportRunsOncePerDevice) {
    Fire::DeviceAnalytics::Enable();
    Step(10);
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"device_info(supported_texture=RGB24)",
                                        "device_info(supported_texture=RGBA32)", "device_info(dpi=mdpi)",
                                        "device_info(ram=below3072)"}));
    analytics.events.clear();
    Fire::DeviceAnalytics::Enable();
    Step(10);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(DeviceReportTest, TheGameReportSendsEachValueOnceAndANewValueToo) {
    GameObject::Create("report")->AddComponent<Fire::InGameAnalytics::DeviceAnalytics>();
    Step(10);
    EXPECT_EQ(analytics.events.size(), 4u);
    EXPECT_TRUE(PlayerPrefs::HasKey("deviceanalytics_ram_below3072"));
    analytics.events.clear();
    DeviceInfo::OverrideSystemMemoryForTests(8000);
    GameObject::Create("again")->AddComponent<Fire::InGameAnalytics::DeviceAnalytics>();
    Step(10);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"device_info(ram=above4096)"}));
}

}  // namespace

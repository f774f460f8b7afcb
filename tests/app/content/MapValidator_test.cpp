#include "app/content/MapValidator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/content/MapScene.h"
#include "platform/engine/Resources.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/system/ScratchDir.h"
#include "support/EngineFixture.h"
#include "support/ParamName.h"

using namespace platform;

namespace {
using nlohmann::json;

const json kGood = {{"name", "Tiny"},
                    {"halfSize", 10.0},
                    {"groundColor", {0.1, 0.2, 0.3, 1}},
                    {"spawnPoints", {{1.0, 2.0}, {-3, 4}}},
                    {"props", {{{"kind", "Car"}, {"level", 1}, {"x", 1}, {"z", 2}, {"size", {1, 1, 1}}}}},
                    {"scenery", {{{"x", 0}, {"z", 0}, {"size", {2, 3, 2}}}}}};

struct Broken {
    const char* field;  // JSON pointer of what is changed
    json value;
    const char* says;  // the path and problem reported
};
inline void PrintTo(const Broken& b, std::ostream* os) { *os << b.field << " " << b.value.dump(); }

class BrokenMapTest : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenMapTest, IsRefusedWithWhereAndWhat) {
    json map = kGood;
    map[json::json_pointer(GetParam().field)] = GetParam().value;
    const auto problem = MapValidator::FirstProblem(map);
    ASSERT_TRUE(problem) << map.dump();
    EXPECT_NE(problem->find(GetParam().says), std::string::npos) << *problem;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenMapTest,
    ::testing::Values(Broken{"/halfSize", "big", "halfSize: expected a number"},
                      Broken{"/halfSize", -5, "halfSize: must be a number from 1"},
                      Broken{"/wallHeight", 1e300, "wallHeight: must be"},
                      Broken{"/groundColor", {0.1, "red", 0.3, 1}, "groundColor[1]: expected a number"},
                      Broken{"/wallColor", {1, 1, 1}, "wallColor: expected [r, g, b, a]"},
                      Broken{"/spawnPoints", {1, 2}, "spawnPoints[0]: expected [x, z]"},
                      Broken{"/spawnPoints", {{1}}, "spawnPoints[0]: expected [x, z]"},
                      Broken{"/spawnPoints", "here", "spawnPoints: expected a list"},
                      Broken{"/props/0/level", 1e30, "props[0].level: expected a whole number"},
                      Broken{"/props/0/level", -1, "props[0].level: must be a whole number from 0"},
                      Broken{"/props/0/level", 100, "props[0].level: must be a whole number from 0 to 99"},
                      Broken{"/props/0/kind", 3, "props[0].kind: expected a text"},
                      Broken{"/props/0/size", {1, 0, 1}, "props[0].size[1]: must be"},
                      Broken{"/props/0/x", nullptr, "props[0].x: expected a number"},
                      Broken{"/props/0/rot", "left", "props[0].rot: expected a number"},
                      Broken{"/props/1", 7, "props[1]: expected an object"},
                      Broken{"/scenery/0/size", {2, 3}, "scenery[0].size: expected [width, height, depth]"},
                      Broken{"/name", 12, "name: expected a text"}),
    ReadableParamName());

TEST(MapValidatorTest, TheShippedMapsAndAMinimalOnePass) {
    EXPECT_EQ(MapValidator::FirstProblem(kGood), std::nullopt);
    EXPECT_EQ(MapValidator::FirstProblem(json::object()), std::nullopt);
    for (const char* name : {"City", "SciFi", "Pirate", "Town"}) {
        const auto text = Resources::LoadText(std::string("maps/") + name + ".json");
        ASSERT_TRUE(text) << name;
        std::string problem;
        EXPECT_TRUE(MapValidator::Read(*text, problem)) << name << ": " << problem;
    }
}

TEST(MapValidatorTest, TextThatIsNotAMapIsRefused) {
    for (const char* text : {"", "[1,2]", "{\"halfSize\":", "null", "\"City\""}) {
        std::string problem;
        EXPECT_FALSE(MapValidator::Read(text, problem)) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
}

// A broken map file builds nothing playable and ends the run with an error,
// so it can never be played or counted as a match.
class BrokenMapSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Log::SetEcho(false);
        Application::ClearQuitRequest();
        previousAssets_ = Resources::AssetsDir();
        std::filesystem::create_directories(assets_ / "maps");
        Resources::SetAssetsDir(assets_.path().string());
    }
    void TearDown() override {
        Resources::SetAssetsDir(previousAssets_);
        Application::ClearQuitRequest();
        Log::SetEcho(true);
        EngineFixture::TearDown();
    }
    ScratchDir assets_;
    std::string previousAssets_;
};

TEST_F(BrokenMapSceneTest, EndsTheRunInsteadOfBuildingAMatch) {
    std::ofstream(assets_ / "maps" / "Bad.json") << R"({"spawnPoints": [[1]], "halfSize": "big"})";
    for (const char* name : {"Bad", "Missing"}) {
        Application::ClearQuitRequest();
        BuildMapScene(name);
        EXPECT_EQ(Application::QuitRequested(), 1) << name;
        EXPECT_EQ(GameObject::Find("gameManage"), nullptr) << name;
        EXPECT_EQ(GameObject::CountWithTag("enemyCreatPoint"), 0) << name;
    }
    bool named = false;
    for (const auto& line : Log::RecentLines())
        named = named || line.message.find("Bad.json: halfSize: expected a number") != std::string::npos;
    EXPECT_TRUE(named) << "the log names the file, the field and the problem";
}
}  // namespace

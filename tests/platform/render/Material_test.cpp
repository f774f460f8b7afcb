#include "platform/render/Material.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
TEST(Material, CopiesShareUntilOneIsWritten) {
    // Props built from one template share a material; fading one prop must
    // leave the others opaque.
    Material shared("Prop");
    shared.SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
    Material a = shared, b = shared;
    EXPECT_TRUE(a.SharesPropertiesWith(b));

    a.SetColor("_Color", a.GetColor("_Color").WithAlpha(0.2f));
    EXPECT_FALSE(a.SharesPropertiesWith(b));
    EXPECT_EQ(a.GetColor("_Color"), (Color{0.2f, 0.4f, 0.6f, 0.2f}));
    EXPECT_EQ(b.GetColor("_Color"), (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(shared.GetColor("_Color").a, 1);
}

TEST(Material, PropertiesExistOnceDeclaredOrSet) {
    Material m;
    EXPECT_TRUE(m.HasProperty("_Color"));  // the standard shader's colour
    EXPECT_EQ(m.color(), Color::White());
    EXPECT_FALSE(m.HasProperty("_Glossiness"));
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0);
    m.SetFloat("_Glossiness", 0.5f);
    EXPECT_TRUE(m.HasProperty("_Glossiness"));
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.5f);
    // A colour and a float of the same name are different properties.
    EXPECT_EQ(m.GetColor("_Glossiness"), Color::White());
    m.setMainTexture("Game/Skin2");
    EXPECT_EQ(m.GetTexture("_MainTex"), "Game/Skin2");
}
}  // namespace

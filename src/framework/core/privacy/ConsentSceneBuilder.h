// The consent scene, first in the build (index 0): a window with the
// agreement text, an accept button and a privacy-policy button, run by
// ConsentSceneScript. It registers itself under "consent" when the program
// starts.
#pragma once
#include <string_view>

namespace Halvorn::Core::Privacy {

class ConsentSceneBuilder {
public:
    static constexpr std::string_view kSceneName = "consent";
    static constexpr int kBuildIndex = 0;

    // Makes the scene's objects (the scene loader calls it).
    static void Build();
    // Puts the scene into the build; already done at program start, again
    // for tests that clear the scene list.
    static void Register();
};

// The builder as a plain function, for the scene list.
inline void BuildConsentScene() { ConsentSceneBuilder::Build(); }

}  // namespace Halvorn::Core::Privacy

// "portrait": one hero close up on a plain background, for the application
// icon (tools/make-icons renders it with --screenshot). Not in the build
// order: only asked for by name.
#pragma once

class PortraitScene {
public:
    static constexpr const char* kName = "portrait";
    static void Register();

private:
    static void Build();
};

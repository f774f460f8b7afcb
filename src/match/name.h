// The floating name label over a character. Each new label takes the next
// colour of its list, and the character takes the label's colour as its own
// (ring, arrow, ranking), so every character in a match reads at a glance.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

class name : public platform::Component {
public:
    platform::Ref<platform::GameObject> parentObj;  // the character it follows
    std::vector<platform::Color> colorList;
    platform::Color nameColor = platform::Color::White();
    // Never reset during a run: labels keep cycling across matches.
    static inline int LastColorID = 0;

    platform::Color GetColor();
    void Initalize();

protected:
    void Update() override;
};

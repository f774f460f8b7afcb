// The game's models: named compositions of generated shapes. A renderer
// shows one by naming it as its mesh ("Hero/Medic", "City/Building/2"), which
// keeps a prop or a hero one renderer: hiding, fading and skin changes work on
// it exactly as on a single shape. The window back end turns a model into one
// mesh; headless runs only keep the names and their bounds.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ModelPart.h"

namespace platform {

class ModelCatalog {
public:
    struct Bounds {
        Vec3 center{0, 0, 0};
        Vec3 size{0, 0, 0};
    };

    // Adds or replaces a model.
    static void Register(const std::string& name, std::vector<ModelPart> parts);
    // Null when there is no such model.
    static const std::vector<ModelPart>* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    static std::vector<std::string> Names();
    // The box around every part's shape, in model units.
    static Bounds BoundsOf(const std::vector<ModelPart>& parts);

private:
    struct Entry {
        std::string name;
        std::vector<ModelPart> parts;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace platform

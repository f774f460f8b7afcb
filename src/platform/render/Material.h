// A material: a shader name and a bag of named properties ("_Color", floats,
// textures). Copies share their properties until one of them is written, so
// a template can hand one material to many renderers cheaply while a fade or
// a tint on one renderer never leaks into the others.
//
// A new material has the standard shader's properties: "_Color" (white) and
// "_MainTex" (no texture). A property exists once it is declared or set.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

class Material {
public:
    explicit Material(std::string name = "Default-Material", std::string shader = "Standard");

    const std::string& name() const { return data_->name; }
    void setName(std::string n);
    const std::string& shader() const { return data_->shader; }

    bool HasProperty(std::string_view property) const;

    void SetColor(std::string_view property, const Color& c);
    // White when the material has no such colour.
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float v);
    float GetFloat(std::string_view property) const;  // 0 when missing
    void SetTexture(std::string_view property, std::string textureName);
    const std::string& GetTexture(std::string_view property) const;  // empty when missing

    // "_Color" and "_MainTex", the properties most code means.
    Color color() const { return GetColor("_Color"); }
    void setColor(const Color& c) { SetColor("_Color", c); }
    const std::string& mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::string t) { SetTexture("_MainTex", std::move(t)); }

    // Whether two materials still share their properties (nothing written
    // since one was copied from the other): the back end batches by this.
    bool SharesPropertiesWith(const Material& other) const { return data_ == other.data_; }

private:
    enum class Kind { Color, Float, Texture };
    struct Property {
        std::string name;
        Kind kind;
        Color color;
        float value = 0;
        std::string texture;
    };
    struct Data {
        std::string name, shader;
        std::vector<Property> properties;
    };

    const Property* Find(std::string_view name, Kind kind) const;
    Property& Write(std::string_view name, Kind kind);

    std::shared_ptr<Data> data_;
};

}  // namespace platform

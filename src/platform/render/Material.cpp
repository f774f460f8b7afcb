#include "platform/render/Material.h"

namespace platform {

Material::Material(std::string name, std::string shader) : data_(std::make_shared<Data>()) {
    data_->name = std::move(name);
    data_->shader = std::move(shader);
    data_->properties.push_back({"_Color", Kind::Color, Color::White(), 0, {}});
    data_->properties.push_back({"_MainTex", Kind::Texture, {}, 0, {}});
}

void Material::setName(std::string n) {
    if (data_.use_count() > 1) data_ = std::make_shared<Data>(*data_);
    data_->name = std::move(n);
}

const Material::Property* Material::Find(std::string_view name, Kind kind) const {
    for (const Property& p : data_->properties)
        if (p.kind == kind && p.name == name) return &p;
    return nullptr;
}

Material::Property& Material::Write(std::string_view name, Kind kind) {
    // Copy on write: the first change after a copy detaches this material.
    if (data_.use_count() > 1) data_ = std::make_shared<Data>(*data_);
    for (Property& p : data_->properties)
        if (p.kind == kind && p.name == name) return p;
    return data_->properties.emplace_back(Property{std::string(name), kind, Color::White(), 0, {}});
}

bool Material::HasProperty(std::string_view property) const {
    for (const Property& p : data_->properties)
        if (p.name == property) return true;
    return false;
}

void Material::SetColor(std::string_view property, const Color& c) { Write(property, Kind::Color).color = c; }

Color Material::GetColor(std::string_view property) const {
    const Property* p = Find(property, Kind::Color);
    return p ? p->color : Color::White();
}

void Material::SetFloat(std::string_view property, float v) { Write(property, Kind::Float).value = v; }

float Material::GetFloat(std::string_view property) const {
    const Property* p = Find(property, Kind::Float);
    return p ? p->value : 0.0f;
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    Write(property, Kind::Texture).texture = std::move(textureName);
}

const std::string& Material::GetTexture(std::string_view property) const {
    static const std::string none;
    const Property* p = Find(property, Kind::Texture);
    return p ? p->texture : none;
}

}  // namespace platform

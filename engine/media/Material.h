#pragma once
// A material: a shader name and named float and colour parameters. Shared by default; take a
// Clone() for a per-object copy, the way renderers hand out their own instance.
#include <map>
#include <memory>
#include <string>

#include "engine/object/Math.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "", std::string shaderName = "Default")
        : name(std::move(name)), shaderName(std::move(shaderName)) {}
    std::string name;
    std::string shaderName;
    std::string path;  // where it was loaded from, when loaded

    void SetFloat(const std::string& key, float v) { floats_[key] = v; }
    float GetFloat(const std::string& key, float fallback = 0) const {
        auto it = floats_.find(key);
        return it == floats_.end() ? fallback : it->second;
    }
    void SetColor(const std::string& key, Color c) { colors_[key] = c; }
    Color GetColor(const std::string& key, Color fallback = Color::white()) const {
        auto it = colors_.find(key);
        return it == colors_.end() ? fallback : it->second;
    }
    bool HasProperty(const std::string& key) const { return floats_.count(key) || colors_.count(key); }
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine

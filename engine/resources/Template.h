#pragma once
// A built-in object template: a path and the builder that makes a fresh tree for it. The handle is
// cheap to copy; its identity (id) is fixed per path for the life of the process, so it serves as a
// map key (ordered or hashed). An empty handle stands for "no such template".
#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Template;
class Transform;

// Makes the template's tree, fields wired, and returns its root, created without a parent.
using TemplateBuilder = std::function<GameObject*()>;

namespace detail {
struct TemplateEntry {
    std::string path;
    uint64_t id = 0;
    TemplateBuilder builder;
};
// Instantiate's shared part; `accept` (when given) vets the root before its lifecycle runs.
GameObject* InstantiateTemplate(const Template& tpl, Transform* parent, bool worldPositionStays,
                                const std::function<bool(GameObject*)>& accept, const char* componentType);
}  // namespace detail

class Template {
public:
    Template() = default;

    explicit operator bool() const { return entry_ != nullptr; }
    const std::string& path() const;  // empty for an empty handle
    uint64_t id() const { return entry_ ? entry_->id : 0; }

    friend bool operator==(const Template& a, const Template& b) { return a.id() == b.id(); }
    friend std::strong_ordering operator<=>(const Template& a, const Template& b) { return a.id() <=> b.id(); }

private:
    friend class Resources;
    friend GameObject* detail::InstantiateTemplate(const Template&, Transform*, bool,
                                                   const std::function<bool(GameObject*)>&, const char*);
    explicit Template(std::shared_ptr<const detail::TemplateEntry> entry) : entry_(std::move(entry)) {}
    std::shared_ptr<const detail::TemplateEntry> entry_;
};

}  // namespace engine

template <>
struct std::hash<engine::Template> {
    size_t operator()(const engine::Template& t) const noexcept { return std::hash<uint64_t>{}(t.id()); }
};

/*
 * Builds, searches and tears down the tree of game objects. Ownership runs downwards: a parent's
 * child list or a scene's root list holds the unique_ptr, while the parent, scene and transform
 * links are plain pointers. Creation attaches the transform before anything else and then hands
 * the object to its owner. Searches share one walk over active objects, and destruction runs the
 * behaviour hooks over a subtree before unlinking and freeing it.
 */
#include "engine/object/GameObject.h"

#include <algorithm>
#include <functional>

#include "engine/log/Log.h"
#include "engine/object/ObjectAccess.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"

namespace engine {
namespace {

// Takes a factory function because the GameObject constructor is private; the lambdas written
// inside the static members have access to it, this free function does not.
template <class TransformClass>
GameObject* CreateWith(std::string name, Transform* parent, GameObject* (*make)()) {
    std::unique_ptr<GameObject> owned(make());
    GameObject* go = owned.get();
    go->name = std::move(name);
    // Must be the first component: Attach takes whatever arrives first as the object's transform.
    ObjectAccess::Attach(go, std::make_unique<TransformClass>());
    auto& rt = ObjectRuntime::Current();
    if (parent) {
        GameObject* p = parent->gameObject();
        ObjectAccess::ParentOf(go) = p;
        ObjectAccess::SceneOf(go) = p->scene();
        // A new object has activeSelf true, so its effective state is simply that of the parent.
        ObjectAccess::ActiveInHierarchy(go) = p->activeInHierarchy();
        ObjectAccess::Children(p).push_back(std::move(owned));
    } else {
        Scene* s = rt.newRootScene();
        if (!s) s = rt.CreateScene("");
        rt.AddRoot(s, std::move(owned));
    }
    return go;
}

// Drops empty parts, so "/A//B/" gives A and B. The views point into `path`, which must outlive
// them.
void Split(std::string_view path, std::vector<std::string_view>& parts) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
}

// `i` is the next part to match. Backtracks: with two children named A of which only the second
// holds B, the path A/B still succeeds, because a failed descent goes on to the next sibling.
GameObject* FindActiveChildPath(GameObject* from, const std::vector<std::string_view>& parts, size_t i) {
    if (i == parts.size()) return from;
    for (size_t c = 0; c < from->childCount(); ++c) {
        GameObject* ch = from->child(c);
        if (ch->activeInHierarchy() && ch->name == parts[i])
            if (auto* hit = FindActiveChildPath(ch, parts, i + 1)) return hit;
    }
    return nullptr;
}

// Depth first, parent before children. An inactive object cuts off its whole subtree; a true
// result from `fn` ends the walk through the shared `stop` flag.
void VisitActive(GameObject* g, const std::function<bool(GameObject*)>& fn, bool& stop) {
    if (stop || !g->activeInHierarchy()) return;
    if (fn(g)) { stop = true; return; }
    for (size_t c = 0; c < g->childCount() && !stop; ++c) VisitActive(g->child(c), fn, stop);
}

void ForEachActive(const std::function<bool(GameObject*)>& fn) {
    bool stop = false;
    for (GameObject* root : ObjectRuntime::Current().AllRoots()) {
        VisitActive(root, fn, stop);
        if (stop) return;
    }
}

}  // namespace

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith<Transform>(std::move(name), parent, [] { return new GameObject(); });
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return CreateWith<RectTransform>(std::move(name), parent, [] { return new GameObject(); });
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (!transform_) transform_ = static_cast<Transform*>(raw);
    // Comes last because it can run Awake and OnEnable at once, and those may use gameObject() or
    // look up this very component.
    if (auto* b = dynamic_cast<Behaviour*>(raw)) ObjectRuntime::Current().RefreshLifecycle(b);
}

void GameObject::SetActive(bool value) {
    // An object under destruction ignores the call, so a hook cannot switch it on or off halfway
    // through.
    if (activeSelf_ == value || ObjectAccess::Destroying(this)) return;
    activeSelf_ = value;
    ObjectRuntime::Current().OnHierarchyActiveChanged(this);
}

// Lists parents before their children and includes inactive objects, which have to be destroyed as
// well.
static void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (size_t i = 0; i < g->childCount(); ++i) CollectSubtree(g->child(i), out);
}

void GameObject::DestroyNow() {
    std::vector<GameObject*> subtree;
    CollectSubtree(this, subtree);
    // Asked for by a descendant that is being destroyed right now (from its OnDisable/OnDestroy):
    // freeing the tree here would pull it out from under that destroy, so it waits for the end of
    // the frame.
    for (GameObject* g : subtree)
        if (ObjectAccess::Destroying(g)) {
            Object::Destroy(this);
            return;
        }
    // Refs, not raw pointers: a hook may free a behaviour further down the list, which is then
    // skipped.
    std::vector<Ref<Behaviour>> behaviours;
    for (GameObject* g : subtree) {
        // The whole subtree is marked before the first hook runs. A hook that destroys an object
        // whose subtree touches this one then finds the mark above and defers, and SetActive has
        // no effect here.
        ObjectAccess::Destroying(g) = true;
        ObjectAccess::DestroyRequested(g) = true;
        for (auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
    }
    auto& rt = ObjectRuntime::Current();
    for (auto& ref : behaviours)
        if (Behaviour* b = ref.Get()) {
            ObjectAccess::Destroying(b) = true;
            rt.DestroyBehaviourHooks(b);
        }
    // Ownership is moved out of the parent or scene first, so the destructors run on a tree that
    // is already unlinked.
    std::unique_ptr<GameObject> owned;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
        if (it != sib.end()) {
            owned = std::move(*it);
            sib.erase(it);
        }
    } else {
        owned = rt.DetachRoot(this);
    }
    owned.reset();  // children, then components, are freed with it
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) {
        GameObject* hit = nullptr;
        ForEachActive([&](GameObject* g) { return g->name == nameOrPath ? (hit = g, true) : false; });
        return hit;
    }
    // Without the leading slash the first part may match at any depth: "A/B" finds X/A/B, while
    // "/A/B" needs an A that has no parent.
    bool rootOnly = !nameOrPath.empty() && nameOrPath.front() == '/';
    std::vector<std::string_view> parts;
    Split(nameOrPath, parts);
    // A name made only of slashes leaves no parts; stopping here keeps parts[0] below valid.
    if (parts.empty()) return nullptr;
    GameObject* hit = nullptr;
    ForEachActive([&](GameObject* g) {
        if (g->name != parts[0] || (rootOnly && g->parent_)) return false;
        // Part 0 is matched by `g` itself, so the descent starts at 1. A null result lets the walk
        // try the next object with that name.
        hit = FindActiveChildPath(g, parts, 1);
        return hit != nullptr;
    });
    return hit;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    GameObject* hit = nullptr;
    ForEachActive([&](GameObject* g) { return g->tag == t ? (hit = g, true) : false; });
    return hit;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    ForEachActive([&](GameObject* g) {
        if (g->tag == t) out.push_back(g);
        // Never stops the walk, so matches are gathered from all active objects.
        return false;
    });
    return out;
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // Only roots belong directly to a scene, so the whole tree above `go` moves with it.
    GameObject* root = go->transform()->root()->gameObject();
    auto& rt = ObjectRuntime::Current();
    if (root->scene() == rt.dontDestroyScene()) return;
    auto owned = rt.DetachRoot(root);
    if (owned) rt.AddRoot(rt.dontDestroyScene(), std::move(owned));
}

}  // namespace engine

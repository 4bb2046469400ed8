/*
 * Answers hierarchy questions, moves objects between parents and converts between local and world
 * placement. A transform stores no links of its own: parent and children come from its game
 * object, and child lists own their objects through unique_ptr, so a move takes the pointer out of
 * one list and puts it into another. World values are recomputed through the parent chain on each
 * call. SetParent joins both halves: it reads the world placement before relinking and can write
 * it back afterwards.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectAccess.h"
#include "engine/object/Scene.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

int Transform::childCount() const { return int(gameObject()->childCount()); }

Transform* Transform::GetChild(int index) const {
    // The cast to size_t below would turn a negative index into a huge one.
    if (index < 0) return nullptr;
    GameObject* c = gameObject()->child(size_t(index));
    return c ? c->transform() : nullptr;
}

// Descends one name at a time and takes the first match without backtracking: with two children
// named "A", "A/B" searches only the first. Empty parts are skipped, so "/A//B" equals "A/B", and
// an empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        start = slash + 1;
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (int i = 0; i < cur->childCount(); ++i)
            if (cur->GetChild(i)->name() == part) { next = cur->GetChild(i); break; }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

namespace {
// Null for a root, which is owned by its scene's list and moved through ObjectRuntime instead.
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject* g) {
    if (GameObject* p = g->parent()) return &ObjectAccess::Children(p);
    return nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject* g = gameObject();
    if (auto* list = SiblingList(g)) {
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].get() == g) return int(i);
        return 0;
    }
    auto roots = g->scene() ? g->scene()->GetRootGameObjects() : std::vector<GameObject*>{};
    auto it = std::find(roots.begin(), roots.end(), g);
    // An object without a scene, or not found among the roots, reports 0, just like a first
    // sibling.
    return it == roots.end() ? 0 : int(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    GameObject* g = gameObject();
    auto& rt = ObjectRuntime::Current();
    if (auto* list = SiblingList(g)) {
        auto it = std::find_if(list->begin(), list->end(), [g](auto& c) { return c.get() == g; });
        if (it == list->end()) return;
        // Ownership goes to a local first; erasing an entry that still held the object would
        // delete it.
        auto owned = std::move(*it);
        list->erase(it);
        // Clamped after the erase: with 4 siblings, 3 remain, so index 9 becomes 3, the end of the
        // list.
        index = std::clamp(index, 0, int(list->size()));
        list->insert(list->begin() + index, std::move(owned));
        return;
    }
    Scene* s = g->scene();
    if (!s) return;
    auto owned = rt.DetachRoot(g);
    if (!owned) return;
    index = std::clamp(index, 0, int(s->rootCount()));
    rt.AddRoot(s, std::move(owned), index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* g = gameObject();
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    // IsChildOf is true for the object itself, so this also refuses self-parenting. A cycle would
    // make the walks up the parent chain endless.
    if (np && newParent->IsChildOf(this)) {
        Log::Write("SetParent: '" + g->name + "' cannot become a child of its own descendant '" + np->name + "'");
        return;
    }
    if (np == g->parent() && np) {
        return;
    }
    // A tree being destroyed is freed with its owner: moving a part of it elsewhere (an OnDisable
    // giving pooled rows back) would leave a half-destroyed object under a live parent.
    if (ObjectAccess::Destroying(g) || (np && ObjectAccess::Destroying(np))) return;
    // Read while the old parent is still linked; after the move these calls would use the new one.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();

    auto& rt = ObjectRuntime::Current();
    std::unique_ptr<GameObject> owned;
    if (GameObject* op = g->parent()) {
        auto& sib = ObjectAccess::Children(op);
        auto it = std::find_if(sib.begin(), sib.end(), [g](auto& c) { return c.get() == g; });
        owned = std::move(*it);
        sib.erase(it);
    } else {
        owned = rt.DetachRoot(g);
        if (!owned) return;
    }
    if (np) {
        ObjectAccess::ParentOf(g) = np;
        // Each object holds its own scene pointer, so the whole subtree has to be updated.
        std::function<void(GameObject*)> setScene = [&](GameObject* x) {
            ObjectAccess::SceneOf(x) = np->scene();
            for (auto& c : ObjectAccess::Children(x)) setScene(c.get());
        };
        setScene(g);
        ObjectAccess::Children(np).push_back(std::move(owned));
    } else {
        Scene* s = g->scene();
        if (!s || !s->isLoaded()) s = rt.activeScene();
        rt.AddRoot(s, std::move(owned));
    }
    if (worldPositionStays) {
        SetRotation(wr);
        Vector3 ps = parent() ? parent()->lossyScale() : Vector3::one();
        // World scale divided by the parent's, per axis: 6 under a parent scale of 2 gives 3.
        // Where the parent's axis is 0, the world value is taken to avoid the division.
        localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
        SetPosition(wp);
    }
    rt.OnHierarchyActiveChanged(g);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(LocalOrigin(), localRotation, localScale);
    // The parent's matrix stands on the left, so a point goes through the local placement first
    // and then up the chain.
    if (Transform* p = parent()) return p->localToWorldMatrix() * local;
    return local;
}

Vector3 Transform::position() const {
    Vector3 o = LocalOrigin();
    if (Transform* p = parent()) return p->TransformPoint(o);
    return o;
}

void Transform::SetPosition(Vector3 world) {
    Vector3 inParent = parent() ? parent()->InverseTransformPoint(world) : world;
    // An override of LocalOrigin may add an offset to localPosition, which is removed before
    // storing: a target of 10 with an offset of 4 stores 6, and LocalOrigin gives 10 again.
    Vector3 anchorOffset = LocalOrigin() - localPosition;
    localPosition = inParent - anchorOffset;
}

Quaternion Transform::rotation() const {
    if (Transform* p = parent()) return p->rotation() * localRotation;
    return localRotation;
}

void Transform::SetRotation(Quaternion world) {
    localRotation = parent() ? parent()->rotation().Inverse() * world : world;
}

// A per-axis product that ignores rotation, so under rotated parents with uneven scale it only
// approximates the matrix's scaling.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale);
    return s;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 dir = worldTarget - position();
    // A target at practically the same point gives no direction, so the rotation is left alone.
    if (dir.Magnitude() < 1e-6f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

}  // namespace engine

/*
 * Lends copies of templates and takes them back for reuse. The table leads from a template to its
 * pool, Take finds or makes a copy there, and Use marks and shows it. BackToPool, reached through
 * Destruct, ClearTransform or GetAllBack, parks the copy under its pool again. Pools and copies
 * are held by references that are tested before use, since either can be destroyed in between.
 */
#include "widgets/Pool.h"

#include <vector>

#include "core/controller/GameController.h"
#include "engine/object/Object.h"

namespace Pool {

// --- PoolElement --------------------------------------------------------------------------------

void PoolElement::Awake() {
    _transform = transform();
    _stockScale = transform()->localScale;
}

void PoolElement::Use() {
    inUse_ = true;
    gameObject()->SetActive(true);
}

void PoolElement::BackToPool() {
    PoolInstance* pool = ParentPool.Get();
    if (!pool) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::Transform* place = _transform ? _transform.Get() : transform();
    place->SetParent(pool->transform(), true);
    gameObject()->SetActive(false);
    // Asks for inactive components too, as the copy has just been hidden.
    for (IPooledView* view : gameObject()->GetComponentsInChildren<IPooledView>(true)) view->OnBackToPool();
    if (DisableDragHandlers) DisableDragHandlers(gameObject());
    // Comes after the reparenting and the hooks, so the next user gets the scale stored in Awake,
    // whatever a screen set meanwhile.
    place->localScale = _stockScale;
    // Freed last, so a hook that asks the pool for a copy is not handed this half-returned one.
    inUse_ = false;
}

// --- PoolInstance -------------------------------------------------------------------------------

PoolElement* PoolInstance::Take(const engine::Template& prefab, const std::string& assetName) {
    // The copy is returned without being marked: until Use runs on it, the next matching call
    // finds the same one.
    for (const auto& ref : _elements) {
        PoolElement* element = ref.Get();
        if (element && !element->InUse() && element->Prefab == prefab && element->AssetName == assetName)
            return element;
    }
    engine::GameObject* copy = engine::Instantiate(prefab, transform());
    if (!copy) return nullptr;
    auto* element = copy->AddComponent<PoolElement>();
    element->AssetName = assetName;
    element->Prefab = prefab;
    element->ParentPool = this;
    _elements.emplace_back(element);
    return element;
}

void PoolInstance::GetAllBack() {
    // Over a copy: a give-back may destroy a copy whose pool is going.
    std::vector<engine::Ref<PoolElement>> elements = _elements;
    for (const auto& ref : elements)
        if (PoolElement* element = ref.Get(); element && element->InUse()) element->BackToPool();
}

// --- Pool ---------------------------------------------------------------------------------------

PoolInstance* Pool::FindOrCreatePool(const engine::Template& prefab) {
    if (!prefab) {
        engine::Log::Write("Pool: no template given; no copy made");
        return nullptr;
    }
    // An entry whose pool is gone falls through and is overwritten below.
    if (auto found = Links.find(prefab); found != Links.end() && found->second) return found->second.Get();
    std::string name = prefab.path();
    // "Widgets/IndicatingBar" gives "Pool (IndicatingBar)"; a path without a slash is used whole.
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    auto* container = engine::GameObject::CreateUI("Pool (" + name + ")");
    engine::DontDestroyOnLoad(container);
    auto* pool = container->AddComponent<PoolInstance>();
    Links[prefab] = pool;
    return pool;
}

void Pool::Destruct(engine::GameObject* gameObject) {
    if (!gameObject) return;
    if (auto* element = gameObject->GetComponent<PoolElement>()) element->BackToPool();
    else engine::Object::Destroy(gameObject);
}

void Pool::ClearTransform(engine::GameObject* contentContainer) {
    if (!contentContainer) return;
    for (PoolElement* element : contentContainer->GetComponentsInChildren<PoolElement>(false)) element->BackToPool();
}

void Pool::DestroyPool(const engine::Template& prefab) {
    auto found = Links.find(prefab);
    if (found == Links.end()) return;
    PoolInstance* pool = found->second.Get();
    // Erased before the container goes, so the next Create for this template starts a new pool.
    Links.erase(found);
    if (pool) engine::Object::Destroy(pool->gameObject());
}

void RegisterPool() {
    Kestrune::GameController::GiveBackPooledRows = [](engine::GameObject* under) { Pool::ClearTransform(under); };
}

}  // namespace Pool

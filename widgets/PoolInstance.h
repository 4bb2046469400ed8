#pragma once
// One pool: a container object ("Pool (" + template name + ")") that outlives scene changes and
// the list of the copies it made, in creation order, in use or free. Main loop only.
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Template.h"
#include "widgets/PoolElement.h"

namespace Pool {

class PoolInstance : public engine::Behaviour {
public:
    // The first free copy of that template made for exactly that asset name, else a new copy
    // under the container. With activate it is taken (in use and shown); without, it is hidden
    // and stays free. A reused copy stays under the container: the caller places it. Null when
    // the copy has no T (the copy is then given back).
    template <class T>
    T* GetObject(const engine::Template& prefab, const std::string& assetName, bool activate) {
        PoolElement* element = Take(prefab, assetName);
        if (!element) return nullptr;
        if (activate) element->Use();
        else element->gameObject()->SetActive(false);
        T* component = element->GetComponent<T>();
        if (!component) {
            engine::Log::Write("Pool: template " + prefab.path() + " has no component of the class asked for");
            element->BackToPool();
        }
        return component;
    }
    // Every copy in use goes back.
    void GetAllBack();
    // Copies the pool ever made, in use or free.
    int ElementsCount() const { return int(_elements.size()); }

private:
    PoolElement* Take(const engine::Template& prefab, const std::string& assetName);
    std::vector<engine::Ref<PoolElement>> _elements;
};

}  // namespace Pool

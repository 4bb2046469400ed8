/*
 * Turns a drop into a change of parent and lets others ask what this place holds. OnDrop looks at
 * the two static drag references, one for cards and one for squad panels, and moves whichever is
 * set; item and squad then search the children.
 */
#include "armies/DropAndSwithHandler.h"

#include "armies/ArmySquadUI.h"
#include "armies/ItemDragHandler.h"
#include "armies/SquadDragHandler.h"
#include "cards/CardIconUI.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace Kestrune {

namespace {
// Searches direct children in sibling order. A dropped view joins as the last child, so a view
// already here is still the one found.
template <class T>
T* FirstChildWith(const engine::Transform* t) {
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* found = t->GetChild(i)->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}
}  // namespace

CardIconUI* DropAndSwithHandler::item() const { return FirstChildWith<CardIconUI>(transform()); }
ArmySquadUI* DropAndSwithHandler::squad() const { return FirstChildWith<ArmySquadUI>(transform()); }

void DropAndSwithHandler::OnDrop(engine::PointerEventData&) {
    if (auto* card = ItemDragHandler::itemDraging.Get()) card->transform()->SetParent(transform(), true);
    if (auto* panel = SquadDragHandler::itemDraging.Get()) {
        panel->transform()->SetParent(transform(), true);
        engine::Transform* parent = panel->transform()->parent();
        engine::Log::Write("Tis transform " + gameObject()->name + "   new parent " +
                           (parent ? parent->gameObject()->name : std::string()));
        engine::Log::Write("DROP Squad");
    }
}

}  // namespace Kestrune

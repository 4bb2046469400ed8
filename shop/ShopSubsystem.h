#pragma once
// Registers the shop: each static-data load's store products go to a new purchase bridge from
// then on, and the inventory opens its boxes in the box-opening popup. Process-wide; the app and test fixtures call it once at start.
namespace Kestrune {

void RegisterShop();

}  // namespace Kestrune

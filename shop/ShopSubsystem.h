#pragma once
// Registers the shop: its popups and tiles, the one purchase bridge (a later static-data load
// hands it the new products), the offer tuner and offer popup behind the core's offer hooks, the
// city's shop openers, and the box-opening popup of the inventory. Process-wide; the app and test fixtures call it once at start.
namespace Kestrune {

void RegisterShop();

}  // namespace Kestrune

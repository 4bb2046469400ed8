#pragma once
// Registers the chests, the VIP levels and the achievements popup with its daily tasks, bonuses
// and reward mails. Process-wide; the app and test fixtures call it once at start.
namespace Kestrune {

void RegisterEconomy();

}  // namespace Kestrune

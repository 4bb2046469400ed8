#pragma once
// Registers the social subsystem: scenes that need the chat reach the chat client from then on.
// Process-wide; the app calls it once at start.
namespace Kestrune {

void RegisterSocial();

}  // namespace Kestrune

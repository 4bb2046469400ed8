#pragma once
// The one place that sees every folder: registers every scene and template of the game and lets
// each subsystem fill the hooks that the layers below it call. Process-wide; call once at start.
namespace Kestrune::App {

void RegisterGame();

}  // namespace Kestrune::App

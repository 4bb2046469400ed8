#pragma once
// Registers every built-in template of the core: "Sceneloader", "_Popups/Loader", the alert popups
// ("_Popups/PopupOneButton", "_Popups/PopUpOneButton", "_Popups/PopupWithMascote",
// "_Popups/PopupTwoButtons"), "_Popups/PopupLoading", "_Popups/PopupSelectHero",
// "_Popups/PopupBundlesUpdate" and the built-in fallback art. Process-wide; the app and test
// fixtures call it once before the first scene.
namespace Kestrune {

void RegisterCoreTemplates();

}  // namespace Kestrune

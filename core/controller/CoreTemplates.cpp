/*
 * Gathers the registration functions of the separate core units behind one call, so a new built-in
 * template reaches the app and the tests once its function is called from here.
 */
#include "core/controller/CoreTemplates.h"

#include "core/art/GraphicCollection.h"
#include "core/controller/Loader.h"
#include "core/controller/SceneLoaderUI.h"
#include "core/login/PopupSelectHero.h"
#include "core/popups/PopupLoading.h"
#include "core/popups/PopupOneButton.h"
#include "core/popups/PopupTwoButtons.h"

namespace Kestrune {

void RegisterCoreTemplates() {
    RegisterSceneLoaderTemplate();
    RegisterLoaderTemplate();
    RegisterPopupOneButtonTemplates();
    RegisterPopupTwoButtonsTemplate();
    RegisterPopupLoadingTemplate();
    RegisterPopupSelectHeroTemplate();
    GraphicCollection::RegisterBuiltInAssets();
}

}  // namespace Kestrune

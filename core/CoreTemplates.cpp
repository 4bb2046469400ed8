/*
 * Registers the templates the core relies on, from the scene loader to the hero selection popup,
 * and ends with the built-in assets, so that one call prepares them before their first use.
 */
#include "core/CoreTemplates.h"

#include "core/GraphicCollection.h"
#include "core/Loader.h"
#include "core/PopupLoading.h"
#include "core/PopupOneButton.h"
#include "core/PopupSelectHero.h"
#include "core/PopupTwoButtons.h"
#include "core/SceneLoaderUI.h"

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

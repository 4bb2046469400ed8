/*
 * Handles the comics button by loading the "Comics" scene additively.
 */
#include "campaign/ToComics.h"

#include "core/controller/GameController.h"

namespace Kestrune {

void ToComics::OnComicsButtonClick() { GameController::Instance().LoadScene("Comics", engine::LoadSceneMode::Additive); }

}  // namespace Kestrune

/*
 * Registers four popup templates by calling the register function of each in turn, so one call
 * makes them all available.
 */
#include "core/popups/AnswerPopups.h"

#include "core/popups/PopupDialog.h"
#include "core/popups/PopupRate.h"
#include "core/popups/PopupReward.h"
#include "core/popups/PopupWithSkills.h"

namespace Kestrune {

void RegisterAnswerPopupTemplates() {
    RegisterPopupRewardTemplate();
    RegisterPopupDialogTemplate();
    RegisterPopupWithSkillsTemplate();
    RegisterPopupRateTemplate();
}

}  // namespace Kestrune

/*
 * Makes each popup that answers can open available by calling its register function once; the
 * dialog, for instance, puts its builder under "_Popups/PopupDialog", so this runs before that
 * path is asked for.
 */
#include "core/AnswerPopups.h"

#include "cards/PopupFindCard.h"
#include "cards/PopupFullCardInfo.h"
#include "core/PopupDialog.h"
#include "core/PopupRate.h"
#include "core/PopupReward.h"
#include "core/PopupWithSkills.h"
#include "widgets/PopupUseItem.h"

namespace Kestrune {

void RegisterAnswerPopupTemplates() {
    RegisterPopupRewardTemplate();
    RegisterPopupDialogTemplate();
    RegisterPopupWithSkillsTemplate();
    RegisterPopupRateTemplate();
    RegisterPopupUseItemTemplates();
    RegisterPopupFindCardTemplate();
    RegisterPopupFullCardInfoTemplates();
}

}  // namespace Kestrune

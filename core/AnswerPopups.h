#pragma once
// The popups the common answer handling opens (rewards, dialogs, level-up, rate, item, found card,
// card info), registered together: the app and the fixtures that receive answers call this once.
namespace Kestrune {

void RegisterAnswerPopupTemplates();

}  // namespace Kestrune

#pragma once
// The core's popups that the common answer handling opens (rewards, dialogs, level-up, rate),
// registered together: the app and the fixtures that receive answers call this once. The item,
// found-card and card info popups register with their own subsystems.
namespace Kestrune {

void RegisterAnswerPopupTemplates();

}  // namespace Kestrune

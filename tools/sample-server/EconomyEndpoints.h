#pragma once
// The sample server's chests, achievements, daily tasks and bonuses, applied to the stored player.
// The rules come from the data file economy/economy.json and the static data:
// - "api/SlotUse" puts one held box with an opening time into an open, empty treasure slot; it
//   is ready after the file's SlotSeconds for that box (else the box's OpenTime), counted in wall
//   seconds. "api/SlotOpen" opens a slot's box, for SlotGemsPerMinute gems per started minute
//   left (free once ready), paying the box's plain rewards.
// - "ShowAchievements.do" lists every static achievement with the player's progress (the file's
//   starting values); "ShowAchievementsChain.do" the static achievements of the same Type, by
//   Count; "ObtainAchievementReward.do" pays a reached, unclaimed achievement once.
// - "/api/ShowDailyTasks" lists the file's tasks, today's daily bonus (one per UTC day, the days
//   in turn) and the premium bonuses (none is active: their subscriptions are sold by the store);
//   "/api/ObtainDailyTask" pays a done task once, "/api/ObtainDailyBonus" today's bonus ("B")
//   once a day. A task with "Counts": "SlotOpen" counts the slots opened.
// The player block's badge counters follow. "api/UseItem", "CheckMail.do" and
// "ObtainMailAttachments.do" are the card and mail endpoints'.
#include <boost/json/object.hpp>

namespace Kestrune::Tools {

class SampleServer;

void RegisterEconomyEndpoints(SampleServer& server);

// Brings the block's treasure slots' RemainingTime and RemainingCost to the current time.
void RefreshSlotTimes(const SampleServer& server, boost::json::object& player);

}  // namespace Kestrune::Tools

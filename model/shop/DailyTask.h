#pragma once
// A daily task, bonus or premium bonus; the daily screens fill it. The player holds two empty ones
// from the start.
namespace Kestrune {

class DailyTask {};

}  // namespace Kestrune

#pragma once
// Which lottery spin of the day is free: the first one on each calendar date. The date of
// the last spin is kept under "Skarnel_Day" as year x 1000 + day of the year, so the same day
// of another year is a new day; a player who never spun has no such key and spins free.
// (An older stored day of the year, 0 to 365, never matches a full date: one free spin.)

#include <ctime>

class ProgressWrite;

namespace LotteryDay {

// The lottery's clock: the current time in seconds. It tells the date and seeds the draws;
// tests set another clock (null restores the system's).
using Clock = std::time_t (*)();
void setClock(Clock clock);
std::time_t now();

// The local calendar date of `when` as one number: year x 1000 + day of the year (0..365).
int dateOf(std::time_t when);
// Today's date in that form.
int today();

// True when a spin now is free.
bool spinIsFree();
// Remembers that a spin was made today, in the settings alone.
void rememberSpin();
// The same as part of the spin's write, so that the date lands with the spin's prize.
void rememberSpin(ProgressWrite& spin);

}  // namespace LotteryDay

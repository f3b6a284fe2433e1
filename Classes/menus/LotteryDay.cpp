/*
 * Turns the clock's seconds into a local date number and compares it with the stored one; both
 * ways of remembering a spin store that same form, which the comparison relies on.
 */
#include "LotteryDay.h"

#include "ProgressWrite.h"
#include "SettingsKeys.h"

namespace LotteryDay {

namespace {

std::time_t systemTime() { return std::time(nullptr); }

Clock currentClock = systemTime;

}  // namespace

void setClock(Clock clock) { currentClock = clock ? clock : systemTime; }

std::time_t now() { return currentClock(); }

int dateOf(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // tm_year counts from 1900 and tm_yday from 0, so 1 February 2025 gives (125 + 1900) * 1000 +
    // 31 = 2025031.
    return (local.tm_year + 1900) * 1000 + local.tm_yday;
}

int today() {
    return dateOf(now());
}

bool spinIsFree() {
    if (!engine::UserDefault::getInstance()->hasKey(SettingsKeys::Day.name)) return true;
    return SettingsKeys::getInt(SettingsKeys::Day) != today();
}

void rememberSpin() {
    SettingsKeys::setInt(SettingsKeys::Day, today());
}

void rememberSpin(ProgressWrite& spin) {
    spin.setSetting(SettingsKeys::Day.name, today());
}

}  // namespace LotteryDay

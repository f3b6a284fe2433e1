#include "LotteryDay.h"

#include "SettingsKeys.h"

namespace LotteryDay {

int dateOf(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return (local.tm_year + 1900) * 1000 + local.tm_yday;
}

int today() {
    return dateOf(std::time(nullptr));
}

bool spinIsFree() {
    if (!engine::UserDefault::getInstance()->hasKey(SettingsKeys::Day.name)) return true;
    return SettingsKeys::getInt(SettingsKeys::Day) != today();
}

void rememberSpin() {
    SettingsKeys::setInt(SettingsKeys::Day, today());
}

}  // namespace LotteryDay

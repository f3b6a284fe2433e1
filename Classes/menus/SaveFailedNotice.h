#pragma once
// The line a screen shows when a purchase or another change of progress could not be stored:
// "progress could not be saved" over the running scene for a few seconds. Nothing changed.

namespace SaveFailedNotice {

// Name of the label in the running scene (at most one is shown).
constexpr const char* Name = "saveFailedNotice";

void show();

}  // namespace SaveFailedNotice

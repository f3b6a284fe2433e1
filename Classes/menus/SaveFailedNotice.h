#pragma once
// The line a screen shows when a purchase or another change of progress could not be stored:
// "progress could not be saved" over the running scene for a few seconds. Nothing changed.

#include "ProgressNotice.h"

namespace SaveFailedNotice {

// Name of the notice in the running scene (at most one is shown).
constexpr const char* Name = ProgressNotice::NodeName;

void show();

}  // namespace SaveFailedNotice

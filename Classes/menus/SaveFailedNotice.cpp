#include "SaveFailedNotice.h"

namespace SaveFailedNotice {

// The menus share the battle's notice, so the player sees one kind of line everywhere.
void show() { ProgressNotice::show(nullptr); }

}  // namespace SaveFailedNotice

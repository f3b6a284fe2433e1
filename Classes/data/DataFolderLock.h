#pragma once
// One copy of the game per data folder: an advisory lock (flock) on "insect-arena.lock" in the
// writable folder, held for the rest of the process. A second copy on the same folder is
// refused before it reads or writes anything there; the system drops the lock when the process
// ends, however it ends, so a crash never leaves the folder locked.

#include <string>

namespace DataFolderLock {

inline constexpr const char* FileName = "insect-arena.lock";

// Takes the lock on the engine's writable folder (again the same folder: true at once; another
// folder: the old lock is let go). False with one log line when another process holds it. A
// folder where the lock file cannot be made (read-only) is not refused: nothing can be saved
// there by anyone, which the database's own start-up says.
bool acquire();
// Lets the lock go, once the game is done with the folder (its files closed and written).
void release();

}  // namespace DataFolderLock

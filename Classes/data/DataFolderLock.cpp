/*
 * Keeps one process-wide lock record and takes or drops a flock through it. Asking again for the
 * held folder returns early; otherwise the old lock goes first, so a refused attempt leaves none
 * held.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace DataFolderLock {

namespace {

struct HeldLock {
    std::string folder;
    int fd = -1;
};

HeldLock& held() {
    static HeldLock lock;
    return lock;
}

void letGo(HeldLock& lock) {
    if (lock.fd >= 0) ::close(lock.fd);
    // The reset to -1 keeps a second release from closing a descriptor number that has since been
    // reused.
    lock = HeldLock();
}

}  // namespace

bool acquire() {
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    HeldLock& lock = held();
    if (lock.fd >= 0 && lock.folder == folder) return true;
    letGo(lock);
    const std::string path = folder + FileName;
    // With O_CLOEXEC a program started from this process does not inherit the descriptor, which
    // would keep the lock alive.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::log("no lock file %s (%s): a second copy on this folder would not be refused", path.c_str(), std::strerror(errno));
        return true;
    }
    // flock, not fcntl: its lock belongs to this open file, so a second open in the same
    // process (a test) is refused as another process would be.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, so the reason is saved first.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            engine::logError("another copy of the game is using the data folder %s: this one stops", folder.c_str());
            return false;
        }
        engine::log("lock file %s cannot be locked (%s): a second copy on this folder would not be refused", path.c_str(), std::strerror(why));
        return true;
    }
    lock.folder = folder;
    lock.fd = fd;
    return true;
}

void release() { letGo(held()); }

}  // namespace DataFolderLock

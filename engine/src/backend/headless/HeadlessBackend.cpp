/*
 * Refuses screenshot requests with a log line, since this backend has no renderer.
 */
#include "backend/headless/HeadlessBackend.h"

#include "engine/Log.h"

namespace engine {

bool HeadlessBackend::saveScreenshot(const std::string& path) {
    logError("no screenshot %s: the headless backend draws nothing", path.c_str());
    return false;
}

}  // namespace engine

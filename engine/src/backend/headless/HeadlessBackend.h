#pragma once
// HeadlessBackend: draws nothing and needs no display; texture sizes are still known.

#include "backend/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    Renderer* renderer() override { return nullptr; }
    bool saveScreenshot(const std::string& path) override;
};

}  // namespace engine

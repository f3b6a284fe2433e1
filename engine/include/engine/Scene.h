#pragma once
// Scene: the root of one screen's tree; the Director runs one scene at a time.

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine

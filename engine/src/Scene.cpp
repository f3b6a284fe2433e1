/*
 * Creates scene nodes that start out as large as the director's visible area, read once in init.
 */
#include "engine/Scene.h"

#include "CreateUtil.h"
#include "engine/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    return detail::finishCreate(scene, scene->init());
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine

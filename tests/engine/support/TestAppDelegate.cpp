// A stand-in for the game's start-up, so that the host executable can be tested on its own:
// a view, a coloured scene, and a touch that ends the program.

#include "AppDelegate.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"

using namespace engine;

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    if (!view) {
        view = GLView::create("Host test");
        director->setOpenGLView(view);
    }
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::FIXED_HEIGHT);
    UserDefault::getInstance()->setIntegerForKey("launches", UserDefault::getInstance()->getIntegerForKey("launches") + 1);

    Scene* scene = Scene::create();
    Layer* layer = LayerColor::create(Color4B(0, 128, 255, 255));
    scene->addChild(layer);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch* touch, Event*) {
        log("test app: touch at %.0f %.0f on frame %u", double(touch->getLocation().x), double(touch->getLocation().y),
            Director::getInstance()->getTotalFrames());
        Director::getInstance()->end();
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    director->runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

// The stand-in opens no database.
void AppDelegate::applicationWillTerminate() {}

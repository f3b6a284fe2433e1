#include "AppDelegate.h"

#include "BattleSeed.h"
#include "DataFolderLock.h"
#include "GameScene.h"
#include "PendingSettings.h"
#include "ProgressNotice.h"
#include "SQLiteDB.h"
#include "SettingsKeys.h"
#include "UIScene.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"

namespace {

const float kDesignWidth = 960.f;
const float kDesignHeight = 640.f;

// The design height spans the frame, unless the frame is narrower than the design: then its
// width does, so that no screen loses its sides (a 4:3 window shows more above and below).
engine::ResolutionPolicy policyForFrame(const engine::Size& frame) {
    if (frame.width * kDesignHeight < frame.height * kDesignWidth) return engine::ResolutionPolicy::FIXED_WIDTH;
    return engine::ResolutionPolicy::FIXED_HEIGHT;
}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    // Before anything in the data folder is read or written: a second copy stops here.
    if (!DataFolderLock::acquire()) return false;
    engine::FileUtils::getInstance()->setSearchPaths({"height_960"});
    // A failed open is logged by the wrapper; the game then runs on empty tables. Saved data
    // that another program holds locked stops the start instead, with the file untouched.
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    if (!db->Open("db.db") && db->wasUnreadable()) return false;
    // Settings that a win or a spin stored with its database change, before anything reads them.
    PendingSettings::applyAtStart();
    // A settings write that fails later is told on the running screen, like a database write.
    engine::UserDefault::setWriteFailedHandler([] { ProgressNotice::show(nullptr); });

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) {
        view = engine::GLView::create("My Game");
        director->setOpenGLView(view);
    }
    if (getTargetPlatform() == Platform::IPad) {
        SettingsKeys::setInt(SettingsKeys::OsIpad, 1);
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FIXED_WIDTH);
    } else {
        SettingsKeys::setInt(SettingsKeys::OsIpad, 0);
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, policyForFrame(view->getFrameSize()));
    }
    // Sound effects are on after every start, whatever was stored before.
    SettingsKeys::setBool(SettingsKeys::Sound, true);
    director->setAnimationInterval(1.0 / 60.0);
    if (m_seedFixed) BattleSeed::fix(m_battleSeed);
    if (m_startLevel > 0) {
        // Chosen the way the level map chooses a normal level.
        SettingsKeys::setInt(SettingsKeys::SpecialLevel, 0);
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, m_startLevel);
        director->runWithScene(GameScene::createScene());
    } else {
        director->runWithScene(UIScene::createScene());
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}

void AppDelegate::applicationWillTerminate() {
    SQLiteDB::sharedSQLiteDB()->Close();
    // The folder is free for the next copy only once both files are written.
    engine::UserDefault::flushPending();
    DataFolderLock::release();
}

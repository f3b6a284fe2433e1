/*
 * Plays the game's sounds behind the stored switches: the named effects go through playEffect,
 * which reads the Sound setting at each call, so a change of the switch counts from the next
 * effect on. Background music asks its own setting, and stopping it asks none.
 */
#include "SoundControl.h"

#include "SettingsKeys.h"
#include "engine/AudioPlayer.h"

SoundControl* SoundControl::getInstance() {
    static SoundControl* instance = [] {
        // create() hands back an autoreleased object; without the extra retain the static pointer
        // would dangle once the pool drains.
        SoundControl* created = create();
        created->retain();
        return created;
    }();
    return instance;
}

SoundControl* SoundControl::create() {
    auto* sound = new SoundControl();
    if (!sound->init()) {
        sound->release();
        return nullptr;
    }
    sound->autorelease();
    return sound;
}

bool SoundControl::init() {
    return true;
}

void SoundControl::playEffect(const char* file) {
    if (SettingsKeys::getBool(SettingsKeys::Sound)) engine::AudioPlayer::getInstance()->playEffect(file);
}

void SoundControl::playButtonClick() { playEffect("music/button.mp3"); }
void SoundControl::playUpgradeSound() { playEffect("music/upgrade.mp3"); }
void SoundControl::playGotGold() { playEffect("music/gotGold.mp3"); }
void SoundControl::playCollision() { playEffect("music/collision.mp3"); }
void SoundControl::playGotItem() { playEffect("music/gotItem.mp3"); }
void SoundControl::playFailSound() { playEffect("music/gameover.mp3"); }
void SoundControl::playWinSound() { playEffect("music/gamewin.mp3"); }

void SoundControl::playBackgroundMusic() {
    // The switch is read only when music starts; turning it off later silences nothing until
    // stopBackgroundMusic() is called.
    if (SettingsKeys::getBool(SettingsKeys::Music)) engine::AudioPlayer::getInstance()->playBackgroundMusic("music/main.mp3", false);
}

void SoundControl::stopBackgroundMusic() {
    engine::AudioPlayer::getInstance()->stopBackgroundMusic();
}

#pragma once
// The game's sound player: one operation per effect, each played only while the stored
// sound switch is on.

#include "engine/Ref.h"

class SoundControl : public engine::Ref {
public:
    static SoundControl* getInstance();
    static SoundControl* create();
    virtual bool init();

    void playButtonClick();
    void playUpgradeSound();
    void playGotGold();
    void playCollision();
    void playGotItem();
    void playFailSound();
    void playWinSound();
    void playBackgroundMusic();
    void stopBackgroundMusic();

private:
    SoundControl() = default;
    void playEffect(const char* file);
};

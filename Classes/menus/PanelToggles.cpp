/*
 * Works the language, sound and music switches for panels that pass in their own root and picker
 * flag, so the stored settings are the state those panels share. The picker is hidden by scaling
 * it to zero width rather than by removing it, which is why its flag picture can still be changed
 * while it is closed.
 */
#include "PanelToggles.h"

#include "ScreenFlow.h"
#include "SettingsKeys.h"
#include "SoundControl.h"
#include "engine/Actions.h"
#include "engine/ui/ImageView.h"

namespace PanelToggles {

namespace {

engine::ui::Widget* picker(engine::Node* root) { return engine::ui::findWidgetByName(root, "languageBG"); }

void loadFlag(engine::Node* parent, const char* picture) {
    // The picker is null when the layout has none, and changeLanguage passes it on unchecked.
    if (!parent) return;
    // The root's own flag comes before the one inside the picker (its direct child).
    for (engine::Node* child : parent->getChildren()) {
        auto* flag = dynamic_cast<engine::ui::ImageView*>(child);
        if (flag && flag->getName() == "language") {
            flag->loadTexture(picture);
            return;
        }
    }
}

}  // namespace

void setLanguage(engine::Node* root, bool& languageShown) {
    if (engine::ui::Widget* languages = picker(root)) {
        if (languageShown)
            languages->runAction(engine::ScaleTo::create(0.03f, 0.f, 1.f));
        else
            languages->runAction(engine::ScaleTo::create(0.3f, 1.f, 1.f));
    }
    languageShown = !languageShown;
}

void changeLanguage(engine::Node* root, bool& languageShown) {
    engine::ui::Widget* languages = picker(root);
    if (languages) languages->runAction(engine::ScaleTo::create(0.01f, 0.f, 1.f));
    // Any stored value but 1 leads to 1: a stored 2 or 0 becomes 1, with chinese.png on the root
    // and us.png in the picker; a stored 1 becomes 2 with the pictures swapped.
    bool toEnglish = SettingsKeys::getInt(SettingsKeys::Language) == 1;
    SettingsKeys::setInt(SettingsKeys::Language, toEnglish ? 2 : 1);
    loadFlag(root, toEnglish ? "us.png" : "chinese.png");
    loadFlag(languages, toEnglish ? "chinese.png" : "us.png");
    languageShown = false;
}

void toggleSound() {
    SettingsKeys::setBool(SettingsKeys::SoundToggle, !SettingsKeys::getBool(SettingsKeys::SoundToggle));
}

void toggleMusic() {
    if (SettingsKeys::getBool(SettingsKeys::MusicToggle)) {
        SettingsKeys::setBool(SettingsKeys::MusicToggle, false);
        SoundControl::getInstance()->stopBackgroundMusic();
    } else {
        SettingsKeys::setBool(SettingsKeys::MusicToggle, true);
    }
}

void tapAbout() {
    ScreenFlow::popScreen();
}

}  // namespace PanelToggles

#pragma once
// The language, sound, music and about members that the achievements and the settings panels
// both carry, each on its own panel root and its own `languageShown`. No widget is bound to
// them: they stay as the panels' members and change only their own stored keys.

namespace engine {
class Node;
}

namespace PanelToggles {

// Opens or closes the language picker "languageBG" of `root`, then flips `languageShown`.
void setLanguage(engine::Node* root, bool& languageShown);
// Switches "Skarnel_language" between 1 and 2 with the flags to match; closes the picker.
void changeLanguage(engine::Node* root, bool& languageShown);
// Flips "sound_key" (the effects follow "Skarnel_bSound", not this key).
void toggleSound();
// Flips "music_key"; turning it off stops the background music.
void toggleMusic();
// Pops the running scene.
void tapAbout();

}  // namespace PanelToggles

#pragma once
// One short line over a screen for a few seconds: how a screen tells the player that what
// they just earned or bought could not be saved, or that their saved data was replaced.
//
//     if (!ProgressWrite().addInt("keldor", -price).addInt("magnet", 1).commit())
//         ProgressNotice::show(this);

#include <string>

namespace engine {
class Node;
}

namespace ProgressNotice {

// The text a screen shows when a write of the player's progress failed.
inline constexpr const char* NotSaved = "progress could not be saved";
// Name of the notice's node; a newer notice on the same screen replaces the older one.
inline constexpr const char* NodeName = "progressNotice";

// Puts `text` just below the top bar of the visible area over `screen` (the running scene when null)
// and removes it after `seconds`.
void show(engine::Node* screen, const std::string& text = NotSaved, float seconds = 4.f);

}  // namespace ProgressNotice

#pragma once
// Settings that must land with a database change: a win's cleared level and stars, a spin's
// date. settings.json and db.db cannot share one commit, so the change's own transaction also
// records these values in the table "pendingSettings" of db.db; once the settings file that
// holds them is on disk the record is cleared. Every start applies what is still recorded (a
// crash or a failed write came in between) before anything reads the settings, so the values
// are there whenever the database change is.

#include <map>
#include <string>

namespace PendingSettings {

inline constexpr const char* CreateTable =
    "create table if not exists pendingSettings (key TEXT PRIMARY KEY, value INTEGER)";
inline constexpr const char* Record = "insert or replace into pendingSettings (key, value) values (?, ?)";

// Puts the values in the settings store and writes its file; clears their record once the
// file is on disk. False when the file could not be written (the store logs it): the store
// holds the values for this run and the record stays for the next start.
bool writeOut(const std::map<std::string, int>& values);

// At start, once the database is open: applies every recorded value to the settings (a key
// the game does not keep as an integer setting is dropped with a warning) and writes them out.
void applyAtStart();

}  // namespace PendingSettings

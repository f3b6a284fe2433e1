#pragma once
// Reading the stored-settings file while keeping every value that can be read: the file is
// one JSON object of plain values (numbers, booleans, texts), one entry a line as the store
// writes it. Damage costs only the entries it touches.

#include <map>
#include <string>

namespace engine {

struct SettingsFileContents {
    /// Key to the JSON text of its number, boolean or text.
    std::map<std::string, std::string> values;
    /// Something in the file could not be read (each loss has been logged).
    bool damaged = false;
};

/// A nested or null value, an entry cut short and a garbled line are dropped with one log
/// line each, naming the key when it could be read (else the line), and reading goes on at
/// the next entry. Text that is not an object at all gives no values. `source` names the
/// file in log lines.
SettingsFileContents readSettingsText(const std::string& text, const std::string& source);

}  // namespace engine

#pragma once
// UserDefault: the stored settings, integers, booleans, floats and texts by key, kept in one
// file ("settings.json") in the writable folder. Every write reaches the disk at once,
// through a temporary file renamed over the old one, so a crash at any moment leaves either
// the old or the new file whole. A file that cannot be read as settings is reported in one
// log line, renamed aside (never overwritten) and the defaults are used.

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    /// Loads the file on first use.
    static UserDefault* getInstance();
    /// Forgets the loaded values; the next getInstance() reads the file again (a restart in tests).
    static void destroyInstance();

    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);
    /// Writes are already immediate; kept so callers can say so.
    void flush() {}
    /// Full path of the settings file.
    std::string getFilePath() const;

private:
    UserDefault();
    void load();
    void set(const std::string& key, std::string jsonText);
    bool save() const;
    std::map<std::string, std::string> m_values;  // typed values encoded as JSON text
    // False when a damaged file could not be moved aside: it is then never written over.
    bool m_mayWrite = true;
};

}  // namespace engine

#pragma once
// UserDefault: the stored settings, integers, booleans, floats and texts by key, kept in one
// file ("settings.json") in the writable folder. Reads come from memory. Writes are gathered
// and reach the disk in one file write at the end of the frame in which they were made (and
// at shutdown), through a temporary file renamed over the old one, so a crash at any moment
// leaves either the old or the new file whole. A file that cannot be read as settings is reported in one
// log line, renamed aside (never overwritten) and the defaults are used.

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    /// Loads the file on first use.
    static UserDefault* getInstance();
    /// Writes what is pending, then forgets the loaded values; the next getInstance() reads
    /// the file again (a restart in tests).
    static void destroyInstance();
    /// Writes the pending changes of the instance, if there is one; the director calls it at
    /// the end of every frame.
    static void flushPending();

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
    /// Writes the changes made since the last write to the disk now, in one file write.
    /// Nothing happens when nothing changed.
    void flush();
    /// True while changes wait for the next flush.
    bool hasPendingChanges() const { return m_dirty; }
    /// Full path of the settings file.
    std::string getFilePath() const;

private:
    UserDefault();
    void load();
    void set(const std::string& key, std::string jsonText);
    bool save() const;
    // Changed values not yet written.
    bool m_dirty = false;
    std::map<std::string, std::string> m_values;  // typed values encoded as JSON text
    // False when a damaged file could not be moved aside: it is then never written over.
    bool m_mayWrite = true;
};

}  // namespace engine

#pragma once
// UserDefault: the stored settings, integers, booleans, floats and texts by key, kept in one
// file ("settings.json") in the writable folder. Reads come from memory. Writes are gathered
// and, at the end of the frame in which they were made, handed as one whole document to the
// store's writer thread, which writes it through a temporary file renamed over the old one, so
// a crash at any moment leaves either the old or the new file whole; the frame never waits for
// the disk. flush(), flushPending() and destroyInstance() wait until the file is written.
// A damaged file keeps every value that can still be read: what is lost is logged one line per
// key, the file as it was is kept aside under a new name (never overwritten), and the values
// read are written back at once.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SettingsFileWriter;

class UserDefault {
public:
    enum class ValueType { Integer, Boolean, Float, Text };
    /// A key the game reads, by exact name, or every key that starts with `name` when `prefix`.
    struct KnownKey {
        std::string name;
        ValueType type;
        bool prefix = false;
    };
    /// Files larger than this keep only the known keys when they are read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    /// Declares the keys the game reads and their types; kept across destroyInstance(). A stored
    /// value of another type (or an integer beyond 32 bits) is dropped with one log line, so it
    /// reads as the reader's default. Applies at once when the file is already loaded.
    static void setKnownKeys(std::vector<KnownKey> keys);

    /// Loads the file on first use.
    static UserDefault* getInstance();
    /// Writes what is pending, then forgets the loaded values; the next getInstance() reads
    /// the file again (a restart in tests).
    static void destroyInstance();
    /// Writes the pending changes of the instance, if there is one, and waits until they are
    /// on disk.
    static void flushPending();
    /// Hands the pending changes of the instance, if there is one, to its writer thread without
    /// waiting; the director calls it at the end of every frame. A write that failed since the
    /// last call is logged here, and the failure handler is called, on this (the main) thread.
    static void writePendingInBackground();
    /// Called on the main thread, once per failed background write, after its log line; kept
    /// across destroyInstance(). Null removes it.
    static void setWriteFailedHandler(std::function<void()> handler);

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
    /// Writes the changes made since the last write to the disk now, in one file write, and
    /// waits until every write handed over before is done too. Nothing is written when nothing
    /// changed. True when the file on disk now holds every value of the store; false when the
    /// last write failed (logged) or the store may not write its file at all (see canWrite()).
    bool flush();
    /// False when the file was unusable at start (a folder, unreadable, damaged and not kept
    /// aside): it is then never written over, and flush() always fails.
    bool canWrite() const { return m_mayWrite; }
    /// True while changes wait to be handed to the writer (at the frame's end or a flush).
    bool hasPendingChanges() const { return m_dirty; }
    /// Full path of the settings file.
    std::string getFilePath() const;

private:
    UserDefault();
    ~UserDefault();
    void load();
    // Drops the values the known keys cannot use; a file read above kMaxFileBytes also loses
    // every unknown key. True when anything was dropped.
    bool dropUnusable();
    // Keeps the file as it is on disk aside before the store writes over it; false when it cannot.
    bool keepFileAside();
    void set(const std::string& key, std::string jsonText);
    // Hands the whole document to the writer thread.
    void save();
    // Writes the whole document and waits until it is on disk.
    void saveNow();
    // Logs a write that failed since the last call; true when there was one.
    bool reportFailedWrite();
    std::unique_ptr<SettingsFileWriter> m_writer;
    // Changed values not yet written.
    bool m_dirty = false;
    std::map<std::string, std::string> m_values;  // typed values encoded as JSON text
    // False when a damaged file could not be moved aside: it is then never written over.
    bool m_mayWrite = true;
    bool m_oversized = false;
    // The damaged file of this run is already kept aside.
    bool m_keptAside = false;
};

}  // namespace engine

/*
 * Holds each setting as JSON text in a map and mirrors that map in one JSON file. Getters parse
 * the stored text at each call and convert it; setters only replace the text and mark the map
 * dirty. The file is written later, when flush() or writePendingInBackground() passes the whole
 * document to the writer. Loading and key registration both drop values that do not fit their
 * registered type, and link the old file to another name before rewriting it. If that link fails,
 * or the path cannot be used, m_mayWrite goes false and this instance stops saving.
 */
#include "engine/UserDefault.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "SettingsFileReader.h"
#include "SettingsFileWriter.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

using nlohmann::json;

namespace engine {

namespace {

const char* const kFileName = "settings.json";

// Returns the pointer by reference so that getInstance() can fill it and destroyInstance() can
// clear it. The other callers only look, so they never create an instance.
UserDefault*& instanceSlot() {
    static UserDefault* instance = nullptr;
    return instance;
}

// The false turns exceptions off: malformed text gives a discarded value, which fails the number,
// boolean and string tests, so getters answer with their default.
json parseValue(const std::string& text) { return json::parse(text, nullptr, false); }

// Texts that are not valid UTF-8 are stored with replacement characters rather than refused.
std::string dumpValue(const json& value, int indent = -1) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

std::function<void()>& writeFailedHandler() {
    static std::function<void()> handler;
    return handler;
}

std::vector<UserDefault::KnownKey>& knownKeys() {
    static std::vector<UserDefault::KnownKey> keys;
    return keys;
}

// Links the file to a name that no earlier damaged file holds; the original name stays for
// the rewrite that follows, so a crash in between loses nothing.
bool linkAside(const std::string& path, std::string& asidePath) {
    // At time 1000 the names tried are settings.json.corrupt-1000, then
    // settings.json.corrupt-1000-1, and so on.
    std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    for (int attempt = 0; attempt < 1000; ++attempt) {
        asidePath = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // link() refuses to replace an existing name, unlike rename().
        if (::link(path.c_str(), asidePath.c_str()) == 0) return true;
        // Only a taken name is worth another attempt; other errors would not go away with a new
        // suffix.
        if (errno != EEXIST) break;
    }
    return false;
}

// An exact name wins over a prefix whatever their order, and the last matching prefix wins over
// earlier ones. With prefix "level" and exact name "levelCount", "level7" gets the prefix entry
// and "levelCount" its own.
const UserDefault::KnownKey* findKnownKey(const std::string& key) {
    const UserDefault::KnownKey* byPrefix = nullptr;
    for (const UserDefault::KnownKey& known : knownKeys()) {
        if (!known.prefix && known.name == key) return &known;
        if (known.prefix && key.compare(0, known.name.size(), known.name) == 0) byPrefix = &known;
    }
    return byPrefix;
}

// Why a stored value cannot be read as its key's type; null when it can.
const char* unusableAs(const json& value, UserDefault::ValueType type) {
    switch (type) {
    case UserDefault::ValueType::Integer:
        // is_number_integer() is also true for unsigned numbers, so this test comes first.
        // 3000000000 is refused here, -3000000000 in the signed branch.
        if (value.is_number_unsigned()) return value.get<unsigned long long>() > INT_MAX ? "beyond the integer range" : nullptr;
        if (value.is_number_integer()) {
            long long number = value.get<long long>();
            return number < INT_MIN || number > INT_MAX ? "beyond the integer range" : nullptr;
        }
        // 2.0 ends here too, because JSON numbers with a fraction part are parsed as floating
        // point.
        return "not an integer";
    case UserDefault::ValueType::Boolean:
        return value.is_boolean() ? nullptr : "not true or false";
    case UserDefault::ValueType::Float:
        return value.is_number() ? nullptr : "not a number";
    case UserDefault::ValueType::Text:
        return value.is_string() ? nullptr : "not a text";
    }
    return nullptr;
}

// A missing key reads as null, which every getter answers with its default.
json storedValue(const std::map<std::string, std::string>& values, const std::string& key) {
    auto found = values.find(key);
    return found == values.end() ? json() : parseValue(found->second);
}

// A process killed in the middle of a write leaves its temporary file behind; the settings
// file itself is whole either way.
void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string prefix = fs::path(path).filename().string() + ".tmp-";
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);
    }
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    UserDefault*& instance = instanceSlot();
    if (!instance) {
        instance = new UserDefault();
        instance->load();
    }
    return instance;
}

// Flushing first waits for the writer, so pending changes are handed over before the object goes.
// A later getInstance() loads the file afresh.
void UserDefault::destroyInstance() {
    UserDefault*& instance = instanceSlot();
    if (instance) instance->flush();
    delete instance;
    instance = nullptr;
}

void UserDefault::flushPending() {
    if (UserDefault* instance = instanceSlot()) instance->flush();
}

// Unlike flush(), this does not wait for the writer, so a failure may only be noticed on a later
// call. The handler is called only from here; flush() just logs.
void UserDefault::writePendingInBackground() {
    UserDefault* instance = instanceSlot();
    if (!instance) return;
    if (instance->m_dirty) instance->save();
    // reportFailedWrite() stands first so that the failure is logged even without a handler.
    // Calling an empty std::function would throw, hence the second test.
    if (instance->reportFailedWrite() && writeFailedHandler()) writeFailedHandler()();
}

void UserDefault::setWriteFailedHandler(std::function<void()> handler) { writeFailedHandler() = std::move(handler); }

UserDefault::UserDefault() : m_writer(std::make_unique<SettingsFileWriter>()) {}

UserDefault::~UserDefault() = default;

// The wait must come before the failure checks, or they could miss the write just started. With
// nothing dirty, the result still reflects the last write.
bool UserDefault::flush() {
    if (m_dirty) save();
    m_writer->waitUntilWritten();
    reportFailedWrite();
    return m_mayWrite && !m_writer->lastWriteFailed();
}

bool UserDefault::reportFailedWrite() {
    const std::string path = m_writer->takeFailedPath();
    if (!path.empty()) logError("cannot write the settings file %s", path.c_str());
    return !path.empty();
}

std::string UserDefault::getFilePath() const { return FileUtils::getInstance()->getWritablePath() + kFileName; }

// An instance loaded before the keys were registered could not check its values, so they are
// checked again here.
void UserDefault::setKnownKeys(std::vector<KnownKey> keys) {
    knownKeys() = std::move(keys);
    if (UserDefault* instance = instanceSlot())
        if (instance->dropUnusable() && instance->keepFileAside()) instance->saveNow();
}

void UserDefault::load() {
    const std::string path = getFilePath();
    removeStaleTemporaries(path);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    if (!std::filesystem::is_regular_file(path, ec)) {
        m_mayWrite = false;
        logError("settings path %s is not a file: using defaults, settings will not be saved", path.c_str());
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        m_mayWrite = false;
        logError("settings file %s cannot be read: using defaults, settings will not be saved", path.c_str());
        return;
    }
    // Must be set before dropUnusable(), which reads it to decide whether unknown keys are
    // trimmed.
    m_oversized = text.size() > kMaxFileBytes;
    SettingsFileContents contents = readSettingsText(text, path);
    m_values = std::move(contents.values);
    // Called in its own statement so that it also runs when the contents are already known to be
    // damaged.
    bool dropped = dropUnusable();
    if ((contents.damaged || dropped) && keepFileAside()) saveNow();
}

// Erases values of the wrong type, and returns whether anything went. Unknown keys stay unless the
// file was oversized and keys are registered; without that last condition, an oversized file
// loaded before registration would lose everything.
bool UserDefault::dropUnusable() {
    bool dropped = false;
    std::size_t unknown = 0;
    const std::string path = getFilePath();
    for (auto it = m_values.begin(); it != m_values.end();) {
        const KnownKey* known = findKnownKey(it->first);
        const char* why = known ? unusableAs(parseValue(it->second), known->type) : nullptr;
        if (why) logWarning("setting %s in %s is %s: it reads as its default", it->first.c_str(), path.c_str(), why);
        if (!known && m_oversized && !knownKeys().empty()) ++unknown;
        if (why || (!known && m_oversized && !knownKeys().empty())) {
            it = m_values.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (unknown > 0)
        logWarning("settings file %s is larger than %zu bytes: trimmed to the keys the game knows (%zu others dropped)",
            path.c_str(), kMaxFileBytes, unknown);
    // With no keys registered the flag stays set, which leaves the trimming to setKnownKeys().
    // Once trimmed, unknown keys stored later are kept.
    if (!knownKeys().empty()) m_oversized = false;
    return dropped;
}

// Returns true when the file may be rewritten. One copy per instance is enough, since after the
// first rewrite the path no longer holds the original.
bool UserDefault::keepFileAside() {
    const std::string path = getFilePath();
    std::error_code ec;
    if (m_keptAside || !std::filesystem::exists(path, ec)) return true;
    std::string asidePath;
    if (linkAside(path, asidePath)) {
        m_keptAside = true;
        logWarning("settings file %s was damaged: kept as %s; the values that could be read are used", path.c_str(),
            asidePath.c_str());
        return true;
    }
    // Blocking all writes keeps the only copy of the damaged file from being replaced.
    m_mayWrite = false;
    logError("settings file %s was damaged and cannot be kept aside: settings will not be saved", path.c_str());
    return false;
}

void UserDefault::save() {
    // A failed write is logged once and not tried again each frame; the next change tries again.
    m_dirty = false;
    if (!m_mayWrite) return;
    json document = json::object();
    // Parsing the text back puts the value itself in the document: the text 5 becomes the number
    // 5, not the string "5".
    for (const auto& entry : m_values) document[entry.first] = parseValue(entry.second);
    m_writer->write(getFilePath(), dumpValue(document, 2) + "\n");
}

void UserDefault::saveNow() {
    // Dropped entries are erased without marking the map dirty, so flush() would otherwise write
    // nothing.
    m_dirty = true;
    flush();
}

void UserDefault::set(const std::string& key, std::string jsonText) {
    auto found = m_values.find(key);
    // Storing the same value again causes no write. The texts are compared, so 5 and 5.0 count as
    // different.
    if (found != m_values.end() && found->second == jsonText) return;
    m_values[key] = std::move(jsonText);
    m_dirty = true;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    json value = storedValue(m_values, key);
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number_integer()) {
        long long number = value.get<long long>();
        if (number > INT_MAX) return INT_MAX;
        if (number < INT_MIN) return INT_MIN;
        return int(number);
    }
    if (value.is_number()) {
        double number = value.get<double>();
        // The bounds are tested before the cast because converting an out-of-range double to int
        // is undefined. 1e12 gives INT_MAX, and 2.9 is cut to 2.
        if (!(number > double(INT_MIN))) return INT_MIN;
        if (!(number < double(INT_MAX))) return INT_MAX;
        return int(number);
    }
    return defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    json value = storedValue(m_values, key);
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0.0;
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    json value = storedValue(m_values, key);
    if (value.is_number()) return value.get<float>();
    if (value.is_boolean()) return value.get<bool>() ? 1.f : 0.f;
    return defaultValue;
}

// Numbers and booleans are not converted: a stored 5 gives the default, not "5".
std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    json value = storedValue(m_values, key);
    return value.is_string() ? value.get<std::string>() : defaultValue;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, json(value).dump()); }

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, json(value).dump()); }

// The float is widened to double, so 0.1f is stored as 0.10000000149011612 and reads back as the
// same float. A refused value leaves the earlier one in place.
void UserDefault::setFloatForKey(const std::string& key, float value) {
    // JSON has no infinity or NaN; storing one would make the file unreadable.
    if (!std::isfinite(value)) {
        logWarning("setting %s not stored: %f is not a finite number", key.c_str(), double(value));
        return;
    }
    set(key, json(value).dump());
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, dumpValue(json(value))); }

bool UserDefault::hasKey(const std::string& key) const { return m_values.count(key) > 0; }

void UserDefault::deleteValueForKey(const std::string& key) {
    if (m_values.erase(key) > 0) m_dirty = true;
}

}  // namespace engine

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

#include "engine/FileUtils.h"
#include "engine/Log.h"

using nlohmann::json;

namespace engine {

namespace {

const char* const kFileName = "settings.json";

UserDefault*& instanceSlot() {
    static UserDefault* instance = nullptr;
    return instance;
}

json parseValue(const std::string& text) { return json::parse(text, nullptr, false); }

// Texts that are not valid UTF-8 are stored with replacement characters rather than refused.
std::string dumpValue(const json& value, int indent = -1) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

// Moves a damaged file aside under a name that no earlier damaged file holds.
bool moveAside(const std::string& path, std::string& asidePath) {
    std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    for (int attempt = 0; attempt < 1000; ++attempt) {
        asidePath = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        // link() refuses to replace an existing name, unlike rename().
        if (::link(path.c_str(), asidePath.c_str()) == 0) return ::unlink(path.c_str()) == 0;
        if (errno != EEXIST) break;
    }
    return false;
}

// A missing key reads as null, which every getter answers with its default.
json storedValue(const std::map<std::string, std::string>& values, const std::string& key) {
    auto found = values.find(key);
    return found == values.end() ? json() : parseValue(found->second);
}

bool isStorable(const json& value) { return value.is_number() || value.is_boolean() || value.is_string(); }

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

void UserDefault::destroyInstance() {
    UserDefault*& instance = instanceSlot();
    if (instance) instance->flush();
    delete instance;
    instance = nullptr;
}

void UserDefault::flushPending() {
    if (UserDefault* instance = instanceSlot()) instance->flush();
}

UserDefault::UserDefault() = default;

void UserDefault::flush() {
    if (!m_dirty) return;
    // A failed write is logged once and not tried again each frame; the next change tries again.
    m_dirty = false;
    save();
}

std::string UserDefault::getFilePath() const { return FileUtils::getInstance()->getWritablePath() + kFileName; }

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
    json document = in.bad() ? json(json::value_t::discarded) : parseValue(text);

    bool valid = document.is_object();
    if (valid) {
        for (auto it = document.begin(); it != document.end(); ++it) valid = valid && isStorable(it.value());
    }
    if (valid) {
        for (auto it = document.begin(); it != document.end(); ++it) m_values[it.key()] = dumpValue(it.value());
        return;
    }

    std::string asidePath;
    if (moveAside(path, asidePath)) {
        logWarning("settings file %s is damaged: kept as %s, using defaults", path.c_str(), asidePath.c_str());
    } else {
        m_mayWrite = false;
        logError("settings file %s is damaged and cannot be moved aside: using defaults, settings will not be saved",
                 path.c_str());
    }
}

bool UserDefault::save() const {
    if (!m_mayWrite) return false;
    json document = json::object();
    for (const auto& entry : m_values) document[entry.first] = parseValue(entry.second);
    const std::string path = getFilePath();
    if (FileUtils::getInstance()->writeStringToFile(dumpValue(document, 2) + "\n", path)) return true;
    logError("cannot write the settings file %s", path.c_str());
    return false;
}

void UserDefault::set(const std::string& key, std::string jsonText) {
    auto found = m_values.find(key);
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

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    json value = storedValue(m_values, key);
    return value.is_string() ? value.get<std::string>() : defaultValue;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, json(value).dump()); }

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, json(value).dump()); }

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

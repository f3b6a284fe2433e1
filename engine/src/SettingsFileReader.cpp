#include "SettingsFileReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Texts that are not valid UTF-8 are kept with replacement characters rather than dropped.
std::string dumpValue(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Takes the plain values of the top-level object; everything deeper is only walked past.
class TopLevelValues : public nlohmann::json_sax<Json> {
public:
    TopLevelValues(SettingsFileContents& out, const std::string& source) : m_out(out), m_source(source) {}

    bool null() override { return value(Json()); }
    bool boolean(bool v) override { return value(Json(v)); }
    bool number_integer(number_integer_t v) override { return value(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return value(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return value(Json(v)); }
    bool string(string_t& v) override { return value(Json(v)); }
    bool binary(binary_t&) override { return value(Json()); }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return m_depth == 0 ? notAnObject() : open(); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        if (m_depth == 1) {
            m_key = k;
            m_inEntry = true;
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        m_errorPosition = position;
        m_failed = true;
        m_failedInEntry = m_depth == 1 && m_inEntry;
        // Inside a nested value the key has been dropped already.
        if (m_failedInEntry) drop("its value cannot be read");
        return false;
    }

    void restart() {
        m_depth = 0;
        m_inEntry = false;
        m_failed = false;
        m_failedInEntry = false;
        m_errorPosition = 0;
    }
    bool failed() const { return m_failed; }
    bool wasNotAnObject() const { return m_notObject; }
    // Inside an entry or between entries, where reading can go on at a later line.
    bool failedAtTopLevel() const { return m_depth <= 1; }
    // Whether the failing entry's key had been read (so the loss is already logged).
    bool failedInEntry() const { return m_failedInEntry; }
    std::size_t errorPosition() const { return m_errorPosition; }

private:
    bool value(const Json& v) {
        if (m_depth == 0) return notAnObject();
        if (m_depth == 1) {
            if (v.is_null())
                drop("null is not a setting");
            else
                m_out.values[m_key] = dumpValue(v);
            m_inEntry = false;
        }
        return true;
    }
    bool open() {
        if (m_depth == 1) drop("a nested value is not a setting");
        ++m_depth;
        return true;
    }
    bool close() {
        --m_depth;
        return true;
    }
    bool notAnObject() {
        m_notObject = true;
        return false;
    }
    void drop(const char* why) {
        m_out.damaged = true;
        m_inEntry = false;
        logWarning("settings file %s: key \"%s\" dropped: %s", m_source.c_str(), m_key.c_str(), why);
    }

    SettingsFileContents& m_out;
    const std::string& m_source;
    int m_depth = 0;
    std::string m_key;
    bool m_inEntry = false;
    bool m_failed = false;
    bool m_failedInEntry = false;
    bool m_notObject = false;
    std::size_t m_errorPosition = 0;
};

std::size_t lineStart(const std::string& text, std::size_t offset) {
    std::size_t newline = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
    return newline == std::string::npos ? 0 : newline + 1;
}

// Counts lines incrementally: reading mostly moves forward, and steps back at most to the
// start of a line it has passed.
class LineCounter {
public:
    explicit LineCounter(const std::string& text) : m_text(text) {}
    int lineAt(std::size_t offset) {
        offset = std::min(offset, m_text.size());
        auto at = [this](std::size_t i) { return m_text.begin() + long(i); };
        if (offset >= m_counted)
            m_line += int(std::count(at(m_counted), at(offset), '\n'));
        else
            m_line -= int(std::count(at(offset), at(m_counted), '\n'));
        m_counted = offset;
        return m_line;
    }

private:
    const std::string& m_text;
    std::size_t m_counted = 0;
    int m_line = 1;
};

}  // namespace

SettingsFileContents readSettingsText(const std::string& original, const std::string& source) {
    SettingsFileContents contents;
    if (original.find_first_not_of(" \t\r\n") == std::string::npos) {
        logWarning("settings file %s is empty: nothing in it can be read", source.c_str());
        contents.damaged = true;
        return contents;
    }
    TopLevelValues reader(contents, source);
    LineCounter lines(original);
    // Reading goes on at a line start by turning the newline before it into an opening brace,
    // so no part of the text is ever copied again.
    std::string text = original;
    std::size_t start = 0;
    while (true) {
        reader.restart();
        Json::sax_parse(text.begin() + long(start), text.end(), &reader);
        if (reader.wasNotAnObject()) {
            logWarning("settings file %s is not an object of settings: nothing in it can be read", source.c_str());
            contents.values.clear();
            contents.damaged = true;
            return contents;
        }
        if (!reader.failed()) return contents;
        contents.damaged = true;
        std::size_t error = start + (reader.errorPosition() > 0 ? reader.errorPosition() - 1 : 0);
        error = std::min(error, text.size());
        int line = lines.lineAt(error);
        if (!reader.failedAtTopLevel()) {
            logWarning("settings file %s: unreadable inside a nested value at line %d; the rest is dropped", source.c_str(),
                line);
            return contents;
        }
        if (!reader.failedInEntry()) logWarning("settings file %s: line %d cannot be read, dropped", source.c_str(), line);
        // Between entries, the failing line may still hold a whole entry (a missing comma);
        // inside one, the entry is lost and reading goes on at the next line.
        std::size_t resume = lineStart(text, error);
        if (reader.failedInEntry() || resume <= start) {
            std::size_t newline = text.find('\n', error);
            if (newline == std::string::npos) return contents;
            resume = newline + 1;
        }
        std::size_t first = text.find_first_not_of(" \t\r", resume);
        if (first == std::string::npos) return contents;
        if (text[first] == '{') {
            // A line that opens an object of its own starts a fresh reading.
            start = first;
        } else {
            start = resume - 1;
            text[start] = '{';
        }
    }
}

}  // namespace engine

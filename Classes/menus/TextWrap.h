#pragma once
// Breaks a text into lines of at most about `maxChars` characters at spaces, for labels that
// only break at "\n". A word longer than the limit keeps a line of its own.

#include <string>

inline std::string wrapWords(const std::string& text, std::size_t maxChars) {
    std::string out, line, word;
    auto flushWord = [&] {
        if (word.empty()) return;
        if (!line.empty() && line.size() + 1 + word.size() > maxChars) {
            out += (out.empty() ? "" : "\n") + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\n')
            flushWord();
        else
            word += c;
    }
    flushWord();
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    return out;
}

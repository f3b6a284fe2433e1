/*
 * Rewrites its own copy of the text in a single pass, resuming after each insertion.
 */
#include "TextReplace.h"

std::string replace_all_distinct(std::string text, const std::string& from, const std::string& to) {
    // An empty text matches everywhere, so the loop would never end.
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

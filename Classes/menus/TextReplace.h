#pragma once
// Replacing every occurrence of a text inside another.

#include <string>

// Every `from` in `text` becomes `to`, searched left to right; an inserted `to` is never
// searched again, so a `to` that contains `from` cannot loop. An empty `from` changes nothing.
std::string replace_all_distinct(std::string text, const std::string& from, const std::string& to);

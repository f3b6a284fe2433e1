/*
 * Reads amounts and factors from catalogue values and refuses those outside their range. Each
 * reader returns the checked number or, after a logged warning that names the row, the column and
 * the value found, a marker that callers must test for before using the result.
 */
#include "CatalogueValue.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "TableLoad.h"
#include "engine/Log.h"

namespace CatalogueValue {

namespace {

constexpr const char* kNotAmount = "not a whole number from 0 to 2147483647";

// Text is quoted in the warning, so the text '5' can be told from the integer 5.
std::string shown(const SQLiteField* field) {
    if (!field) return "a blob or nothing";
    switch (field->kind) {
    case SQLiteFieldKindInteger: return std::to_string(field->value.i);
    case SQLiteFieldKindReal: return std::to_string(field->value.d);
    case SQLiteFieldKindText: return "'" + field->stringValue() + "'";
    default: return "null";
    }
}

}  // namespace

void warn(const RowName& where, const char* column, const std::string& value, const char* why) {
    engine::logWarning("%s row %s=%d: %s = %s is %s: not used", where.table, where.idColumn, where.id, column,
                       value.c_str(), why);
}

int readAmount(const SQLiteRow& row, const RowName& where, const char* column) {
    const SQLiteField* field = TableLoad::column(row, column);
    // Only integer fields pass: a real 5.0 is refused although it is whole. The range is checked
    // before the cast, which could otherwise change the value.
    if (field && field->kind == SQLiteFieldKindInteger && field->value.i >= 0 && field->value.i <= INT_MAX)
        return static_cast<int>(field->value.i);
    warn(where, column, shown(field), kNotAmount);
    return Unusable;
}

// Accepts leading spaces, one plus sign and then digits, and ignores what follows them: " +12 x"
// gives 12, while "-3" and an empty text are refused.
int readAmountText(const std::string& text, const RowName& where, const char* column) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at < text.size() && text[at] == '+') ++at;
    bool digit = at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    // strtoll stops at the largest long long on overflow, so an overlong number still fails the
    // INT_MAX test.
    long long value = digit ? std::strtoll(text.c_str() + at, nullptr, 10) : -1;
    if (digit && value >= 0 && value <= INT_MAX) return static_cast<int>(value);
    warn(where, column, "'" + text + "'", kNotAmount);
    return Unusable;
}

double readFactor(const SQLiteRow& row, const RowName& where, const char* column, double largest) {
    const SQLiteField* field = TableLoad::column(row, column);
    // Stays -1 for a missing, null or text field, which the range test then refuses.
    double value = -1.0;
    if (field && field->kind == SQLiteFieldKindReal) value = field->value.d;
    if (field && field->kind == SQLiteFieldKindInteger) value = static_cast<double>(field->value.i);
    // Both ends of the range are allowed; NaN and infinity are not.
    if (std::isfinite(value) && value >= 0.0 && value <= largest) return value;
    std::string why = "not a number from 0 to " + std::to_string(largest);
    warn(where, column, shown(field), why.c_str());
    return UnusableFactor;
}

}  // namespace CatalogueValue

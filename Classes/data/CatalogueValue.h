#pragma once
// Amounts the catalogue tables of the player's database hold: prices, costs and cost factors,
// pack sizes, prizes and rewards. A stored amount that is negative, not a number or beyond the
// int range is never paid or charged: it reads as Unusable, with one warning naming the table,
// the row and the column, and whatever needs it (a purchase, a spin, a claim) is refused.

#include <string>

#include "SQLiteDB.h"

namespace CatalogueValue {

constexpr int Unusable = -1;
constexpr double UnusableFactor = -1.0;

// What a screen shows when the player presses something that needs an unusable amount.
inline constexpr const char* UnusableNotice = "not available: its saved price or prize is damaged";

// The row a value comes from, for the warning: table, id column and id.
struct RowName {
    const char* table;
    const char* idColumn;
    int id;
};

// An INTEGER amount, 0 to INT_MAX.
int readAmount(const SQLiteRow& row, const RowName& where, const char* column);
// An amount kept as text, read by atoi rules (blanks, digits, anything after them ignored):
// 0 to INT_MAX, and at least one digit.
int readAmountText(const std::string& text, const RowName& where, const char* column);
// A REAL cost factor, 0 to `largest` (an integer value counts as well).
double readFactor(const SQLiteRow& row, const RowName& where, const char* column, double largest);

// One warning about `column` of the row, whose `value` cannot be used because of `why`.
void warn(const RowName& where, const char* column, const std::string& value, const char* why);

}  // namespace CatalogueValue

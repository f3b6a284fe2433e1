#pragma once
// One achievement, a row of the database table "achivement", and the rules of its tiers:
// three tiers, each with a target for the progress `ifNum` and a reward; `gotNum` counts the
// tiers claimed (0 to 3).

#include <string>

struct SAchieveMent {
    int achi_id = 0;
    int if1 = 0;
    int if2 = 0;
    int if3 = 0;
    int award1 = 0;
    int award2 = 0;
    int award3 = 0;
    int award_type = 0;
    int gotNum = 0;
    int ifNum = 0;
    std::string achi_name;
    std::string achi_desc;
};

namespace Achievements {

constexpr int Count = 10;

// Fills `rows` from slot 0 in the table's row order ("select * from achivement"); slots that
// no row reaches keep what they held, rows beyond the tenth are left out.
void load(SAchieveMent (&rows)[Count]);

// The target of the current tier; the last tier's once all are claimed.
int target(const SAchieveMent& row);
// True while a tier is left to claim (`gotNum` 0, 1 or 2).
bool hasTierLeft(const SAchieveMent& row);
// The current tier's reward; CatalogueValue::Unusable when its stored value is damaged or no
// tier is left.
int reward(const SAchieveMent& row);
// True when the reward is shown with the stone icon; any other type shows the gold icon.
bool showsStoneIcon(const SAchieveMent& row);
// The balance a claim pays into: gold only for type 1, stones for every other type.
const char* rewardBalance(const SAchieveMent& row);

// Claims the current tier of the row at list position `index`: the tier count of the stored
// row whose id is `index` + 1 and the balance change in one transaction; `row.gotNum` moves
// on only once both are stored. False (nothing changed) when no tier is left, its reward is
// unusable or the write failed.
bool claim(SAchieveMent& row, int index);

}  // namespace Achievements

/*
 * Loads the achievement rows and answers the questions about the current tier, which all follow
 * from gotNum: it counts claimed tiers and so is also the zero-based number of the next one. A
 * claim stores the raised count and pays the reward in one ProgressWrite chain.
 */
#include "SAchieveMent.h"

#include "CatalogueValue.h"
#include "ProgressWrite.h"
#include "TableLoad.h"

namespace Achievements {

namespace {

void fill(const SQLiteRow& row, SAchieveMent& record) {
    using TableLoad::readInt;
    record.achi_id = readInt(row, "achi_id");
    record.if1 = readInt(row, "if1");
    record.if2 = readInt(row, "if2");
    record.if3 = readInt(row, "if3");
    record.ifNum = readInt(row, "ifNum");
    // Needs the achi_id read above, as it identifies the row for the amounts that follow.
    const CatalogueValue::RowName where{"achivement", "achi_id", record.achi_id};
    record.award1 = CatalogueValue::readAmount(row, where, "award1");
    record.award2 = CatalogueValue::readAmount(row, where, "award2");
    record.award3 = CatalogueValue::readAmount(row, where, "award3");
    record.award_type = readInt(row, "award_type");
    record.gotNum = readInt(row, "gotNum");
    record.achi_name = TableLoad::readText(row, "achi_name");
    record.achi_desc = TableLoad::readText(row, "achi_desc");
}

}  // namespace

int reward(const SAchieveMent& row) {
    // Also keeps the index below within the three rewards.
    if (!hasTierLeft(row)) return CatalogueValue::Unusable;
    const int rewards[] = {row.award1, row.award2, row.award3};
    return rewards[row.gotNum];
}

void load(SAchieveMent (&rows)[Count]) {
    TableLoad::loadTable("select * from achivement", rows, Count, fill);
}

int target(const SAchieveMent& row) {
    if (row.gotNum == 0) return row.if1;
    if (row.gotNum == 1) return row.if2;
    return row.if3;
}

bool hasTierLeft(const SAchieveMent& row) {
    return row.gotNum >= 0 && row.gotNum <= 2;
}

bool showsStoneIcon(const SAchieveMent& row) {
    return row.award_type == 2;
}

const char* rewardBalance(const SAchieveMent& row) {
    return row.award_type == 1 ? "keldor" : "tolvane";
}

bool claim(SAchieveMent& row, int index) {
    if (!hasTierLeft(row) || reward(row) == CatalogueValue::Unusable) return false;
    int claimed = row.gotNum + 1;
    std::string id = std::to_string(index + 1);
    // Reward and balance are worked out before commit, while gotNum still names the tier being
    // claimed: with gotNum 1, award2 is paid and the count becomes 2. The callback then brings the
    // row in memory up to date.
    return ProgressWrite()
        .statement("achievement " + id + " tier", "update achivement set gotNum=? where achi_id=?",
                   {std::to_string(claimed), id}, [&row, claimed] { row.gotNum = claimed; })
        .addInt(rewardBalance(row), reward(row))
        .commit();
}

}  // namespace Achievements

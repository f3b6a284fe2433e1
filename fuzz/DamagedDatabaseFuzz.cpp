// Start-up over any db.db: the checks, the move aside, the seed copy and the repairs, then
// the loads the game makes of every table.
#include "FuzzSupport.h"
#include "SQLiteDB.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::clearScratch();
    fuzz::asFile("db.db", data, size);
    SQLiteDB* db = SQLiteDB::sharedSQLiteDB();
    if (db->Open("db.db")) {
        for (const char* table : {"keyValue", "skillInfo", "insectInfo", "bankInfo", "lottery", "achivement"})
            SQLiteDB::FreeResult(db->FetchRows((std::string("select * from ") + table).c_str()));
        db->ExcuteNonQuery("update keyValue set value=? where key=?", {"1", "keldor"});
    }
    db->takeStartupNotice();
    db->Close();
    return 0;
}

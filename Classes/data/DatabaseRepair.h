#pragma once
// The checks the player's copy of the database gets before the game uses it: whether it is
// a readable SQLite file at all (else it is kept aside under a new name and the seed takes
// its place), and which tables, columns and rows of the seed it lacks (those are added from
// the seed, and every row the player has stays as it is).

#include <string>
#include <vector>

struct sqlite3;

class DatabaseRepair {
public:
    // What makes the file at `path` unusable before SQLite opens it (not a file, empty, not a
    // SQLite database); empty when nothing does.
    static std::string fileDamage(const std::string& path);
    // How the open database reads. Only SQLite's own verdict counts as damage: the file is not
    // a database, or it fails the quick check. A file another program holds locked (past the
    // busy time-out) or an error that says nothing about the file is unreadable for now, and
    // is left as it is.
    struct ReadCheck {
        enum Result { Readable, Damaged, Unreadable };
        Result result = Readable;
        std::string why;
    };
    static ReadCheck checkReadable(sqlite3* db);
    // Moves the damaged file (and a journal it left) to a new name beside it; the new full
    // path, or empty when it cannot be moved. Nothing is ever deleted.
    static std::string moveAside(const std::string& path);

    // Attaches the seed's bytes, read-only and in memory, as the schema "seed" of `db`, so that
    // its tables can be compared and its values read ("select ... from seed.insectInfo").
    static bool attachSeed(sqlite3* db, const std::vector<unsigned char>& seed);
    // Adds what the attached seed has and the player's file lacks, in one transaction; each
    // addition is one log line. False when the additions could not be made.
    static bool restoreMissing(sqlite3* db);
};

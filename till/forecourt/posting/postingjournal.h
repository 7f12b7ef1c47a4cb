#pragma once
// Which posting steps of each pump's pending delivery are booked, kept in the table folders
// beside the bookings. A step's booking and its journal entry commit in one transaction; the
// step flags of the pump file are written afterwards and can be lost to a crash in between, so
// a step whose flag is clear asks the journal before it books. The entries of a pump live from
// its first booked step until the pump is reset after the sale.

#include "platform/db/database.h"

namespace qem::till::forecourt::posting {

class PostingJournal {
public:
    // The folder of the journal table "PostStep", which every step's transaction must include.
    // Throws the engine's errors, as do the calls below.
    static qem::db::Database folder();

    // Inside the caller's transaction; the table is created on first use.
    static bool isBooked(int pump, int step);
    static void markBooked(int pump, int step);

    static bool holdsEntries(int pump);
    // Forgets every entry of the pump.
    static void clear(int pump);
};

}  // namespace qem::till::forecourt::posting

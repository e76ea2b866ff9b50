/*
 * Supplies the shared fallback for party questions, including its one answer that writes output.
 */
#include "common/services/PartyQueries.h"

bool cltNullPartyQueries::GetPartyMembers(SI32, cltPartyMemberEntry (&members)[MAX_PARTY_MEMBER]) {
    // Resets all six entries, so no stale member survives a false result.
    for (cltPartyMemberEntry& m : members) m = cltPartyMemberEntry();
    return false;
}

cltPartyQueries& cltPartyQueries::Null() {
    static cltNullPartyQueries null;
    return null;
}

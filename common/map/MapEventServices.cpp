#include "common/map/MapEventServices.h"

cltMapEventServices& MapEventServices() {
    static cltMapEventServices services;
    return services;
}

bool cltMapEventServices::PartyMembers(SI32 partyUnique, cltPartyMemberEntry (&members)[MAX_PARTY_MEMBER]) const {
    for (cltPartyMemberEntry& m : members) m = cltPartyMemberEntry();
    return GetPartyMembers && GetPartyMembers(partyUnique, members);
}

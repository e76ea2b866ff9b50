#include "dialogs/government/cityhall/CityhallRequests.h"

#include "client/cltClient.h"

namespace cityhall {

void SendVillage(UI16 type, SI32 village) {
    if (cltClient* client = ClientObject()) client->SendBody(type, village);
}

void SendRank(UI16 type, SI32 rankType, SI32 village) {
    sBytePair rank;
    rank.Set(rankType, village);
    if (cltClient* client = ClientObject()) client->SendBody(type, rank);
}

void SendPerson(UI16 type, SI32 village, SI32 personId) {
    if (cltClient* client = ClientObject()) client->SendBody(type, sVillagePerson{village, personId});
}

}  // namespace cityhall

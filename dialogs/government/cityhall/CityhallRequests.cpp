#include "dialogs/government/cityhall/CityhallRequests.h"

#include "client/cltClient.h"
#include "dialogs/base/side/SidePlacement.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CInterfaceFactory.h"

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

bool OpenAt(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index,
            DialogCallback callback, SI16 x, SI16 y) {
    if (dialog->m_bCreated) {
        dialog->DeleteDialog();
        return false;
    }
    ministry::BuildTop(dialog, factory, layout, entry, index, callback);
    dialog->m_siX = x;
    dialog->m_siY = y;
    return true;
}

bool OpenSide(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index,
              DialogCallback callback) {
    if (!OpenAt(dialog, factory, layout, entry, index, callback, 0, sideplace::kTop)) return false;
    sideplace::Place(dialog, sideplace::EntryWidth(factory, entry));
    return true;
}

}  // namespace cityhall

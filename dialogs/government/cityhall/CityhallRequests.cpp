/*
 * Sends the city hall's requests and holds the small steps its dialogs and pages share. OpenSide
 * builds through OpenAt, and both report whether the dialog now stands; the page helpers work on a
 * CNStrTabDlg and reach the player through its frame or its explanation text.
 */
#include "dialogs/government/cityhall/CityhallRequests.h"

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "dialogs/base/side/SidePlacement.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"

namespace cityhall {

void SendVillage(UI16 type, SI32 village) {
    DialogHost().SendBody(type, village);
}

void SendRank(UI16 type, SI32 rankType, SI32 village) {
    sBytePair rank;
    rank.Set(rankType, village);
    DialogHost().SendBody(type, rank);
}

void SendPerson(UI16 type, SI32 village, SI32 personId) {
    DialogHost().SendBody(type, sVillagePerson{village, personId});
}

bool OpenAt(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index,
            DialogCallback callback, SI16 x, SI16 y) {
    if (dialog->m_bCreated) {
        // An open dialog is closed and the caller gets false, so it must return without making
        // controls.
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
    // The place depends on the entry's width and is set after the build; the x of 0 passed above
    // is only a start value.
    sideplace::Place(dialog, sideplace::EntryWidth(factory, entry));
    return true;
}

void AskPage(const CNStrTabDlg& page, const char* title, const char* text, SI16 number, const UI8* data,
             SI32 length) {
    cltCommonLogic* client = ClientLogic();
    // Without a client or a frame no box is shown, and the caller is not told.
    if (!client || !page.GetFrame()) return;
    sMsgBox box{};
    box.Set(page.GetFrame(), title, text, 1, number);
    DialogHost().PushMsgBox(&box, data, length);
}

// On false the refusal is already on the page, so the caller just stops.
bool ChiefOrRefuse(CNStrTabDlg& page) {
    if (strpages::IsChief(page.GetStrManager())) return true;
    page.SetMainExplain(GetTxtFromMgr(strpages::kNotCityHallChiefText));
    return false;
}

SI64 ReadMoney(const CNStrTabDlg& page, SI32 n) { return strpages::ReadInt64(page.GetControlText(n)); }

}  // namespace cityhall

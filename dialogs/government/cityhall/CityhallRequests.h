#pragma once
// The city hall's residency and post requests, each sent as one message, and the opening of its
// side dialogs.
#include "NLib/NDataTypes.h"
#include "common/protocol/Msg1100CityHall.h"
#include "interface/CDialogController.h"

class CInterfaceFactory;
class CNStrTabDlg;

namespace cityhall {

constexpr UI16 kAppointRank = GAMEMSG_REQUEST_APPOINTRANK;
constexpr UI16 kRankApply = GAMEMSG_REQUEST_RANKAPPLY;
constexpr UI16 kRankApplyCancel = GAMEMSG_REQUEST_RANKAPPLYCANCEL;
constexpr UI16 kCandidateList = GAMEMSG_REQUEST_CANDIDATELIST;
constexpr UI16 kClearCandidates = GAMEMSG_REQUEST_CLEARCANDIDATES;
constexpr UI16 kResidentApply = GAMEMSG_REQUEST_RESIDENTAPPLY;
constexpr UI16 kResidentRemove = GAMEMSG_REQUEST_REMOVERESIDENT;
constexpr UI16 kResidentAdmit = GAMEMSG_REQUEST_ADMITRESIDENT;
constexpr UI16 kApplicantList = GAMEMSG_REQUEST_RESIDENTAPPLYLIST;

// SI32 village.
void SendVillage(UI16 type, SI32 village);
// sBytePair {rank type, village}.
void SendRank(UI16 type, SI32 rankType, SI32 village);
// SI32 village, SI32 person id.
void SendPerson(UI16 type, SI32 village, SI32 personId);

// A side dialog opened from its layout entry (a plain frame without it) and placed at the right edge;
// false when it was open: the same request closes it.
bool OpenSide(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index,
              DialogCallback callback);
// The same placed at (x, y).
bool OpenAt(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index,
            DialogCallback callback, SI16 x, SI16 y);

// A page's question (kind 1) through its window, which hands the answer back to the page by the
// number; data, when given, travels with the box. Nothing without the window.
void AskPage(const CNStrTabDlg& page, const char* title, const char* text, SI16 number, const UI8* data = nullptr,
             SI32 length = 0);
// The chief of the page's structure; anyone else is refused with the frame's explanation (1547).
bool ChiefOrRefuse(CNStrTabDlg& page);
// The typed amount read whole (a sign, digits); 0 for none.
SI64 ReadMoney(const CNStrTabDlg& page, SI32 n);

}  // namespace cityhall

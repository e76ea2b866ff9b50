#pragma once
// The city hall's residency and post requests, each sent as one message, and the opening of its
// side dialogs.
#include "NLib/NDataTypes.h"
#include "common/protocol/Msg1100CityHall.h"
#include "interface/CDialogController.h"

class CInterfaceFactory;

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

}  // namespace cityhall

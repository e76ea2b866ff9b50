#pragma once
// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)
// and the folders of their classes: build the target dialog_index_header after changing either;
// a test compares them.
// The names of the dialogs of dialogs/government/: DLG_ and the class without its "CN", "C" or "N" and
// its "Dlg"; a class on several rows numbers them from 0 in row order.
#include "NLib/NDataTypes.h"

inline constexpr SI32 DLG_HOZOBASE = 64;  // CNHozoBaseDlg
inline constexpr SI32 DLG_BYUNGZO = 73;  // CNByungzoDlg
inline constexpr SI32 DLG_IZOBASE = 74;  // CNIzoBaseDlg
inline constexpr SI32 DLG_GONGZO = 76;  // CNGongzoDlg
inline constexpr SI32 DLG_VARDUN = 77;  // CNVardunDlg
inline constexpr SI32 DLG_YEZOBASE = 78;  // CNYezoBaseDlg
inline constexpr SI32 DLG_HYUNGZOBASE = 83;  // CNHyungzoBaseDlg
inline constexpr SI32 DLG_HIRENPC = 107;  // CNHireNPCDlg
inline constexpr SI32 DLG_WARJOIN = 134;  // CNWarJoinDlg
inline constexpr SI32 DLG_CITYHALLSUGGEST = 154;  // CNCityHallSuggestDlg
inline constexpr SI32 DLG_CITYHALL = 163;  // CNCityhallDlg
inline constexpr SI32 DLG_CITYHALLCONSTRUCT = 164;  // CNCityHallConstructDlg
inline constexpr SI32 DLG_RESIDENTLIST = 165;  // CNResidentListDlg
inline constexpr SI32 DLG_BERESIDENT = 166;  // CNBeResidentDlg
inline constexpr SI32 DLG_APPOINTMENT = 167;  // CNAppointmentDlg
inline constexpr SI32 DLG_STRUCTUREMESSAGE = 168;  // CNStructureMessageDlg
inline constexpr SI32 DLG_GENERALMEETINGLETTER = 200;  // CNGeneralMeetingLetterDlg
inline constexpr SI32 DLG_CITYHALLGENERALMEETING2 = 201;  // CNCityhallGeneralMeeting2Dlg
inline constexpr SI32 DLG_VARDUNPOLICY = 218;  // CNVardunPolicyDlg
inline constexpr SI32 DLG_VARDUNSIEGE = 249;  // CNVardunSiegeDlg

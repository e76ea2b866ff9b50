/*
 * Fills the dialog table's rows for the city hall with its side dialogs, the ministries and the
 * ruler's dialogs. No dialog is built here: each row only takes the address of a Construct
 * function, and an object comes into being when that function is called. The includes have to
 * bring in the full class definitions, because both kIndex and Construct need the complete type.
 */
#include "dialogs/government/GovernmentFamily.h"

#include "dialogs/government/cityhall/CNAppointmentDlg.h"
#include "dialogs/government/cityhall/CNCityHallSuggestDlg.h"
#include "dialogs/government/cityhall/CNCityhallDlg.h"
#include "dialogs/government/cityhall/CNCityhallGeneralMeetingDlg.h"
#include "dialogs/government/cityhall/CNHireNPCDlg.h"
#include "dialogs/government/cityhall/CNResidentListDlg.h"
#include "dialogs/government/ministry/CNHozoBaseDlg.h"
#include "dialogs/government/ministry/CNByungzoDlg.h"
#include "dialogs/government/ministry/CNGongzoDlg.h"
#include "dialogs/government/ministry/CNIzoBaseDlg.h"
#include "dialogs/government/ministry/CNYezoBaseDlg.h"
#include "dialogs/government/ministry/CNHyungzoBaseDlg.h"
#include "dialogs/government/ruler/CNVardunDlg.h"
#include "dialogs/government/ruler/CNVardunSiegeDlg.h"
#include "dialogs/government/ruler/CNWarJoinDlg.h"

// Each row is keyed by the kIndex of the same class that its Construct builds, so a line must name
// one class in both places; mixing two would open the wrong dialog under that index. The two
// entries after the constructor are null in all of these rows.
void RegisterGovernmentDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNHozoBaseDlg::kIndex, {&Construct<CNHozoBaseDlg>, nullptr, nullptr});
    classes.Set(CNYezoBaseDlg::kIndex, {&Construct<CNYezoBaseDlg>, nullptr, nullptr});
    classes.Set(CNByungzoDlg::kIndex, {&Construct<CNByungzoDlg>, nullptr, nullptr});
    classes.Set(CNIzoBaseDlg::kIndex, {&Construct<CNIzoBaseDlg>, nullptr, nullptr});
    classes.Set(CNGongzoDlg::kIndex, {&Construct<CNGongzoDlg>, nullptr, nullptr});
    classes.Set(CNCityhallDlg::kIndex, {&Construct<CNCityhallDlg>, nullptr, nullptr});
    classes.Set(CNResidentListDlg::kIndex, {&Construct<CNResidentListDlg>, nullptr, nullptr});
    // Declared in CNAppointmentDlg.h beside CNAppointmentDlg, so one include serves both rows.
    classes.Set(CNBeResidentDlg::kIndex, {&Construct<CNBeResidentDlg>, nullptr, nullptr});
    classes.Set(CNAppointmentDlg::kIndex, {&Construct<CNAppointmentDlg>, nullptr, nullptr});
    classes.Set(CNHireNPCDlg::kIndex, {&Construct<CNHireNPCDlg>, nullptr, nullptr});
    classes.Set(CNCityHallSuggestDlg::kIndex, {&Construct<CNCityHallSuggestDlg>, nullptr, nullptr});
    classes.Set(CNStructureMessageDlg::kIndex, {&Construct<CNStructureMessageDlg>, nullptr, nullptr});
    classes.Set(CNGeneralMeetingLetterDlg::kIndex, {&Construct<CNGeneralMeetingLetterDlg>, nullptr, nullptr});
    classes.Set(CNCityhallGeneralMeeting2Dlg::kIndex, {&Construct<CNCityhallGeneralMeeting2Dlg>, nullptr, nullptr});
    classes.Set(CNVardunDlg::kIndex, {&Construct<CNVardunDlg>, nullptr, nullptr});
    classes.Set(CNVardunPolicyDlg::kIndex, {&Construct<CNVardunPolicyDlg>, nullptr, nullptr});
    classes.Set(CNVardunSiegeDlg::kIndex, {&Construct<CNVardunSiegeDlg>, nullptr, nullptr});
    classes.Set(CNHyungzoBaseDlg::kIndex, {&Construct<CNHyungzoBaseDlg>, nullptr, nullptr});
    classes.Set(CNWarJoinDlg::kIndex, {&Construct<CNWarJoinDlg>, nullptr, nullptr});
}

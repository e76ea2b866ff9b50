/*
 * Shows the chief with his term and sends the residency and post requests, beside the small
 * helpers other city hall pages share. InitDlg lists the posts from the village's structures, and
 * Action keeps the chief's lines in step with the manager's data. NotifyEvent sends both
 * applications at once but puts both withdrawals to the user through Ask; RetMsgBox sends those
 * only after a yes.
 */
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/government/cityhall/CityhallRequests.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CComboBox.h"
#include "interface/CInterfaceMgr.h"

namespace cityhall {

cltCityHallManager* Hall() { return MainManager<cltCityHallManager>(); }

SI32 HallVillage() {
    const cltCityHallManager* hall = Hall();
    return hall ? hall->siOpenVillage : 0;
}

bool IsTutorialVillage(SI32 village) { return village == 1 && ministry::SwitchOn(Switch_TutorialVillage); }

}  // namespace cityhall

namespace {

constexpr SI32 kRefreshTicks = 4;
constexpr SI32 kCityHallUnique = 1;
constexpr SI32 kChiefEntry = 1;  // the rank list's entry of the city hall

void DateText(char* out, size_t size, SI32 year, SI32 month, SI32 day) {
    ministry::FormatText(out, size, CNCityhallResidentDlg::kDateText, {year, month, day});
}

}  // namespace

void CNCityhallResidentDlg::InitDlg() {
    static constexpr const char* kNames[] = {"editbox_chiefname", "editbox_beginchief", "editbox_endchief",
                                             "button_residentapply", "button_cancel_residentapply",
                                             "button_rankapply", "button_cancel_rankapply", "combobox_rank"};
    // The index is the map number, so the names must stay in the order of MAP_CHIEFNAME to
    // MAP_RANK.
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    cltCityHallManager* hall = cityhall::Hall();
    // The controls are mapped by now, so leaving early costs only the list of posts; the buttons
    // still answer.
    if (!hall || !pclClient) return;
    hall->FillRankTitles();
    auto* combo = dynamic_cast<CComboBox*>(GetMapped(MAP_RANK));
    const cltVillageManager* villages = MainManager<cltVillageManager>(pclClient);
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>(pclClient);
    const cltVillageInfo* village = villages ? villages->GetVillage(hall->siOpenVillage) : nullptr;
    if (!combo || !kinds || !village) return;
    const bool tutorial = cityhall::IsTutorialVillage(hall->siOpenVillage);
    for (SI32 slot = 0; slot < MAX_VILLAGE_STR_SITE; ++slot) {
        const SI32 unique = village->clStrSlots.GetStr(slot);
        // 0 is an empty site, and 1 is the city hall itself, whose post is not offered here.
        if (unique == 0 || unique == kCityHallUnique) continue;
        const cltStrKindInfo* kind = kinds->FindInfo(unique);
        // The tutorial village offers only the guild post. NotifyEvent holds to the same rule when
        // the application is made.
        if (!kind || (tutorial && kind->siRankType != RANKTYPE_GUILD)) continue;
        const sStrKindRow* row = hall->GetStrKindRow(kind->siRankType);
        if (!row) continue;
        sComboBoxItem item;
        // The shown title is also the key: NotifyEvent turns this text back into a rank through
        // GetRankTypeByTitle, so another wording here would break the application.
        item.Set(0, row->szSecondName);
        combo->AddItem(&item);
    }
}

void CNCityhallResidentDlg::Action() {
    if (GetFrame() && GetFrame()->GetActionCounter() % kRefreshTicks != 0) return;
    ShowChief();
}

void CNCityhallResidentDlg::ShowChief() {
    const cltCityHallManager* hall = cityhall::Hall();
    const char* nobody = GetTxtFromMgr(kNobodyText);
    // the rank list's holder of the city hall, once the list has come
    const char* chief = hall ? hall->szInfoName[0][kChiefEntry] : "";
    // A missing manager also gives an empty name, so this return is what keeps the use of hall
    // further down from meeting null.
    if (chief[0] == 0) {
        for (SI32 n : {MAP_CHIEFNAME, MAP_BEGINCHIEF, MAP_ENDCHIEF}) SetControlText(n, nobody);
        return;
    }
    SetControlText(MAP_CHIEFNAME, chief);
    // The list may name the text for no one as the holder. The post is then vacant and has no term
    // to show.
    if (std::strcmp(chief, nobody) == 0) {
        SetControlText(MAP_BEGINCHIEF, nobody);
        SetControlText(MAP_ENDCHIEF, nobody);
        return;
    }
    const SI32 date = hall->clOpenStrInfo.CityHall()->siChiefDate;
    // The two date texts are kept and made anew only when the date changes. A negative
    // m_siTermDate means none have been made yet.
    if (date != m_siTermDate || m_siTermDate < 0) {
        cltDate start;
        start.MakeFromWord(static_cast<UI32>(date));
        DateText(m_szTermBegin, sizeof m_szTermBegin, start.uiYear, start.uiMonth, start.uiDay);
        // The term ends two years on, in the same month and on the same day. The year is kept to
        // one byte: 8 gives 10, while 254 gives 256 and so 0.
        DateText(m_szTermEnd, sizeof m_szTermEnd, (start.uiYear + kTermYears) & 0xFF, start.uiMonth, start.uiDay);
        m_siTermDate = date;
    }
    SetControlText(MAP_BEGINCHIEF, m_szTermBegin);
    SetControlText(MAP_ENDCHIEF, m_szTermEnd);
}

void CNCityhallResidentDlg::Ask(SI32 title, SI32 text, SI16 number) {
    // the window owns the question and hands the answer back; a page without it asks nothing
    cltCommonLogic* client = ClientLogic();
    if (!client || !GetFrame()) return;
    sMsgBox box{};
    // The number comes back as msgNumber in RetMsgBox and is all that tells the two questions
    // apart.
    box.Set(GetFrame(), GetTxtFromMgr(title), GetTxtFromMgr(text), 1, number);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNCityhallResidentDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != EVENT_BUTTON_CLICKED || controlId == 0) return;
    const SI32 village = cityhall::HallVillage();
    if (controlId == GetMappedId(MAP_RESIDENTAPPLY)) {
        cityhall::SendVillage(cityhall::kResidentApply, village);
    } else if (controlId == GetMappedId(MAP_CANCEL_RESIDENTAPPLY)) {
        Ask(1604, 1603, MSG_CANCEL_RESIDENT);
    } else if (controlId == GetMappedId(MAP_RANKAPPLY)) {
        const auto* combo = dynamic_cast<const CComboBox*>(GetMapped(MAP_RANK));
        const cltCityHallManager* hall = cityhall::Hall();
        if (!combo || !hall || combo->m_siSelected < 0) return;
        const SI32 rank = hall->GetRankTypeByTitle(combo->GetItemText(combo->m_siSelected));
        // In the tutorial village a rank other than the guild's, or a player who is no angel, ends
        // the attempt without a word. Elsewhere an unknown title, rank 0, brings up an
        // explanation.
        if (cityhall::IsTutorialVillage(village)) {
            if (rank != RANKTYPE_GUILD || !ministry::IsAngel()) return;
        } else if (rank == 0) {
            SetMainExplain(GetTxtFromMgr(kNoRankText));
            return;
        }
        cityhall::SendRank(cityhall::kRankApply, rank, village);
    } else if (controlId == GetMappedId(MAP_CANCEL_RANKAPPLY)) {
        Ask(1602, 1601, MSG_CANCEL_RANK);
    }
}

void CNCityhallResidentDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok) return;
    // The village is read when the answer comes, not when the question was put.
    const SI32 village = cityhall::HallVillage();
    if (msgNumber == MSG_CANCEL_RESIDENT) {
        const cltPersonInfo* person = strpages::OwnPerson();
        // Leaving as a resident names the person by id, so nothing is sent while the own person is
        // unknown. Withdrawing an application needs only the village.
        if (person) cityhall::SendPerson(cityhall::kResidentRemove, village, person->clBI.clPerson.GetPersonID());
    } else if (msgNumber == MSG_CANCEL_RANK) {
        cityhall::SendVillage(cityhall::kRankApplyCancel, village);
    }
}

/*
 * Shows the fee rate held in the open structure's information and sends a new rate typed by the
 * chief as a request. Action switches the rate box and the setup button by the person's rank and
 * the open village. NotifyEvent doesn't touch the stored fee; the box shows the stored value again
 * only when ShowFee is called.
 */
#include "dialogs/social/guild/CNGuildStrChiefDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/Msg2900GuildHouseRequests.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltStrManager.h"
#include "dialogs/social/guild/GuildHousePages.h"
#include "interface/CListBox.h"

namespace {

// The guild part of the structure information: the fee record's rate, ten times the chief's rate.
constexpr size_t kFeeOffset = 8;
constexpr SI32 kTutorialVillage = 1;
constexpr SI32 kBadRateText = 7878;

}  // namespace

void CNGuildStrChiefDlg::InitDlg() {
    SetControlMap(MAP_RATE, "editbox_feerate");
    SetControlMap(MAP_RENT, "editbox_rent_fee");
    SetControlMap(MAP_SETUP, "button_setup");
    SetControlMap(MAP_LIST, "listbox_application");
    SetControlMap(MAP_SETUP2, "button_setup");
    SetControlMap(MAP_LABEL, "statictext_NONAME2");
    if (CControllerObj* list = GetMapped(MAP_LIST)) {
        list->SetBorder(true);
        list->SetBackground(true);
        list->Refresh();
    }
    SetControlText(MAP_RENT, "1,000,000");
    // Comes after the mapping above, since ShowFee writes through MAP_RATE.
    ShowFee();
}

void CNGuildStrChiefDlg::ShowFee() {
    // Stays 0 without a structure manager, and the box then shows 0, a rate that NotifyEvent
    // refuses.
    SI32 fee = 0;
    if (cltStrManager* manager = GetStrManager())
        std::memcpy(&fee, manager->clOpenStrInfo.uiKindPart.uiBytes + kFeeOffset, sizeof fee);
    char text[16];
    // A stored 70 is shown as 7; the integer division drops any remainder, so 75 would show as 7
    // too.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(fee / 10));
    SetControlText(MAP_RATE, text);
}

// Works the rights out afresh on each call, so a change of rank or of the open village takes
// effect at the next call.
void CNGuildStrChiefDlg::Action() {
    const cltPersonInfo* person = guildhouse::OwnPerson();
    const SI32 village = GetStrManager() ? GetStrManager()->siOpenVillage : 0;
    const bool chief = person && person->clCharRank.GetRankType() == RANKTYPE_GUILD &&
                       person->clCharRank.GetVillageUnique() == village;
    const bool tutorial = pclClient && pclClient->IsCountrySwitch(Switch_TutorialVillage) && village == kTutorialVillage;
    const bool usable = chief && !tutorial;
    if (CControllerObj* rate = GetMapped(MAP_RATE)) rate->m_bEnable = usable;  // not redrawn
    if (CControllerObj* setup = GetMapped(MAP_SETUP)) setup->Enable(usable);
}

void CNGuildStrChiefDlg::NotifyEvent(SI32, SI32 controlId, CControllerObj*) {
    // any event of the setup button
    if (controlId <= 0 || controlId != GetMappedId(MAP_SETUP)) return;
    const char* text = GetControlText(MAP_RATE);
    // strtol takes the leading number: "7%" gives 7, while an empty box or plain words give 0 and
    // fail the range check below.
    const SI32 rate = text ? static_cast<SI32>(std::strtol(text, nullptr, 10)) : 0;
    if (rate < 1 || rate > 10) {
        SetMainExplain(GetTxtFromMgr(kBadRateText));
        return;
    }
    auto* client = ClientLogic();
    if (!client) return;
    // Carries the rate as typed, 1 to 10, and not the tenfold value that ShowFee reads.
    const sGuildSetFeeRequest body{GetStrManager() ? GetStrManager()->siOpenVillage : 0, rate};
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_GUILD_SETFEE>(body);
    client->SendMsg(msg);
}

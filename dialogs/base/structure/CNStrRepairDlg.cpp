/*
 * Shows the structure's durability, money and ordered points, and turns a typed number of points
 * into a repair request. Each change of the points box bounds the text and stores the cost, which
 * the money path later compares with the structure's money. Both buttons go through RepairRefusal
 * first, then through their own checks, and meet in Send. The checks run in a fixed order and the
 * first one that fails decides the text the player sees.
 */
#include "dialogs/base/structure/CNStrRepairDlg.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltStrManager.h"
#include "dialogs/base/structure/StrPageParts.h"

namespace {

constexpr SI32 kPointsUnitText = 2219;
constexpr SI32 kOutsideHomeText = 2452;
constexpr SI32 kNoPointsText = 7807;
constexpr SI32 kPointsRangeText = 5987;
constexpr SI32 kOrderedPastText = 7219;
constexpr SI32 kWouldPassText = 5988;
constexpr SI32 kCostText = 5989;
constexpr SI32 kNoItemsText = 7216;
constexpr SI32 kOrderedText = 7808;
// Highest post that may repair during a meeting; Send also leaves out the confirmation text for
// this post.
constexpr SI32 kLastPostType = 18;

// Without a client object the switch counts as off.
bool RepairMoneySwitch() { return pclClient && pclClient->IsCountrySwitch(Switch_RepairMoney); }

}  // namespace

void CNStrRepairDlg::InitDlg() {
    // The place in this array is the map number, so the order must agree with the MAP_ values in
    // the header: "editbox_repair" is at 3 and "button_set_repair" at 9. Inserting a name in the
    // middle would shift every later binding.
    static constexpr const char* kNames[] = {
        "editbox_strdura",       "editbox_basemoney",     "editbox_needrepair",  "editbox_repair",
        "button_repair",         "statictext_gold_repair", "statictext_set_repair", "editbox_gold_repair",
        "editbox_set_repair",    "button_set_repair",     "statictext_NONAME1",  "statictext_NONAME2",
        "statictext_NONAME3",    "statictext_NONAME10",   "statictext_NONAME11", "statictext_NONAME12",
        "outline_NONAME2",       "outline_NONAME3"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
}

void CNStrRepairDlg::Action() {
    const cltStrManager* manager = GetStrManager();
    // Without a manager the boxes keep their last texts.
    if (!manager) return;
    const cltStrInfo& info = manager->clOpenStrInfo;
    char text[64] = {};
    FormatNumberWithCommas(info.siDura, text, sizeof text);
    SetControlText(MAP_DURA, text);
    strpages::MoneyText(info.clMoney2.itMoney, text, sizeof text);
    SetControlText(MAP_BASEMONEY, text);
    // Written without commas on purpose of the comparison in RepairWithItems, which looks for the
    // exact text "1000"; "1,000" would not match there.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(info.siValue532));
    SetControlText(MAP_NEEDREPAIR, text);
}

SI64 CNStrRepairDlg::CostPerPoint(SI32 year, bool repairMoney) {
    // With the switch on, the price grows by 50 a year and meets the ceiling without a jump: year
    // 7 gives 350, year 19 gives 950, and from year 20 it stays at 1000.
    if (repairMoney) return year < 20 ? SI64{year} * 50 : 1000;
    if (year >= 8) return 1000;
    if (year == 7) return 800;
    if (year == 6) return 400;
    if (year == 5) return 200;
    return 100;
}

void CNStrRepairDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // 0 is the id GetMappedId gives for an unbound slot, so letting it through could match a
    // control that was never bound.
    if (controlId == 0) return;
    // The points box is settled here whatever the event, so the button checks below see only other
    // controls.
    if (controlId == GetMappedId(MAP_REPAIR)) {
        if (event == EVENT_EDITBOX_CHANGE) OnPointsChanged();
        return;
    }
    // one request per click: a double click raises other events too
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == GetMappedId(MAP_BUTTON_SET)) RepairWithItems();
    else if (controlId == GetMappedId(MAP_BUTTON_REPAIR)) RepairWithMoney();
}

void CNStrRepairDlg::OnPointsChanged() {
    const char* typed = GetControlText(MAP_REPAIR);
    SI64 points = strpages::ReadInt64(typed);
    // The value is tested before the length: "12345" becomes "1000", while "00005" is only 5 but
    // has five characters and becomes "0".
    if (points > kMaxPoints) {
        SetControlText(MAP_REPAIR, "1000");
        points = kMaxPoints;
    } else if (typed && std::strlen(typed) > 4) {
        SetControlText(MAP_REPAIR, "0");
        points = 0;
    }
    cltDate today;
    today.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    const bool repairMoney = RepairMoneySwitch();
    // Only stored while the switch is on; otherwise the member keeps its earlier value, and that
    // is what the set box shows below.
    if (repairMoney) m_siRepairPoints = static_cast<SI32>(points);
    // For 300 points in year 6 this is 300 * 400 = 120,000 with the switch off and 300 * 300 =
    // 90,000 with it on.
    m_siRepairCost = points * CostPerPoint(static_cast<SI32>(today.uiYear), repairMoney);
    char text[64] = {};
    strpages::MoneyText(m_siRepairCost, text, sizeof text);
    SetControlText(MAP_GOLD, text);
    FormatNumberWithCommas(m_siRepairPoints, text, sizeof text, GetTxtFromMgr(kPointsUnitText));
    SetControlText(MAP_SET, text);
}

SI32 CNStrRepairDlg::RepairRefusal() const {
    const cltStrManager* manager = GetStrManager();
    cltCityHallManager* hall = MainManager<cltCityHallManager>();
    // While the meeting status is above 0 the chief test is replaced: the player must stand on the
    // map of the home village and hold a post from 1 to 18. Otherwise only the structure's chief
    // passes.
    if (hall && hall->Meeting().siStatus > 0) {
        const cltPersonInfo* person = strpages::OwnPerson();
        if (!person) return strpages::kNotChiefText;
        if (strpages::MapVillageOf(strpages::OwnChar()) != person->clBI.siHomeVillage) return kOutsideHomeText;
        const SI32 post = person->clCharRank.GetRankType();
        return post >= 1 && post <= kLastPostType ? 0 : strpages::kNotChiefText;
    }
    return strpages::IsChief(manager) ? 0 : strpages::NotChiefText(manager);
}

void CNStrRepairDlg::RepairWithItems() {
    if (const SI32 refusal = RepairRefusal()) return SetMainExplain(GetTxtFromMgr(refusal));
    // The meeting branch of RepairRefusal never looks at the manager, so a pass there does not
    // prove that one exists.
    if (!RepairMoneySwitch() || !GetStrManager()) return;
    const char* shown = GetControlText(MAP_NEEDREPAIR);
    if (GetStrManager()->clOpenStrInfo.siValue532 > kMaxPoints) return SetMainExplain(GetTxtFromMgr(kOrderedPastText));
    if (shown && std::strcmp(shown, "1000") == 0) return SetMainExplain(GetTxtFromMgr(kWouldPassText));
    const SI64 points = strpages::ReadInt64(GetControlText(MAP_REPAIR));
    if (points == 0) return SetMainExplain(GetTxtFromMgr(kNoPointsText));
    const cltPersonInfo* person = strpages::OwnPerson();
    // The item count is compared before the range, so 2000 points with 10 items gives the missing
    // items text. A negative number gets past this line and is stopped by the range check below.
    if (!person || person->clCharItem.GetItemNum(kRepairItem) < points) return SetMainExplain(GetTxtFromMgr(kNoItemsText));
    if (points < 1 || points > kMaxPoints) return SetMainExplain(GetTxtFromMgr(kPointsRangeText));
    Send(static_cast<SI32>(points), true);
}

void CNStrRepairDlg::RepairWithMoney() {
    if (const SI32 refusal = RepairRefusal()) return SetMainExplain(GetTxtFromMgr(refusal));
    const cltStrManager* manager = GetStrManager();
    if (!manager) return;
    const SI64 points = strpages::ReadInt64(GetControlText(MAP_REPAIR));
    if (points == 0) return SetMainExplain(GetTxtFromMgr(kNoPointsText));
    if (points < 1 || points > kMaxPoints) return SetMainExplain(GetTxtFromMgr(kPointsRangeText));
    const SI32 ordered = manager->clOpenStrInfo.siValue532;
    // Tested before the sum so that an order already above 1000 gets its own text.
    if (ordered > kMaxPoints) return SetMainExplain(GetTxtFromMgr(kOrderedPastText));
    // The total may reach 1000 but not pass it: with 600 ordered, 400 more is accepted and 401 is
    // refused.
    if (ordered + points > kMaxPoints) return SetMainExplain(GetTxtFromMgr(kWouldPassText));
    // Uses the cost stored at the last change of the points box, not one worked out here; a cost
    // equal to the structure's money is accepted.
    if (m_siRepairCost > manager->clOpenStrInfo.clMoney2.itMoney) return SetMainExplain(GetTxtFromMgr(kCostText));
    Send(static_cast<SI32>(points), false);
}

void CNStrRepairDlg::Send(SI32 points, bool withItems) {
    const cltStrManager* manager = GetStrManager();
    sStrRepairRequest body{};
    // Both callers have checked the manager, and a new caller must do the same before this
    // dereference.
    body.siStrKind = manager->siRankType;
    body.siPoints = points;
    body.uiWithItems = withItems ? 1 : 0;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_REPAIRSTRUCTURE>(body);
    for (SI32 n : {MAP_REPAIR, MAP_GOLD, MAP_SET}) SetControlText(n, "");
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!person || person->clCharRank.GetRankType() != kLastPostType) SetMainExplain(GetTxtFromMgr(kOrderedText));
}

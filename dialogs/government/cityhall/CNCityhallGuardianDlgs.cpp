/*
 * Fills two city hall pages from the manager's open structure record and turns the chief's clicks
 * into requests to the server. On both pages InitDlg binds control names to MAP_ numbers first,
 * because the other methods reach their controls through those numbers. NotifyEvent checks a click
 * and opens a question box, and RetMsgBox sends the request once the answer is yes; two village
 * events skip the box and are requested straight from the click. Nothing here writes the result
 * into the local records: Action keeps reading them, so a change shows once the record itself has
 * changed.
 */
#include "dialogs/government/cityhall/CNCityhallGuardianDlgs.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/GovernmentHost.h"
#include "client/input/GameInput.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "dialogs/government/cityhall/CityhallRequests.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "graphics/CGraphics.h"
#include "graphics/cltVillageMark.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "common/records/DialogIndexMall.h"

namespace {

constexpr SI32 kRefreshTicks = 3;
// A stored level of 100 is shown as 1.
constexpr SI32 kLevelBase = 99;

const cltKindInfo* KindInfo(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    return kinds ? kinds->GetKindInfo(kind) : nullptr;
}
bool IsGuardian(const cltKindInfo* info) { return info && info->IsAtb(ATB_GOD | ATB_DEFAULTGOD); }

// Points into the manager's open structure record and is null without a manager, so callers fetch
// it again for each use and test it.
cltCityHallPart* HallPart() {
    cltCityHallManager* hall = cityhall::Hall();
    return hall ? hall->clOpenStrInfo.CityHall() : nullptr;
}

void PlaySound(const char* name) {
    if (cltCommonLogic* client = ClientLogic()) client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0);
}

// Returns nothing so that a case in NotifyEvent can refuse and leave in one statement.
void Refuse(CNStrTabDlg& page, SI32 text, bool withSound) {
    page.SetMainExplain(GetTxtFromMgr(text));
    if (withSound) PlaySound("SOUND_EFFECT_FAILURE");
}

// The number given here comes back as msgNumber in RetMsgBox, which picks the order by it. These
// questions carry no data; the guardian kind question does and calls AskPage itself.
void Ask(const CNStrTabDlg& page, SI32 title, SI32 text, SI16 number, std::initializer_list<cltDataTextArg> args) {
    char body[512];
    ministry::FormatText(body, sizeof body, text, args);
    cityhall::AskPage(page, GetTxtFromMgr(title), body, number);
}

// The type chooses between guardian and castle, the mode what to do: 1 sets the kind, 2 restores
// life, 4 raises the level. The kind is 0 for modes that don't use it. No amount or price is sent.
void SendOrder(UI16 type, SI16 mode, SI32 kind) {
    sGuardianOrder order{};
    order.siMode = mode;
    order.siKind = kind;
    DialogHost().SendBody(type, order);
}

// Life "1,234/5,678" (no life shown without a maximum), level less 99 and the date of the change.
void ShowRecord(CNStrTabDlg& page, SI32 lifeBox, SI32 levelBox, SI32 dateBox, SI32 life, SI32 maxLife, SI32 level,
                SI32 date) {
    // A maximum of 0 gives "0/0" whatever the life says. Two numbers of up to 31 characters, the
    // slash and the terminator need 64 bytes, so text has room for them.
    char shownLife[32], shownMax[32], text[96];
    FormatNumberWithCommas(maxLife == 0 ? 0 : life, shownLife, sizeof shownLife);
    FormatNumberWithCommas(maxLife, shownMax, sizeof shownMax);
    std::snprintf(text, sizeof text, "%s/%s", shownLife, shownMax);
    page.SetControlText(lifeBox, text);
    std::snprintf(text, sizeof text, "%d", level - kLevelBase);
    page.SetControlText(levelBox, text);
    // The record keeps the date packed in one 32-bit word; it is unpacked here into the year,
    // month and day that text 1514 takes.
    cltDate when;
    when.MakeFromWord(static_cast<UI32>(date));
    ministry::FormatText(text, sizeof text, 1514,
                         {static_cast<SI32>(when.uiYear), static_cast<SI32>(when.uiMonth), static_cast<SI32>(when.uiDay)});
    page.SetControlText(dateBox, text);
}

// Gives 0 when the manager or the village is missing, which DrawBack treats as no mark to draw.
SI32 VillageMark(SI32 village) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const cltVillageInfo* info = villages ? villages->GetVillage(village) : nullptr;
    return info ? info->siMarkNumber : 0;
}

cltVillageMark* Marks() {
    cltCommonLogic* client = ClientLogic();
    return client ? GovernmentHost().GetVillageMark() : nullptr;
}

// A count of 0 without marks also blocks the mark buttons: MAP_NEXT can't advance and RetMsgBox
// sends nothing, as the selected mark is then above the count.
SI32 MarkCount() {
    const cltVillageMark* marks = Marks();
    return marks ? marks->GetMarkCount() : 0;
}

}  // namespace

// ---- the guardian ----

SI32 CNCityhallGodDlg::RestoreAmount(SI32 life, SI32 maxLife) {
    // With a maximum of 1,000 the fifth is 200: life 500 gets 200, life 900 gets the missing 100,
    // full life gets 0. Life above the maximum gives a negative amount, which callers catch with
    // their test for less than 1. The sum is taken in 64 bits so that large values can't overflow
    // it.
    SI32 amount = maxLife / 5;
    if (static_cast<SI64>(life) + amount > maxLife) amount = maxLife - life;
    return amount;
}

void CNCityhallGodDlg::InitDlg() {
    // A name's position is its MAP_ number, so this list and the enum must keep the same order; a
    // name put in the middle shifts the ones after it.
    static constexpr const char* kNames[] = {
        "button_god_kind",        "button_god_lifeup",      "button_god_levelup",     "button_castle_lifeup",
        "button_castle_levelup",  "editbox_god_lastupdate", "editbox_god_kind",       "editbox_god_kindexp",
        "editbox_god_life",       "editbox_god_level",      "editbox_castle_lastupdate", "editbox_castle_kind",
        "editbox_castle_kindexp", "editbox_castle_life",    "editbox_castle_level",   "combobox_god_kind"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    auto* combo = dynamic_cast<CComboBox*>(GetMapped(MAP_KINDS));
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    if (!combo || !kinds) return;
    for (SI32 kind = 0; kind < kMaxKinds; ++kind) {
        // GetKindInfo may have no record for a number in the range; IsGuardian answers false for
        // null, so such gaps are skipped.
        if (!IsGuardian(kinds->GetKindInfo(kind))) continue;
        sComboBoxItem item;
        item.Set(kind, kinds->GetName(kind));
        combo->AddItem(&item);
    }
}

void CNCityhallGodDlg::Action() {
    const cltCityHallPart* part = HallPart();
    // Rewrites the boxes when the frame's counter is a multiple of three; a page without a frame
    // does it on every call.
    if (!part || (GetFrame() && GetFrame()->GetActionCounter() % kRefreshTicks != 0)) return;
    // Without a record for the guardian's kind the name box keeps its former text.
    if (const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(); kinds && kinds->GetKindInfo(part->siGodKind))
        SetControlText(MAP_GODNAME, kinds->GetName(part->siGodKind));
    ShowRecord(*this, MAP_GODLIFE, MAP_GODLEVEL, MAP_GODDATE, part->siGodLife, part->siGodMaxLife, part->siGodLevel,
               part->siGodDate);
    ShowRecord(*this, MAP_CASTLELIFE, MAP_CASTLELEVEL, MAP_CASTLEDATE, part->siCastleLife, part->siCastleMaxLife,
               part->siCastleLevel, part->siCastleDate);
}

void CNCityhallGodDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    auto* combo = dynamic_cast<CComboBox*>(GetMapped(MAP_KINDS));
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const char* pickedName = combo && combo->m_siSelected >= 0 ? combo->GetItemText(combo->m_siSelected) : nullptr;
    // The pick is found again by the row's text, and 0 stands for no pick. A value above 0 also
    // proves that kinds is not null, which the MAP_GODKIND case relies on when it asks for the
    // name.
    const SI32 picked = pickedName && kinds ? kinds->FindKindFromName(pickedName) : 0;
    if (controlId == GetMappedId(MAP_KINDS)) {
        if (event != EVENT_COMBOBOX_SELECTION_CHANGED || !pickedName) return;
        // Choosing a row just shows the kind's price and required village level; nothing is asked
        // until MAP_GODKIND is clicked.
        const cltKindInfo* info = KindInfo(picked);
        char text[256];
        ministry::FormatText(text, sizeof text, 1523,
                             {info ? info->GetGodPrice() : SI64{0}, info ? info->GetGodVillageLevel() : 0});
        SetControlText(MAP_GODKINDEXP, text);
        return;
    }
    // Stays -1 for a control that is none of the five order buttons, and the event then ends
    // below.
    SI32 n = -1;
    for (SI32 m : {MAP_GODKIND, MAP_GODLIFEUP, MAP_GODLEVELUP, MAP_CASTLELIFEUP, MAP_CASTLELEVELUP})
        if (controlId == GetMappedId(m)) n = m;
    // one question per click
    if (n < 0 || event != EVENT_BUTTON_CLICKED) return;
    if (!cityhall::ChiefOrRefuse(*this)) return;
    const cltCityHallPart* part = HallPart();
    if (!part) return;
    const cltKindInfo* guardian = KindInfo(part->siGodKind);
    switch (n) {
        case MAP_GODKIND: {
            if (picked <= 0) return;
            if (picked == part->siGodKind) return Refuse(*this, 1515, true);
            const cltKindInfo* info = KindInfo(picked);
            // the whole 64-bit price
            char price[32], text[512];
            std::snprintf(price, sizeof price, "%" PRId64, info ? info->GetGodPrice() : SI64{0});
            FillTextTemplate(text, sizeof text, GetTxtFromMgr(1516), "god", kinds->GetName(picked), "money", price);
            // The kind goes along as the box's data, and RetMsgBox reads it from there instead of
            // from the combo box, whose selection may have moved by then.
            cityhall::AskPage(*this, GetTxtFromMgr(1517), text, MSG_KIND, reinterpret_cast<const UI8*>(&picked),
                              sizeof picked);
            return;
        }
        case MAP_GODLIFEUP: {
            // A maximum of 0 means there is no life to restore, so the click ends without a
            // message.
            if (part->siGodMaxLife == 0) return;
            const SI32 amount = RestoreAmount(part->siGodLife, part->siGodMaxLife);
            if (amount < 1) return Refuse(*this, 1518, true);
            // A point of life costs 300 for a kind with ATB_GOD and 600 otherwise, also when the
            // kind has no record: 200 points are quoted at 60,000 or 120,000.
            const bool god = guardian && guardian->IsAtb(ATB_GOD);
            return Ask(*this, 1520, 1519, MSG_GODLIFE, {amount, amount * (god ? 300 : 600)});
        }
        case MAP_GODLEVELUP:
            // The price comes from the guardian's kind, with a fixed 100,000 when that kind has no
            // record.
            return Ask(*this, 1522, 1521, MSG_GODLEVEL, {guardian ? guardian->GetGodPrice20() : kDefaultLevelUpPrice});
        case MAP_CASTLELIFEUP: {
            if (part->siCastleMaxLife == 0) return;
            const SI32 amount = RestoreAmount(part->siCastleLife, part->siCastleMaxLife);
            if (amount < 1) return Refuse(*this, 1524, true);
            // Castle life costs 200 a point whatever the guardian: 200 points are quoted at
            // 40,000.
            return Ask(*this, 1526, 1525, MSG_CASTLELIFE, {amount, amount * 200});
        }
        case MAP_CASTLELEVELUP: return Ask(*this, 1528, 1527, MSG_CASTLELEVEL, {kCastleLevelUpPrice});
        default: return;
    }
}

void CNCityhallGodDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok) return;
    switch (msgNumber) {
        case MSG_KIND: {
            // the box's data is the kind: four bytes
            if (!data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
            // The data is a plain byte pointer with no promised alignment, so the kind is copied
            // out instead of read through a cast pointer.
            SI32 kind = 0;
            std::memcpy(&kind, data, sizeof kind);
            return SendOrder(GAMEMSG_REQUEST_SETGOD, 1, kind);
        }
        case MSG_GODLIFE: return SendOrder(GAMEMSG_REQUEST_SETGOD, 2, 0);
        case MSG_GODLEVEL: return SendOrder(GAMEMSG_REQUEST_SETGOD, 4, 0);
        case MSG_CASTLELIFE:
        case MSG_CASTLELEVEL:
            // The repair sound plays as the order goes out, before any reply to it.
            PlaySound("SOUND_EFFECT_REPAIRWALL");
            return SendOrder(GAMEMSG_REQUEST_SETCASTLE, msgNumber == MSG_CASTLELIFE ? 2 : 4, 0);
        default: return;
    }
}

// ---- village events and the mark ----

SI64 CNCityhallEventDlg::EventCost(SI64 priceValue, SI64 baseCost) {
    // The price value is scaled by one ten-millionth: 20,000,000 with a base of 3,000,000 gives
    // about 6,000,000, while 5,000,000 gives about 1,500,000 and is raised to the minimum. The
    // fraction is cut off.
    const SI64 cost = static_cast<SI64>(static_cast<double>(priceValue) * 0.0000001 * static_cast<double>(baseCost));
    return cost < kMinEventCost ? kMinEventCost : cost;
}

void CNCityhallEventDlg::InitDlg() {
    // As on the guardian page, the order here must match the MAP_ enum.
    static constexpr const char* kNames[] = {"button_startevent", "button_prev",     "button_next",
                                             "button_setup",      "editbox_villagename", "editbox_explain",
                                             "listbox_event",     "imagestatic_myvillmark", "imagestatic_villagemark"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    if (CControllerObj* start = GetMapped(MAP_START)) start->Enable(true);
    const cltCityHallManager* hall = cityhall::Hall();
    const cltItemManager* items = MainManager<cltItemManager>();
    // Without an item manager the price value is 0, so the events are listed at the minimum cost.
    const SI64 priceValue = items ? items->clStatistic.siReferencePrice : 0;
    if (auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST))) {
        list->SetColumn(0, 180, GetTxtFromMgr(1529));
        list->SetColumn(1, 140, GetTxtFromMgr(1530));
        for (SI32 i = 0; hall && i < hall->GetEventStructureOfferCount(); ++i) {
            const sEventStructureOffer* offer = hall->GetEventStructureOffer(i);
            // Number 0 marks an empty entry. Skipping it makes rows and entries differ: if entry 1
            // is empty, entry 2 stands in row 1. That is why the row stores i and NotifyEvent
            // reads it back.
            if (offer->siNumber == 0) continue;
            // The extra zero byte terminates a name that fills its whole field; the explanation
            // text is handled the same way on selection.
            char name[sizeof offer->szName + 1] = {};
            std::memcpy(name, offer->szName, sizeof offer->szName);
            char cost[64];
            FormatNumberWithCommas(EventCost(priceValue, offer->siPrice), cost, sizeof cost, GetTxtFromMgr(611));
            sListBoxItem item;
            item.SetTextAndValue(0, name, i);  // the row keeps its entry
            item.SetText(1, cost);
            list->AddItem(&item);
        }
        list->Refresh();
    }
    m_siCurrentMark = VillageMark(cityhall::HallVillage());
    // Must be set before ShowMarkOwner, which looks up the owner of the selected mark.
    m_siSelectedMark = 1;
    m_siSelectedEvent = -1;
    ShowMarkOwner();
    // A tutorial village gets no event list, and NotifyEvent refuses to start an event there as
    // well.
    if (cityhall::IsTutorialVillage(cityhall::HallVillage()))
        if (CControllerObj* list = GetMapped(MAP_LIST)) list->Show(false);
}

// Read again on each call so that DrawBack shows a newly set mark while the page stays open.
void CNCityhallEventDlg::Action() { m_siCurrentMark = VillageMark(cityhall::HallVillage()); }

void CNCityhallEventDlg::DrawBack(SI16 x, SI16 y) {
    cltVillageMark* marks = Marks();
    if (!marks) return;
    // The image controls serve as placeholders: the sprite goes to the given origin plus the
    // page's offset plus the control's. A mark of 0 or one without a sprite draws nothing.
    auto draw = [&](SI32 mark, SI32 n) {
        CControllerObj* at = GetMapped(n);
        CSprFile* spr = nullptr;
        SI32 frame = 0;
        if (mark <= 0 || !at || !marks->GetMarkSpr(mark, &spr, &frame) || !spr) return;
        g_Graphics.PutSpr(spr, x + m_siX + at->m_siX, y + m_siY + at->m_siY, frame, false);
    };
    draw(m_siCurrentMark, MAP_MYMARK);
    draw(m_siSelectedMark, MAP_MARK);
}

void CNCityhallEventDlg::ShowMarkOwner() {
    if (m_siSelectedMark == 0) return;
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    // Village numbers start at 1, and the lowest one using the mark wins. Falling out of the loop,
    // also without a manager, means no owner was found.
    for (SI32 v = 1; villages && v < MAX_VILLAGE_NUMBER; ++v) {
        const cltVillageInfo* info = villages->GetVillage(v);
        if (info && info->siMarkNumber == m_siSelectedMark) return SetControlText(MAP_VILLAGENAME, info->szName);
    }
    SetControlText(MAP_VILLAGENAME, GetTxtFromMgr(1533));
}

void CNCityhallEventDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    const cltCityHallManager* hall = cityhall::Hall();
    // Stands before the id check, so any event on the page, even one with control id 0, disables
    // the start button once durability is 0 and the switch is on.
    if (ministry::SwitchOn(Switch_BasicStructureSet) && hall && hall->clOpenStrInfo.siDura == 0)
        if (CControllerObj* start = GetMapped(MAP_START)) start->Enable(false);
    if (controlId == 0) return;
    if (controlId == GetMappedId(MAP_LIST)) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        // Cleared first, so a selection that leads to no entry leaves no earlier event ready to
        // start.
        m_siSelectedEvent = -1;
        auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
        SI16 row = -1, column = -1;
        if (list) list->GetSelectedIndex(&row, &column);
        // A row of 0 or more can only come from an existing list, so list needs no further test
        // here.
        const sEventStructureOffer* offer = hall && row >= 0 ? hall->GetEventStructureOffer(list->GetItemData(row, 0)) : nullptr;
        if (!offer) return;
        m_siSelectedEvent = list->GetItemData(row, 0);
        char explain[sizeof offer->szExplain + 1] = {};
        std::memcpy(explain, offer->szExplain, sizeof offer->szExplain);
        SetControlText(MAP_EXPLAIN, explain);
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == GetMappedId(MAP_PREV)) {
        // The selected mark stays between 1 and MarkCount; at either end the click just shows the
        // same owner again.
        if (m_siSelectedMark > 1) --m_siSelectedMark;
        return ShowMarkOwner();
    }
    if (controlId == GetMappedId(MAP_NEXT)) {
        if (m_siSelectedMark < MarkCount()) ++m_siSelectedMark;
        return ShowMarkOwner();
    }
    if (controlId == GetMappedId(MAP_SETUP)) {
        // Choosing the mark the village already has asks nothing.
        if (!cityhall::ChiefOrRefuse(*this) || m_siSelectedMark == m_siCurrentMark) return;
        return cityhall::AskPage(*this, GetTxtFromMgr(1532), GetTxtFromMgr(1531), kBoxNumber);
    }
    if (controlId != GetMappedId(MAP_START) || !cityhall::ChiefOrRefuse(*this)) return;
    // An offer that is not null also proves that hall is not null, which the resident check below
    // depends on.
    const sEventStructureOffer* offer = hall ? hall->GetEventStructureOffer(m_siSelectedEvent) : nullptr;
    if (!offer || offer->siNumber == 0 || cityhall::IsTutorialVillage(cityhall::HallVillage())) return;
    const cltPersonInfo* person = strpages::OwnPerson();
    if (!person) return;
    const SI32 home = person->clBI.siHomeVillage;
    // The player must be standing on the map of the home village, since the comparison is with the
    // map index.
    if (person->clBI.GetMapIndex() != home) return SetMainExplain(GetTxtFromMgr(6481));
    if (hall->clOpenStrInfo.CityHall()->siResidentNum <= 0) return SetMainExplain(GetTxtFromMgr(7555));
    // Event 1 is refused while the current event village is already the home village. Event 2
    // opens its own dialog and sends nothing from here, event 3 is requested at once, and other
    // numbers do nothing.
    switch (offer->siNumber) {
        case 1:
            if (GovernmentHost().GetEventVillage() == home) return SetMainExplain(GetTxtFromMgr(7556));
            DialogHost().SendRequest<GAMEMSG_REQUEST_STARTVILLAGEEVENT>(SI32{1});
            return;
        case 2: return DialogHost().CreateInterface(DLG_MOFUMOFULIST, false);
        case 3: DialogHost().SendRequest<GAMEMSG_REQUEST_STARTVILLAGEEVENT>(SI32{3}); return;
        default: return;
    }
}

void CNCityhallEventDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    // The range is tested again before sending, so a mark outside 1 to MarkCount never goes out.
    // The current mark is left alone here; Action picks it up from the village record.
    if (!ok || msgNumber != kBoxNumber || m_siSelectedMark <= 0 || m_siSelectedMark > MarkCount()) return;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SETVILLAGEMARK>(m_siSelectedMark);
}

/*
 * Lets the chief place structures on the ten sites of the village whose city hall is in use, and
 * remove them. Create builds the controls, fills the list of kinds and requests the village's
 * slots; the periodic Action then copies the slots held by the village manager into m_siSlotUnique
 * and the button images. A click on a site sets the selected slot and its unique, a list selection
 * sets the picked kind, and the build and destroy buttons only open a confirmation box. RetMsgBox
 * tests those values once the box is confirmed, then sends the request or explains the refusal in
 * the text box.
 */
#include "dialogs/government/cityhall/CNCityHallConstructDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "dialogs/government/cityhall/CityhallRequests.h"
#include "graphics/FontCache.h"
#include "graphics/SurfaceText.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/Clock.h"

namespace {

constexpr SI32 kSuccessionState = 3;
constexpr SI16 kSlotWidth = 46;
constexpr SI16 kSlotHeight = 43;
constexpr SI32 kNameFontHeight = 11;
// Button position of each site, indexed by the village's slot number and not by place on the
// screen: site 0 stands at 16,127 while site 4 is above it at 16,79. Reordering the entries would
// show structures on the wrong sites.
constexpr struct {
    SI16 x, y;
} kSlotPlace[CNCityHallConstructDlg::kSlots] = {{16, 127}, {150, 175}, {216, 175}, {83, 127}, {16, 79},
                                                {150, 127}, {216, 79},  {216, 127}, {83, 175}, {16, 175}};
// Ties a structure unique to its image frame and the text number of its name. Frames may be
// shared: uniques 40 and 180 both use frame 1.
constexpr struct {
    SI32 unique, frame, text;
} kLooks[] = {{1, 0, 2830},     {10, 4, 1437},   {20, 3, 8600},   {40, 1, 1664},   {50, 2, 370},
              {60, 10, 8601},   {70, 7, 8602},   {90, 12, 8603},  {100, 6, 8604},  {110, 13, 8605},
              {130, 8, 1826},   {140, 11, 1836}, {160, 9, 2832},  {170, 5, 5360},  {180, 1, 9832}};

// Whoever opened it is the city hall in use.
cltCityHallManager* Hall() { return cityhall::Hall(); }
// Null stands both for a missing kind set and for an unknown unique; callers treat the two alike.
const cltStrKindInfo* StrKind(SI32 unique) {
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>();
    return kinds ? kinds->FindInfo(unique) : nullptr;
}
const cltVillageInfo* HallVillageInfo() {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    return villages ? villages->GetVillage(cityhall::HallVillage()) : nullptr;
}
bool InSuccession() {
    const cltCityHallManager* hall = Hall();
    return hall && hall->clOpenStrInfo.CityHall()->uiSuccessionState == kSuccessionState;
}
// Without an item manager the rate is 0, which CostPercent puts in its lowest band, 60 percent.
SI32 PriceRate() {
    const cltItemManager* items = MainManager<cltItemManager>();
    return items ? items->GetNPCPriceRate() : 0;
}

}  // namespace

// Either output pointer may be null. When the unique is not found neither is written, so a caller
// has to set its own default first, as RefreshSlots does with frame 0.
bool CNCityHallConstructDlg::SlotLook(SI32 unique, SI32* frame, SI32* nameText) {
    for (const auto& look : kLooks) {
        if (look.unique != unique) continue;
        if (frame) *frame = look.frame;
        if (nameText) *nameText = look.text;
        return true;
    }
    return false;
}

// Upper bounds are exclusive: a rate of 199 gives 60, 200 gives 70, and 500 or more gives 100.
SI32 CNCityHallConstructDlg::CostPercent(SI32 rate) {
    if (rate < 200) return 60;
    if (rate < 300) return 70;
    if (rate < 400) return 80;
    if (rate < 500) return 90;
    return 100;
}

CNCityHallConstructDlg::CNCityHallConstructDlg() = default;

CNCityHallConstructDlg::~CNCityHallConstructDlg() {
    m_bActionTimer = false;
    m_controls.Clear();
    for (auto& slot : m_pSlot) slot.reset();
}

CControllerObj* CNCityHallConstructDlg::GetControl(SI16 id) const { return m_controls.Get(id); }

// Static so that it can be passed as a plain function pointer; the cast recovers the instance, and
// a dialog of another class is ignored.
void CNCityHallConstructDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNCityHallConstructDlg*>(dialog)) self->OnEvent(event, controlId);
}

// When OpenSide returns false, no control is made and no selection state is touched.
void CNCityHallConstructDlg::Create() {
    CInterfaceFactory f;
    if (!cityhall::OpenSide(this, f, kLayoutFile, kDialogName, kIndex, &Callback)) return;
    m_controls.Make<CStaticText>(f, this, ID_ABLE_LABEL, "statictext_able_structure");
    m_controls.Make<CButton>(f, this, ID_DESTROY, "button_destruction");
    m_controls.Make<CButton>(f, this, ID_BUILD, "button_construction");
    m_controls.Make<CEditBox>(f, this, ID_EXPLAIN, "editbox_explain");
    m_controls.Make<CListBox>(f, this, ID_KINDS, "listbox_able_structure");
    m_controls.Make<CStaticText>(f, this, ID_BACKGROUND, "statictext_background");
    // The site buttons are made in code with consecutive ids, 4169 to 4178, so OnEvent gets the
    // site number back by subtracting ID_FIRST_SLOT.
    for (SI32 k = 0; k < kSlots; ++k) {
        m_pSlot[k] = std::make_unique<CButton>(this);
        m_pSlot[k]->Create(static_cast<SI16>(ID_FIRST_SLOT + k), "", kSlotSprite, 0, false, 0, kSlotPlace[k].x,
                           kSlotPlace[k].y, kSlotWidth, kSlotHeight, kSlotWidth, kSlotHeight);
    }

    m_siSelectedSlot = 0;
    m_siSelectedUnique = 0;
    m_siPickedKind = 0;
    m_bRefreshSlots = false;
    m_uiExplainTime = platform::GetMilliseconds();
    FillKinds();
    if (cltCityHallManager* hall = Hall()) {
        // The request goes out here, while the copying into the buttons is left to Action through
        // the flag.
        cityhall::SendVillage(GAMEMSG_REQUEST_VILLAGESTRSLOTS, hall->siOpenVillage);
        m_bRefreshSlots = true;
    }
    // An empty text does not blank the box during a succession: SetExplain then writes the notice
    // texts 5168 and 5169.
    if (InSuccession()) SetExplain("");
    // No site has been clicked yet, although m_siSelectedSlot is already 0. Both buttons stay
    // disabled until SelectSlot decides which of them fits the chosen site.
    for (SI16 id : {ID_DESTROY, ID_BUILD})
        if (CControllerObj* button = GetControl(id)) button->Enable(false);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNCityHallConstructDlg::FillKinds() {
    auto* list = m_controls.Get<CListBox>(ID_KINDS);
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>();
    if (!list) return;
    list->Clear();
    list->SetColumn(0, 90, GetTxtFromMgr(1612));
    list->SetColumn(1, 106, GetTxtFromMgr(1615));
    list->SetColumn(2, 80, GetTxtFromMgr(9859));
    // Held in 64 bits so that cost times percent is computed in 64 bits before the division. At a
    // rate of 250 the percentage is 70, and a cost of 1005 is listed as 703 because the fraction
    // is dropped.
    const SI64 percent = CostPercent(PriceRate());
    const bool newMarket = pclClient && pclClient->IsCountrySwitch(Switch_NewMarket);
    for (SI32 i = 0; kinds && i < MAX_STRKIND_NUMBER; ++i) {
        const cltStrKindInfo* kind = kinds->GetInfo(i);
        // The new market, unique 180, is listed only while its country switch is on; other kinds
        // need only be buildable.
        if (!kind || !kind->siBuildable || (kind->siUnique == kNewMarketUnique && !newMarket)) continue;
        char name[128] = {}, cost[32], extra[16];
        // The precision keeps the read inside szName even when the field is filled to its end
        // without a terminator.
        std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof kind->szName), kind->szName);
        std::snprintf(cost, sizeof cost, "%lld", static_cast<long long>(kind->siCost * percent / 100));
        std::snprintf(extra, sizeof extra, "%d", kind->siExtra);
        sListBoxItem item;
        // The unique travels as the value of column 0, where OnEvent reads it back when the row is
        // selected.
        item.SetTextAndValue(0, name, kind->siUnique);
        item.SetText(1, cost);
        item.SetText(2, extra);
        list->AddItem(&item);
    }
    list->Refresh();
}

// A null text counts as empty. Each call restarts the six seconds, even when the box is missing.
void CNCityHallConstructDlg::SetExplain(const char* text) {
    CControllerObj* box = GetControl(ID_EXPLAIN);
    const char* given = text ? text : "";
    char shown[1024];
    if (InSuccession() && given[0])
        std::snprintf(shown, sizeof shown, "%s\r\n\r\n%s\r\n%s", given, GetTxtFromMgr(5168), GetTxtFromMgr(5169));
    else if (InSuccession())
        std::snprintf(shown, sizeof shown, "%s\r\n%s", GetTxtFromMgr(5168), GetTxtFromMgr(5169));
    else
        std::snprintf(shown, sizeof shown, "%s", given);
    if (box) box->SetText(shown);
    m_uiExplainTime = platform::GetMilliseconds();
}

void CNCityHallConstructDlg::Action() {
    // SetExplain stamps the time anew, so the default text is rewritten about every six seconds
    // while no other message comes. This also lets the succession notice appear or go when the
    // hall's state changes with the dialog open.
    if (platform::GetMilliseconds() - m_uiExplainTime > kExplainMs) SetExplain("");
    if (m_bRefreshSlots) RefreshSlots();
}

void CNCityHallConstructDlg::RefreshSlots() {
    m_bRefreshSlots = false;
    const cltVillageInfo* village = HallVillageInfo();
    if (!village) return;
    // an emptied site keeps its image and unique until the dialog is opened again
    for (SI32 k = 0; k < kSlots; ++k) {
        const SI32 unique = village->clStrSlots.GetStr(k);
        if (unique == 0 || !StrKind(unique)) continue;
        // A kind without an entry in kLooks keeps frame 0, but its unique is still stored, so
        // SelectSlot sees the site as occupied.
        SI32 frame = 0;
        SlotLook(unique, &frame, nullptr);
        SetControlFileName(m_pSlot[k].get(), kSlotImage);
        m_pSlot[k]->m_siImageFrame = static_cast<SI16>(frame);
        m_siSlotUnique[k] = unique;
    }
}

void CNCityHallConstructDlg::DrawAfter(CSurface16* surface, SI16 x, SI16 y) {
    if (!surface || !IsShown()) return;
    const bool latin =
        ministry::InServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe);
    platform::TextCanvas canvas(TextSurfaceOf(*surface));
    canvas.SelectFont(g_FontCache.GetFont(kNameFontHeight, latin ? platform::kTextFaceTahoma : platform::kTextFaceGulim));
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    for (SI32 k = 0; k < kSlots; ++k) {
        SI32 nameText = 0;
        if (m_siSlotUnique[k] == 0 || !m_pSlot[k] || !SlotLook(m_siSlotUnique[k], nullptr, &nameText)) continue;
        const char* name = GetTxtFromMgr(nameText);
        const SI32 half = static_cast<SI32>(std::strlen(name)) / 2;
        // The name starts 25 to the right of the button's edge, less the square of half its byte
        // length: 8 bytes shift it left by 16, 12 bytes by 36.
        const SI32 left = m_pSlot[k]->m_siX + m_siX + x + 25 - half * half;
        const SI32 top = m_pSlot[k]->m_siY + m_siY + y + 30;
        // Black is drawn first and white over it one pixel right and down, which leaves a dark
        // edge that keeps the name readable on the image.
        canvas.SetTextColor(platform::TextRGB(0, 0, 0));
        canvas.TextOut(left, top, name, -1);
        canvas.SetTextColor(platform::TextRGB(255, 255, 255));
        canvas.TextOut(left + 1, top + 1, name, -1);
    }
}

// The box carries no data, only the number that RetMsgBox gets back; the selection stays in the
// members meanwhile.
void CNCityHallConstructDlg::Ask(SI32 title, SI32 text, SI16 number) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(title), GetTxtFromMgr(text), 1, number);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNCityHallConstructDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) return DeleteDialog();
    if (controlId == ID_KINDS) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        auto* list = m_controls.Get<CListBox>(ID_KINDS);
        SI16 row = -1, column = -1;
        if (list) list->GetSelectedIndex(&row, &column);
        // The row can leave -1 only through the list, so the list is known to exist here.
        if (row >= 0) m_siPickedKind = list->GetItemData(row, 0);
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_DESTROY) return Ask(1628, 1627, MSG_DESTROY);
    if (controlId == ID_BUILD) return Ask(1623, 1622, MSG_BUILD);
    if (controlId >= ID_FIRST_SLOT && controlId < ID_FIRST_SLOT + kSlots) SelectSlot(controlId - ID_FIRST_SLOT);
}

// An empty site allows building only, and a site with a buildable kind allows demolition only. A
// known kind that is not buildable allows neither, and the destroy button then shows text 10044 in
// place of 3961.
void CNCityHallConstructDlg::SelectSlot(SI32 k) {
    for (SI32 i = 0; i < kSlots; ++i)
        if (m_pSlot[i]) m_pSlot[i]->SetBorder(i == k);
    m_siSelectedSlot = k;
    m_siSelectedUnique = m_siSlotUnique[k];
    if (CControllerObj* build = GetControl(ID_BUILD)) build->Enable(m_siSelectedUnique == 0);
    CControllerObj* destroy = GetControl(ID_DESTROY);
    if (!destroy) return;
    const cltStrKindInfo* kind = StrKind(m_siSelectedUnique);
    const bool buildable = kind && kind->siBuildable;
    ministry::SetControlText(destroy, GetTxtFromMgr(kind && !buildable ? 10044 : 3961));
    destroy->Enable(buildable);
}

void CNCityHallConstructDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    cltCommonLogic* client = ClientLogic();
    if (!ok || !client) return;
    if (msgNumber == MSG_DESTROY) {
        if (m_siSelectedUnique == 0) return SetExplain(GetTxtFromMgr(1629));
        const cltStrKindInfo* kind = StrKind(m_siSelectedUnique);
        if (!kind || !kind->siBuildable) return SetExplain(GetTxtFromMgr(1630));
        DialogHost().SendRequest<GAMEMSG_REQUEST_DESTROYSTRUCTURE>(m_siSelectedSlot);
        return DeleteDialog();
    }
    if (msgNumber != MSG_BUILD) return;
    if (m_siPickedKind == 0) return SetExplain(GetTxtFromMgr(1624));
    const cltVillageInfo* village = HallVillageInfo();
    // A kind may stand only once in a village, whichever site was chosen.
    if (village && village->clStrSlots.Has(m_siPickedKind)) return SetExplain(GetTxtFromMgr(1625));
    if (m_siSelectedUnique != 0) return SetExplain(GetTxtFromMgr(1626));
    const cltVillageManager* villages = MainManager<cltVillageManager>(client);
    // A larger rank number is worse: rank 20 may still build the new market, rank 21 is refused.
    if (m_siPickedKind == kNewMarketUnique && villages &&
        villages->GetVillageRank(cityhall::HallVillage()) > kNewMarketBestRanks)
        return SetExplain(GetTxtFromMgr(9844));
    DialogHost().SendRequest<GAMEMSG_REQUEST_BUILDSTRUCTURE>(sSlotUnique{m_siSelectedSlot, m_siPickedKind});
    DeleteDialog();
}

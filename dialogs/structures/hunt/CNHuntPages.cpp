/*
 * Shows the hunting ground's monsters and stored dolls and turns clicks into requests to the
 * server. The pages read the shared cltHuntManager and never change its monsters or items
 * themselves: a click sends a request, and Action redraws once the manager's data differs. The
 * chief page keeps a copy of the stored dolls in the manager to notice such differences. The
 * change-map page works apart from this, with its own candidate list, a preview surface and a
 * confirming message box whose answer comes back through the window.
 */
#include "dialogs/structures/hunt/CNHuntPages.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NSprFile.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/protocol/Msg1900HuntRequests.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHuntManager.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "graphics/CGraphics.h"
#include "graphics/SurfaceText.h"
#include "graphics/Surface16.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"

namespace {

// The character id that has to be live before the enter button sends its request.
constexpr SI32 kOwnCharId = 1;

// An empty name is returned as null as well, so callers need a single test; kinds of 0 and below
// are not looked up.
const char* KindName(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const char* name = kinds && kind > 0 ? kinds->GetName(kind) : nullptr;
    return name && *name ? name : nullptr;
}

// The monster kind a stored doll stands for; 0 when the item is not known.
SI32 DollKind(SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>();
    const cltItemInfo* info = items && unique > 0 ? items->GetItemInfo(unique) : nullptr;
    return info ? info->siUseValue8 : 0;
}

// One row per monster entry whose kind has a name: name, level, number.
SI32 FillMonsterList(CListBox* list, const cltHuntManager& hunt) {
    // An entry holds kind, number and level in that order, while the row shows level before
    // number: {7, 20, 5} becomes the name of kind 7, then "5", then "20". Entries without a name
    // are skipped, so a row's position need not be the entry's index.
    if (!list) return 0;
    list->Clear();
    SI32 rows = 0;
    for (const SI16* entry : hunt.siMonster) {
        const char* name = KindName(entry[0]);
        if (!name) continue;
        sListBoxItem row;
        row.SetText(0, name);
        row.SetText(1, std::to_string(entry[2]).c_str());
        row.SetText(2, std::to_string(entry[1]).c_str());
        list->AddItem(&row);
        ++rows;
    }
    list->Refresh();
    return rows;
}

// Taking the widths as an array of exactly three lets the compiler refuse a call with another
// count.
void SetColumns(CListBox* list, const SI16 (&widths)[3]) {
    static constexpr SI32 kTitles[3] = {1705, 1506, 1706};
    if (!list) return;
    for (SI16 c = 0; c < 3; ++c) list->SetColumn(c, widths[c], GetTxtFromMgr(kTitles[c]));
    list->Refresh();
}


// Falls back to 0 when the page has no structure manager.
SI32 OpenVillage(const CNStrTabDlg* page) { return page->GetStrManager() ? page->GetStrManager()->siOpenVillage : 0; }

const cltMapTypeManager* MapTypes() {
    const cltMapManager* maps = MainManager<cltMapManager>();
    return maps ? maps->GetMapTypeManager() : nullptr;
}

}  // namespace

cltHuntManager* HuntManager() { return MainManager<cltHuntManager>(); }

// ---- entering ----

void CNHuntUserDlg::InitDlg() {
    SetControlMap(MAP_EXPLAIN, "editbox_explain");
    SetControlMap(MAP_MONSTERS, "listbox_monsterinfo");
    SetControlMap(MAP_ENTER, "button_enter");
    SetColumns(dynamic_cast<CListBox*>(GetMapped(MAP_MONSTERS)), {160, 88, 88});
    Refresh();
}

void CNHuntUserDlg::Action() {
    const CNStrBaseDlg* frame = GetFrame();
    // Refreshes when the window's counter is a multiple of 5, so at 10 but not at 11 to 14;
    // without a window it refreshes on each call.
    if (frame && frame->GetActionCounter() % 5 != 0) return;
    Refresh();
}

void CNHuntUserDlg::Refresh() {
    const cltHuntManager* hunt = HuntManager();
    if (!hunt) return;
    const UI32 entries = static_cast<UI32>(hunt->siValue);
    char text[256] = {};
    // Any value but 0 is put into text 1707; 0 shows the fixed text 1708 instead.
    if (entries != 0) FormatDataText(text, sizeof text, GetTxtFromMgr(1707), {static_cast<SI32>(entries)});
    else CopyStringN(text, GetTxtFromMgr(1708), sizeof text);
    SetControlText(MAP_EXPLAIN, text);
    FillMonsterList(dynamic_cast<CListBox*>(GetMapped(MAP_MONSTERS)), *hunt);
}

void CNHuntUserDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Id 0 is turned away before the comparison, so it can never be taken for the enter button.
    if (event != EVENT_BUTTON_CLICKED || controlId == 0 || controlId != GetMappedId(MAP_ENTER)) return;
    const cltCharManager* chars = MainManager<cltCharManager>();
    if (!chars || !chars->IsLiveCharId(kOwnCharId)) return;
    DialogHost().SendRequest<GAMEMSG_REQUEST_HUNT_ENTER>(static_cast<SI16>(strpages::MapVillageOf(strpages::OwnChar())));
}

// ---- the chief's monsters and storage ----

void CNHuntChiefDlg::InitDlg() {
    m_siSelectedStorage = -1;
    static constexpr const char* kNames[] = {"button_delete",        "button_add",          "button_input",
                                             "button_output",        "editbox_monsterlevel", "combobox_monsternumber",
                                             "editbox_inputnumber",  "listbox_monsterinfo", "combobox_monsterkind",
                                             "listview_myinventory", "listview_huntstg"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    const cltPersonInfo* person = strpages::OwnPerson();
    // Without a person the list gets no item array, and the fill below is skipped.
    m_clInventory.SetItems(MAX_ITEM_PER_PERSON, dynamic_cast<CListView*>(GetMapped(MAP_INVENTORY)),
                           person ? person->clCharItem.clItem : nullptr, CItemListSelection::MODE_ITEMS);
    if (person) m_clInventory.FillFromInventory(false);
    // The storage has no item array to follow; RefreshStorage hands it a freshly built one each
    // time.
    m_clStorage.SetItems(cltHuntManager::kItems, dynamic_cast<CListView*>(GetMapped(MAP_STORAGE)), nullptr,
                         CItemListSelection::MODE_ITEMS);
    RefreshStorage();
    SetColumns(dynamic_cast<CListBox*>(GetMapped(MAP_MONSTERS)), {96, 40, 40});
    if (auto* numbers = dynamic_cast<CComboBox*>(GetMapped(MAP_NUMBER))) {
        // Add reads the chosen text back as a number, so these entries must stay plain digits, and
        // above kMaxNumber they would be refused.
        for (const char* n : {"10", "20", "30"}) {
            sComboBoxItem item{};
            item.Set(0, n);
            numbers->AddItem(&item);
        }
    }
    // Cleared just before the list is built, so the first Action does not rebuild the same rows
    // for an older change.
    if (cltHuntManager* hunt = HuntManager()) hunt->bChanged = false;
    RefreshMonsterList();
    SetControlText(MAP_LEVEL, "1");
}

void CNHuntChiefDlg::RefreshStorage() {
    // The view is about to be refilled, so an earlier selection could point at a different doll.
    m_siSelectedStorage = -1;
    cltHuntManager* hunt = HuntManager();
    auto* kinds = dynamic_cast<CComboBox*>(GetMapped(MAP_KIND));
    if (kinds) kinds->Clear();
    if (!hunt) return;
    cltItem stored[cltHuntManager::kItems];
    for (SI32 i = 0; i < cltHuntManager::kItems; ++i) {
        // The copy is taken before empty slots are skipped. Otherwise an emptied slot would keep
        // its old copy, and Action would see a difference on each tick and refresh without end.
        hunt->clDollCopy[i] = sHuntDoll{hunt->siItem[i][0], hunt->siItem[i][1]};
        if (hunt->siItem[i][0] <= 0 || hunt->siItem[i][1] <= 0) continue;
        // Dolls stay at their slot's index, with gaps left empty, because Output uses the selected
        // index of the view as the slot number.
        stored[i].InitUnique(hunt->siItem[i][0]);
        stored[i].siItemNum = hunt->siItem[i][1];
        const char* kind = KindName(DollKind(hunt->siItem[i][0]));
        // The kind box offers a monster only when a doll for it is in storage and both the doll
        // and the kind have names.
        if (kinds && kind && MainManager<cltItemManager>() && MainManager<cltItemManager>()->GetName(hunt->siItem[i][0])) {
            sComboBoxItem item{};
            item.Set(0, kind);
            kinds->AddItem(&item);
        }
    }
    m_clStorage.FillFromItems(stored, false);
}

void CNHuntChiefDlg::RefreshMonsterList() {
    // The chosen name belongs to a row of the old list, so Delete does nothing until a row is
    // picked again.
    m_clChosenMonster.clear();
    const cltHuntManager* hunt = HuntManager();
    m_siMonsterRows = hunt ? FillMonsterList(dynamic_cast<CListBox*>(GetMapped(MAP_MONSTERS)), *hunt) : 0;
}

void CNHuntChiefDlg::Action() {
    cltHuntManager* hunt = HuntManager();
    if (!hunt) return;
    // The inventory is refilled on change only, not on each tick.
    if (m_clInventory.IsInventoryChanged()) m_clInventory.FillFromInventory(false);
    bool storageChanged = false;
    // Compares item and count slot by slot with the copy from the last RefreshStorage; going from
    // 5 dolls to 4 in one slot is enough to rebuild the view and the kind box.
    for (SI32 i = 0; i < cltHuntManager::kItems; ++i)
        storageChanged |= hunt->clDollCopy[i].siItemUnique != hunt->siItem[i][0] ||
                          hunt->clDollCopy[i].siCount != hunt->siItem[i][1];
    if (storageChanged) RefreshStorage();
    const CNStrBaseDlg* frame = GetFrame();
    if (hunt->bChanged) {
        // The flag is reset before the refill, so one change leads to one rebuild.
        hunt->bChanged = false;
        RefreshMonsterList();
    } else if (m_siMonsterRows == 0 && frame && frame->GetActionCounter() % 5 != 0) {
        RefreshMonsterList();
    }
}

// List events only record what is selected; the four buttons then act on that record. Each list
// branch returns, so its events never reach the button code.
void CNHuntChiefDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    if (controlId == GetMappedId(MAP_MONSTERS)) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_MONSTERS));
        // Both start at -1, so a list that reports no selection leaves the chosen name empty.
        SI16 row = -1, column = -1;
        if (list) list->GetSelectedIndex(&row, &column);
        const char* name = list && row >= 0 ? list->GetText(row, 0) : nullptr;
        m_clChosenMonster = name ? std::string(name).substr(0, 31) : std::string();
        return;
    }
    if (controlId == GetMappedId(MAP_INVENTORY)) {
        if (event == EVENT_LISTVIEW_LBUTTONDOWN) m_clInventory.UpdateSelection();
        return;
    }
    if (controlId == GetMappedId(MAP_STORAGE)) {
        auto* view = dynamic_cast<CListView*>(GetMapped(MAP_STORAGE));
        if (event == EVENT_LISTVIEW_LBUTTONDOWN && view) m_siSelectedStorage = view->GetSelectedIndex();
        return;
    }
    // one request per click: a double click raises other events too
    if (event != EVENT_BUTTON_CLICKED) return;
    // Turns the control id into one of the four button numbers; any other control gives -1 and is
    // ignored.
    const SI32 button = controlId == GetMappedId(MAP_DELETE)   ? MAP_DELETE
                        : controlId == GetMappedId(MAP_ADD)    ? MAP_ADD
                        : controlId == GetMappedId(MAP_INPUT)  ? MAP_INPUT
                        : controlId == GetMappedId(MAP_OUTPUT) ? MAP_OUTPUT
                                                               : -1;
    if (button < 0) return;
    // One test covers all four actions, and it comes after the button is recognised, so clicks
    // elsewhere do not bring up the refusal.
    if (!strpages::IsChief(GetStrManager())) return SetMainExplain(GetTxtFromMgr(strpages::kNotChiefText));
    if (button == MAP_DELETE) Delete();
    else if (button == MAP_ADD) Add();
    else if (button == MAP_INPUT) Input();
    else Output();
}

// The row is known by its name, so the kind is looked up first and then searched among the
// entries. A request goes out for each entry of that kind, carrying the entry's index: kind 12 in
// entries 0 and 3 sends two. The list itself changes once the manager's data does.
void CNHuntChiefDlg::Delete() {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const cltHuntManager* hunt = HuntManager();
    if (!kinds || !hunt || m_clChosenMonster.empty()) return;
    const SI32 kind = kinds->FindKindFromName(m_clChosenMonster.c_str());
    if (kind <= 0) return;
    for (SI32 i = 0; i < cltHuntManager::kMonsters; ++i)
        if (hunt->siMonster[i][0] == kind)
            DialogHost().SendRequest<GAMEMSG_REQUEST_HUNT_DELMONSTER>(sHuntDelMonster{OpenVillage(this), static_cast<SI16>(i), {}});
}

void CNHuntChiefDlg::Notice(SI32 text, SI32 value) {
    cltCommonLogic* client = ClientLogic();
    char body[256] = {};
    // A value of 0 means the text takes no number and is copied as it stands.
    if (value > 0) FormatDataText(body, sizeof body, GetTxtFromMgr(text), {value});
    else CopyStringN(body, GetTxtFromMgr(text), sizeof body);
    // The notice window is opened only when there is a client; otherwise the message is dropped.
    if (auto* notify = client ? DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG) : nullptr)
        notify->ShowText(GetTxtFromMgr(2150), body);
}

void CNHuntChiefDlg::Add() {
    const cltHuntManager* hunt = HuntManager();
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    auto* kindBox = dynamic_cast<CComboBox*>(GetMapped(MAP_KIND));
    if (!hunt || !kinds || !kindBox || kindBox->m_siSelected < 0) return;
    const char* chosen = kindBox->GetItemText(kindBox->m_siSelected);
    SI32 kind = 0;
    // The box holds just the kind's name, so the kind is found again through the dolls in storage,
    // stopping at the first match. If the doll has left since the box was filled, kind stays 0 and
    // nothing is sent.
    for (SI32 i = 0; i < cltHuntManager::kItems && kind == 0; ++i) {
        const SI32 doll = DollKind(hunt->siItem[i][0]);
        const char* name = hunt->siItem[i][0] != 0 ? KindName(doll) : nullptr;
        if (name && chosen && std::strcmp(name, chosen) == 0) kind = doll;
    }
    if (kind <= 0) return;
    const SI64 typedLevel = strpages::ReadInt64(GetControlText(MAP_LEVEL));
    const SI16 level = static_cast<SI16>(typedLevel);
    // Levels 1 and 100 both pass. A level outside the range ends without a message, unlike the
    // number tests below, which open a notice.
    if (level < 1 || level > 100) return;
    auto* numbers = dynamic_cast<CComboBox*>(GetMapped(MAP_NUMBER));
    const char* typed = numbers && numbers->m_siSelected >= 0 ? numbers->GetItemText(numbers->m_siSelected) : nullptr;
    const SI32 number = static_cast<SI32>(strpages::ReadInt64(typed));
    if (number < 1) return Notice(2151, 0);
    if (number > kMaxNumber) return Notice(2152, kMaxNumber);
    // Entries of the chosen kind are left out of the sum. With 20 of A and 30 of B, asking for 20
    // of A gives 30 + 20 = 50 and passes, while 20 of a new kind C gives 50 + 20 = 70, is over
    // kMaxTotal and is refused.
    SI32 others = 0;
    for (const SI16* entry : hunt->siMonster)
        if (entry[0] > 0 && entry[0] != kind) others += entry[1];
    if (others + number > kMaxTotal) return Notice(2152, kMaxTotal);
    DialogHost().SendRequest<GAMEMSG_REQUEST_HUNT_SETMONSTER>(sHuntSetMonster{OpenVillage(this), kind, level, static_cast<SI16>(number)});
}

// Moves dolls from the inventory to the storage. The request names both the item and its slot, and
// the amount must lie between 1 and what that slot holds.
void CNHuntChiefDlg::Input() {
    const SI32 slot = m_clInventory.GetSelectedIndex();
    const cltItem* item = slot >= 0 ? m_clInventory.GetItem(slot) : nullptr;
    if (!item || item->siUnique <= 0) return;
    const SI32 amount = static_cast<SI32>(strpages::ReadInt64(GetControlText(MAP_AMOUNT)));
    if (amount < 1 || amount > item->siItemNum) return;
    const cltItemManager* items = MainManager<cltItemManager>();
    const cltItemInfo* info = items ? items->GetItemInfo(item->siUnique) : nullptr;
    // Rare summon dolls are refused here with an explanation, so no request goes out for them.
    if (info && (info->uiAtb & ITEMINFOATB_RARE_SUMMONDOLL)) return SetMainExplain(GetTxtFromMgr(8581));
    DialogHost().SendRequest<GAMEMSG_REQUEST_HUNT_ITEMIN>(sHuntMoveItem{OpenVillage(this), item->siUnique, static_cast<SI16>(amount),
                                                    static_cast<SI16>(slot)});
}

void CNHuntChiefDlg::Output() {
    const cltHuntManager* hunt = HuntManager();
    // The selection is tested against the storage size before it is used as an index; -1 means
    // nothing is selected.
    if (!hunt || m_siSelectedStorage < 0 || m_siSelectedStorage >= cltHuntManager::kItems) return;
    const SI32 amount = static_cast<SI32>(strpages::ReadInt64(GetControlText(MAP_AMOUNT)));
    if (amount < 1) return;
    DialogHost().SendRequest<GAMEMSG_REQUEST_HUNT_ITEMOUT>(sHuntMoveItem{OpenVillage(this), hunt->siItem[m_siSelectedStorage][0],
                                                     static_cast<SI16>(amount), static_cast<SI16>(m_siSelectedStorage)});
}

// ---- the move to another hunting map ----

CNHuntChangeMapDlg::CNHuntChangeMapDlg() = default;
// Defined here because the header only declares CSurface16, and deleting the two surfaces needs
// the full type.
CNHuntChangeMapDlg::~CNHuntChangeMapDlg() = default;

void CNHuntChangeMapDlg::InitDlg() {
    static constexpr const char* kNames[] = {"imagestatic_map", "button_prev",     "button_setup",     "button_next",
                                             "editbox_cost",    "editbox_hunttype", "editbox_needlevel"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    // Collects the hunting maps in rising order, so a position is an index into this list and not
    // a map number: with hunting maps 3, 8 and 20, position 1 is map 8.
    m_clCandidates.clear();
    if (const cltMapTypeManager* types = MapTypes())
        for (SI32 unique = 1; unique <= kMaxCandidates; ++unique)
            if (const sMapTypeInfo* info = types->GetInfo(unique); info && info->bHunt == 1)
                m_clCandidates.push_back(unique);
    m_siPosition = 0;
    ShowMap();
}

void CNHuntChangeMapDlg::ShowMap() {
    // This also covers an empty candidate list, where position 0 is already out of range.
    if (m_siPosition < 0 || m_siPosition >= static_cast<SI32>(m_clCandidates.size())) return;
    const SI32 map = m_clCandidates[static_cast<size_t>(m_siPosition)];
    const cltMapTypeManager* types = MapTypes();
    const char* name = types && map > 0 ? types->GetName(map) : nullptr;
    if (!name) return;
    char file[128];
    // The name serves as both folder and file: "forest" gives map\forest\forest.spr.
    std::snprintf(file, sizeof file, "map\\%s\\%s.spr", name, name);
    CSprFile spr;
    // A sprite that cannot be loaded ends the call before the surfaces are touched. From here on,
    // each way out has to free it.
    if (!g_Graphics.LoadSpr(file, &spr)) return;
    m_pDrawn.reset();
    m_pPreview.reset();
    // Two surfaces are needed: the sprite is drawn at full size into the first and then scaled
    // into the second.
    if (g_Graphics.CreateOffScreen(m_pDrawn, spr.GetXSize(), spr.GetYSize()) != 1 ||
        g_Graphics.CreateOffScreen(m_pPreview, kPreviewWidth, kPreviewHeight) != 1) {
        ReportError("Error", "%s", "wkcn");
        // Both are dropped on failure, so DrawAfter finds no preview and draws nothing.
        m_pDrawn.reset();
        m_pPreview.reset();
        g_Graphics.FreeSpr(&spr);
        return;
    }
    {
        // The inner block ends the drawing scope before the blit below reads the same surface.
        CSurfaceDrawScope scope(g_Graphics, m_pDrawn.get());
        if (scope.IsLocked()) g_Graphics.PutSpr(&spr, 0, 0, 0, false);
    }
    g_Graphics.FreeSpr(&spr);
    CGraphicsDevice& device = g_Graphics.Device();
    device.FillSurface(m_pPreview.get(), 0);
    // Rectangles include their last pixel, hence the -1. The whole map is fitted to 280 by 140
    // whatever its shape: one of 560 by 560 is halved in width and quartered in height.
    device.StretchBlit(m_pPreview.get(), {0, 0, kPreviewWidth - 1, kPreviewHeight - 1}, m_pDrawn.get(),
                       {0, 0, m_pDrawn->GetWidth() - 1, m_pDrawn->GetHeight() - 1});
    if (const sMapTypeInfo* info = types->GetInfo(map)) {
        char text[64];
        strpages::MoneyText(info->siPrice, text, sizeof text);
        SetControlText(MAP_COST, text);
        SetControlText(MAP_LEVEL, std::to_string(info->siNeedLevel).c_str());
        // The type text is the same for all candidates; just cost and level come from the map's
        // information.
        SetControlText(MAP_TYPE, GetTxtFromMgr(5512));
    }
}

void CNHuntChangeMapDlg::DrawAfter(CSurface16* surface, SI16 x, SI16 y) {
    const CNStrBaseDlg* frame = GetFrame();
    const CControllerObj* image = GetMapped(MAP_IMAGE);
    if (!surface || !IsShown() || !m_pPreview || !frame || !image) return;
    // Positions are relative to the parent, so window, page and image offsets are added up: 100 +
    // 10 + 20 with x at 0 gives left 130 and right 409. A negative sum is moved to 0, keeping the
    // full size.
    const SI32 left = std::max(0, x + frame->m_siX + m_siX + image->m_siX);
    const SI32 top = std::max(0, y + frame->m_siY + m_siY + image->m_siY);
    const SI32 right = left + kPreviewWidth - 1, bottom = top + kPreviewHeight - 1;
    CGraphicsDevice& device = g_Graphics.Device();
    // The blit comes before the scope below takes hold of the target surface for the outline.
    device.StretchBlit(surface, {left, top, right, bottom}, m_pPreview.get(), {0, 0, kPreviewWidth - 1, kPreviewHeight - 1});
    CSurfaceDrawScope scope(g_Graphics, surface);
    if (!scope.IsLocked()) return;
    // The clip area belongs to the shared device, so it is saved here and put back after the
    // outline; left narrowed, it would cut off later drawing.
    const sClipRect clip = device.GetClipArea();
    device.SetClipArea(left, top, right, bottom);
    g_Graphics.DrawBox(left, top, right, bottom, kOutlineColor);
    device.SetClipArea(clip.left, clip.top, clip.right, clip.bottom);
}

void CNHuntChangeMapDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != EVENT_BUTTON_CLICKED || controlId == 0) return;
    // With no candidates last is -1, so at position 0 both the next and the setup branch return
    // before the list is indexed.
    const SI32 last = static_cast<SI32>(m_clCandidates.size()) - 1;
    if (controlId == GetMappedId(MAP_PREV)) {
        if (m_siPosition <= 0) return;
        --m_siPosition;
        ShowMap();
    } else if (controlId == GetMappedId(MAP_NEXT)) {
        if (m_siPosition >= last) return;
        ++m_siPosition;
        ShowMap();
    } else if (controlId == GetMappedId(MAP_SETUP)) {
        if (m_siPosition < 0 || m_siPosition > last) return;
        // The map number is fixed at this moment and travels with the box, so paging on while the
        // box is open does not change what is confirmed.
        const SI32 map = m_clCandidates[static_cast<size_t>(m_siPosition)];
        const cltMapManager* maps = MainManager<cltMapManager>();
        const SI32 village = OpenVillage(this);
        // Choosing the map the village's hunting ground already uses is answered with a text; this
        // test comes before the one for the chief.
        if (maps && maps->GetMapTypeUnique(village + HUNT_MAP_OFFSET) == map)
            return SetMainExplain(GetTxtFromMgr(1534));
        if (!strpages::IsChief(GetStrManager())) return SetMainExplain(GetTxtFromMgr(strpages::kNotChiefText));
        cltCommonLogic* client = ClientLogic();
        if (!client) return;
        sMsgBox box{};
        // The window is named as the receiver when there is one, and CNHuntDlg::RetMsgBox passes
        // the answer to this page.
        box.Set(GetFrame() ? static_cast<CDialogController*>(GetFrame()) : this, GetTxtFromMgr(5530),
                GetTxtFromMgr(5529), 1, MSG_SETUP);
        DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&map), sizeof map);
    }
}

void CNHuntChangeMapDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // the map number: all four bytes
    if (msgNumber != MSG_SETUP || !ok || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    SI32 map = 0;
    // Copied byte by byte because a UI8 pointer need not be aligned for an SI32.
    std::memcpy(&map, data, sizeof map);
    // Reached only after a confirmed box; the page's position and preview are not consulted again.
    DialogHost().SendRequest<GAMEMSG_REQUEST_CHANGEHUNTMAP>(sChangeHuntMap{map, static_cast<UI8>(RANKTYPE_HUNT), {}});
}

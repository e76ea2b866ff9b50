/*
 * Shows the player's carried items in up to four windows of one class: the main window, one for
 * the horse and two for bags. Each window covers its own range of slots. Create builds every
 * window in the main form, and SetupSubWindow then turns it into a side window. Action compares a
 * private copy of the items with the person record and calls Refresh when they differ. The layout
 * (normal, extended or mini) is state shared by all windows; the main window applies it and shows
 * or hides the others.
 */
#include "dialogs/menus/CNNewInventoryDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/MakingFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/InventoryCommon.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "graphics/SprCache.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "platform/TextCanvas.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexTrade.h"

using namespace inventory;

namespace {

constexpr char kLayout[] = "NInterface/Data/NNewInventoryDlg/DLG_NewInventory.ddf";
constexpr char kDialogEntry[] = "dialog_NewInventory";
constexpr char kFrameNormal[] = "NInterface/interface/INTERFACE_218x280_00_000.SPR";
constexpr char kFrameExtended[] = "NInterface/interface/INTERFACE_218x239_00_000.SPR";
constexpr char kFrameHorseMain[] = "NInterface/interface/INTERFACE_182x239_00_000.SPR";
constexpr char kFrameMini[] = "NInterface/interface/INTERFACE_84x240_00_000.SPR";
constexpr char kFrameBag[] = "NInterface/interface/INTERFACE_182x151_00_000.SPR";
constexpr char kCycleSprite[] = "NInterface/Button/BUTTON_Min_Max_24X38_00_000.SPR";
constexpr char kCloseSprite[] = "NInterface/common/Common_12x12_00_000.SPR";
constexpr char kRowMarks[] = "NInterface/Common/Common_10X7_00_000.Spr";
constexpr SI16 kTop = 250;
// The bag windows sit directly below the extended main window: 250 + 239 is 489, so the frames
// overlap by one pixel.
constexpr SI16 kBagTop = 488;
constexpr UI32 kTextColor = InterfaceRGB(80, 100, 135);
constexpr UI32 kOverColor = InterfaceRGB(225, 50, 50);
enum : SI32 {
    TEXT_TITLE = 5067,
    TEXT_TITLE_HORSE = 4661,
    TEXT_SUBTITLE_FIRST = 6349,
    TEXT_WEIGHT = 1158,
};
constexpr SI32 kMakeQuest = 85;

// Client-wide: the held slot, the layout flags, the last shown values and the making selection.
struct sShared {
    // -1 stands for no held slot; 0 is a real slot.
    SI16 siHeld = -1;
    // At most one of the two layout flags stays set once a layout has been applied; with neither
    // set the layout is normal.
    bool bExtended = false;
    bool bMini = false;
    // False makes the next ShowWeight write its text even when the values equal the stored ones.
    bool bWeightShown = false;
    SI32 siLastWeight = 0;
    SI32 siLastCapacity = 0;
    bool bWatched = false;
    // Level, bonus and the five ability values as last seen by WatchChanges; they mean nothing
    // until bWatched is set.
    SI32 siWatch[7] = {};
    sMakingSelection clMaking;
};
// Created on first use, so it is ready whichever window asks for it first.
sShared& Shared() {
    static sShared shared;
    return shared;
}

// Null when the dialog is not there or is of another class, so callers test the result before they
// use it.
CNNewInventoryDlg* Window(SI16 index) {
    cltCommonLogic* c = ClientLogic();
    return c ? dynamic_cast<CNNewInventoryDlg*>(DialogHost().GetDialog(index)) : nullptr;
}

// Without client logic the layout is computed for a screen 800 wide.
SI16 ScreenWidth() {
    cltCommonLogic* c = ClientLogic();
    return static_cast<SI16>(c ? c->GetScreenXSize() : 800);
}

SI32 ScreenMode() {
    cltCommonLogic* c = ClientLogic();
    return c ? ClientCore()->GetScreenMode() : 0;
}

}  // namespace

// ---- shared state ----

SI16 CNNewInventoryDlg::GetHeldSlot() { return Shared().siHeld; }
void CNNewInventoryDlg::SetHeldSlot(SI16 slot) { Shared().siHeld = slot; }
// Mini is tested first and wins while both flags are set, as happens for a moment when the
// extended layout is chosen from mini.
CNNewInventoryDlg::eLayout CNNewInventoryDlg::GetLayout() {
    return Shared().bMini ? LAYOUT_MINI : Shared().bExtended ? LAYOUT_EXTENDED : LAYOUT_NORMAL;
}
sMakingSelection& CNNewInventoryDlg::MakingSelection() { return Shared().clMaking; }
void CNNewInventoryDlg::ResetShared() { Shared() = sShared(); }

// ---- construction ----

CNNewInventoryDlg::CNNewInventoryDlg(SI16 index) : m_siIndex(index) {
    // the main window is built first with every client; the windows share its state
    if (index == kMainIndex) ResetShared();
}

CNNewInventoryDlg::~CNNewInventoryDlg() {
    // the controls leave the dialog's list before the dialog goes
    m_pMall.reset();
    m_pMake.reset();
    m_pEnchant.reset();
    m_pMini.reset();
    m_pExtend.reset();
    m_pSpaceBox.reset();
    m_pWeight.reset();
    for (auto& d : m_pDecor) d.reset();
    m_pList.reset();
    for (auto& t : m_pTarget) t.reset();
}

// The toolkit calls a plain function, so the window is recovered from the dialog pointer; a dialog
// of another class is ignored.
void CNNewInventoryDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNNewInventoryDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Builds the window in the main form and leaves it hidden. A second call does nothing. Side
// windows go through this too and need SetupSubWindow afterwards to get their own index, frame and
// place.
void CNNewInventoryDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    bool built = false;
    if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
        built = factory.CreateDialog(this, kMainIndex, kDialogEntry, &Callback, false);
    // If the layout file or its entry cannot be used, an empty dialog of the same kind is made by
    // hand, so the code below has a dialog to work on either way.
    if (!built)
        CDialogBase::CreateDialog(kMainIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", kFrameNormal, 0, true, 9, 0, 0,
                                  218, 280, true, true, true, 0);
    // Aligned with the right edge of the screen: at a width of 800 the window starts at 582.
    SetRect(static_cast<SI16>(ScreenWidth() - 218), kTop, m_siWidth, m_siHeight);
    SetControlFileName(GetCloseButton(), kCloseSprite);
    for (auto& item : m_Items) item.Init();

    // Creates one control from the layout. On failure the holder goes back to null, which is why
    // the rest of the class tests each control before using it.
    auto make = [this, &factory](auto& holder, SI16 id, const char* name) {
        using T = typename std::remove_reference_t<decltype(holder)>::element_type;
        holder = std::make_unique<T>(this);
        if (!factory.CreateController(holder.get(), id, name, 0)) holder.reset();
    };
    make(m_pMall, ID_MALL, "button_NONAME3");
    make(m_pMake, ID_MAKE, "button_NONAME5");
    make(m_pEnchant, ID_ENCHANT, "button_NONAME4");
    make(m_pWeight, ID_WEIGHT, "statictext_weight");
    make(m_pList, ID_LIST, "listview_NONAME1");
    make(m_pTarget[0], ID_HORSE_TARGET, "listview_NONAME2");
    make(m_pTarget[1], ID_BAG1_TARGET, "listview_NONAME4");
    make(m_pTarget[2], ID_BAG2_TARGET, "listview_NONAME3");
    make(m_pMini, ID_MINI, "button_NONAME1");
    make(m_pExtend, ID_EXTEND, "button_NONAME2");
    make(m_pDecor[0], ID_DECOR1, "statictext_NONAME1");
    make(m_pDecor[1], ID_DECOR2, "statictext_NONAME2");
    make(m_pDecor[2], ID_DECOR3, "statictext_NONAME3");
    make(m_pSpaceBox, ID_SPACEBOX, "button_space_box");
    const SI16 frames[3] = {13, 17, 17};
    for (SI32 i = 0; i < 3; ++i)
        if (m_pDecor[i]) m_pDecor[i]->m_siImageFrame = frames[i];

    // With the space box switch the mini button takes over stepping through the layouts, so the
    // extend button is hidden and its place is given to the column of the other buttons.
    if (Switch(Switch_SpaceBox)) {
        if (m_pMini) {
            SetControlFileName(m_pMini.get(), kCycleSprite);
            m_pMini->MoveBy(-3, 0);
        }
        const SI16 extendY = m_pExtend ? m_pExtend->m_siY : 0;
        ShowControl(ID_EXTEND, false);
        // Each button is placed 44 below the one moved just before it, so the order of these moves
        // matters. If the extend button was at 60, make goes to 60, enchant to 104, mall to 148
        // and the space box to 192.
        MoveControl(ID_MAKE, m_pMake ? m_pMake->m_siX : 0, extendY);
        if (m_pMake) MoveControl(ID_ENCHANT, m_pEnchant ? m_pEnchant->m_siX : 0, static_cast<SI16>(m_pMake->m_siY + 44));
        if (m_pEnchant) MoveControl(ID_MALL, m_pMall ? m_pMall->m_siX : 0, static_cast<SI16>(m_pEnchant->m_siY + 44));
        if (m_pMall)
            MoveControl(ID_SPACEBOX, m_pSpaceBox ? m_pSpaceBox->m_siX : 0, static_cast<SI16>(m_pMall->m_siY + 44));
    } else {
        ShowControl(ID_SPACEBOX, false);
    }
    if (m_pWeight) {
        const bool large = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Korea | ConstServiceArea_English |
                                                                        ConstServiceArea_USA | ConstServiceArea_QZTChina |
                                                                        ConstServiceArea_Europe);
        m_pWeight->m_siFontHeight = large ? 11 : 10;
        m_pWeight->m_uiTextColor = kTextColor;
    }
    SetTitle(GetTxtFromMgr(TEXT_TITLE), kTextColor, 11, 0, 0);
    m_bBuilt = true;
    // In screen mode 2 the weight text is used for the number of occupied slots instead.
    if (ScreenMode() == 2) ShowSlotCount();
    else ShowWeight();
    m_bActionTimer = true;
    Show(false);
}

// Turns a window made by Create into the horse window or one of the bag windows. Other indexes,
// the main one included, are ignored. It hides controls, so they must exist already.
void CNNewInventoryDlg::SetupSubWindow(SI16 index) {
    if (index < kHorseIndex || index > kBag2Index) return;
    m_siIndex = index;
    // Create gave the dialog the main window's index; from here on it carries its own.
    m_siDialogId = index;
    m_bMovable = false;
    if (GetCloseButton()) GetCloseButton()->Show(false);
    for (SI16 id : {ID_HORSE_TARGET, ID_BAG1_TARGET, ID_BAG2_TARGET, ID_MALL, ID_MAKE, ID_ENCHANT, ID_DECOR1, ID_DECOR2,
                    ID_DECOR3, ID_WEIGHT})
        ShowControl(id, false);
    const SI16 w = ScreenWidth();
    if (index == kHorseIndex) {
        // On a screen 800 wide this window covers 401 to 619, and the narrow main window beside it
        // starts at 618, so their frames share a pixel column.
        Place(static_cast<SI16>(w - 399), kTop, 218, 239, kFrameExtended);
        ShowControl(ID_MINI, true);
        ShowControl(Switch(Switch_SpaceBox) ? ID_SPACEBOX : ID_EXTEND, true);
    } else {
        // The first bag stands at the right edge and the second to its left: at a width of 800
        // they start at 618 and 437.
        Place(static_cast<SI16>(w - (index == kBag1Index ? 182 : 363)), kBagTop, 182, 151, kFrameBag);
        if (m_pList) m_pList->SetRect(3, 17, 180, 134, 180, 134);
        for (SI16 id : {ID_MINI, ID_EXTEND, ID_SPACEBOX}) ShowControl(id, false);
    }
    // The titles are consecutive texts in the order of the window indexes, with the horse first at
    // 6349.
    SetTitle(GetTxtFromMgr(TEXT_SUBTITLE_FIRST + index - kHorseIndex), kTextColor, 11, 0, 0);
    Refresh();
}

// ---- helpers ----

CControllerObj* CNNewInventoryDlg::GetControl(SI16 id) const {
    switch (id) {
        case ID_CLOSE: return GetCloseButton();
        case ID_MALL: return m_pMall.get();
        case ID_MAKE: return m_pMake.get();
        case ID_ENCHANT: return m_pEnchant.get();
        case ID_WEIGHT: return m_pWeight.get();
        case ID_LIST: return m_pList.get();
        case ID_HORSE_TARGET: return m_pTarget[0].get();
        case ID_BAG1_TARGET: return m_pTarget[1].get();
        case ID_BAG2_TARGET: return m_pTarget[2].get();
        case ID_MINI: return m_pMini.get();
        case ID_EXTEND: return m_pExtend.get();
        case ID_DECOR1: return m_pDecor[0].get();
        case ID_DECOR2: return m_pDecor[1].get();
        case ID_DECOR3: return m_pDecor[2].get();
        case ID_SPACEBOX: return m_pSpaceBox.get();
        default: return nullptr;
    }
}

void CNNewInventoryDlg::ShowControl(SI16 id, bool show) {
    if (CControllerObj* control = GetControl(id)) control->Show(show);
}

void CNNewInventoryDlg::MoveControl(SI16 id, SI16 x, SI16 y) {
    if (CControllerObj* control = GetControl(id)) control->SetPos(x, y);
}

void CNNewInventoryDlg::Place(SI16 x, SI16 y, SI16 width, SI16 height, const char* frame) {
    SetFrameSprite(frame);
    SetRect(x, y, width, height);
}

// Together with GetCellCount this gives each window its slots: main 15 to 34, horse 35 to 54,
// first bag 55 to 66, second bag 67 to 78. ShowSlotCount repeats these ranges as numbers, so a
// change has to be made in both places.
SI16 CNNewInventoryDlg::GetFirstSlot() const {
    switch (m_siIndex) {
        case kHorseIndex: return 35;
        case kBag1Index: return 55;
        case kBag2Index: return 67;
        default: return 15;
    }
}

SI16 CNNewInventoryDlg::GetCellCount() const { return m_siIndex == kBag1Index || m_siIndex == kBag2Index ? 12 : 20; }

// A slot out of range yields a shared empty item, so the reference can be used without a test. The
// contents are those of the last Refresh, not the live record.
const cltItem& CNNewInventoryDlg::GetCopy(SI32 slot) const {
    static const cltItem empty{};
    return slot >= 0 && slot < kSlots ? m_Items[slot] : empty;
}

// ---- the main window's operations ----

void CNNewInventoryDlg::Open() {
    Show(true);
    Shared().bExtended = false;
    SetExtendedLayout(false);
    Refresh();
}

// The shared layout flags are left alone here; Open resets them.
void CNNewInventoryDlg::HideAll() {
    for (SI16 index : {kMainIndex, kHorseIndex, kBag1Index, kBag2Index})
        if (CNNewInventoryDlg* w = Window(index)) w->Show(false);
}

void CNNewInventoryDlg::EnableMakeButton(bool enable) {
    if (m_pMake) m_pMake->Enable(enable);
}

// The flag is only a wish at this point: ApplyExtendedLayout clears it again when the player has
// neither horse nor bag.
void CNNewInventoryDlg::SetExtendedLayout(bool on) {
    Shared().bExtended = on;
    if (on) ApplyExtendedLayout();
    else ApplyNormalLayout();
}

void CNNewInventoryDlg::SetMiniLayout(bool on) {
    Shared().bMini = on;
    if (on) ApplyMiniLayout();
    else ApplyNormalLayout();
}

// Undoes both other layouts, so it sets every position and visibility they may have changed. It
// clears the mini flag itself but leaves the extended flag to its callers.
void CNNewInventoryDlg::ApplyNormalLayout() {
    Shared().bMini = false;
    Place(static_cast<SI16>(ScreenWidth() - 218), kTop, 218, 280, kFrameNormal);
    SetTitle(GetTxtFromMgr(TEXT_TITLE), kTextColor, 11, 0, 0);
    MoveControl(ID_LIST, 40, 17);
    MoveControl(ID_WEIGHT, 96, 3);
    for (SI16 id : {ID_HORSE_TARGET, ID_BAG1_TARGET, ID_BAG2_TARGET, ID_MALL, ID_MAKE, ID_ENCHANT, ID_MINI, ID_DECOR1,
                    ID_DECOR2, ID_DECOR3, ID_WEIGHT})
        ShowControl(id, true);
    ShowControl(Switch(Switch_SpaceBox) ? ID_SPACEBOX : ID_EXTEND, true);
    m_bMovable = true;
    // The close button is placed from the window's width, so this has to follow Place: 218 puts it
    // at 202.
    if (GetCloseButton()) GetCloseButton()->SetPos(static_cast<SI16>(m_siWidth - 16), 3);
    for (SI16 index : {kHorseIndex, kBag1Index, kBag2Index})
        if (CNNewInventoryDlg* w = Window(index)) w->Show(false);
}

void CNNewInventoryDlg::ApplyExtendedLayout() {
    const bool horse = HasHorse();
    // 10 stands for the bag of the first bag window and 13 for that of the second, here and in the
    // other calls.
    const bool bag1 = HasBag(10), bag2 = HasBag(13);
    // There is nothing to extend to, so the flag is taken back and the normal layout applied.
    if (!horse && !bag1 && !bag2) {
        Shared().bExtended = false;
        ApplyNormalLayout();
        return;
    }
    Shared().bMini = false;
    const SI16 toggle = Switch(Switch_SpaceBox) ? ID_SPACEBOX : ID_EXTEND;
    // Laid out first as if there were no horse; with a horse the block below replaces frame, title
    // and positions.
    Place(static_cast<SI16>(ScreenWidth() - 218), kTop, 218, 239, kFrameExtended);
    SetTitle(GetTxtFromMgr(TEXT_TITLE), kTextColor, 11, 0, 0);
    for (SI16 id : {ID_HORSE_TARGET, ID_BAG1_TARGET, ID_BAG2_TARGET, ID_DECOR1, ID_DECOR2, ID_DECOR3})
        ShowControl(id, false);
    for (SI16 id : {SI16{ID_MALL}, SI16{ID_MAKE}, SI16{ID_ENCHANT}, SI16{ID_MINI}, toggle}) ShowControl(id, true);
    m_bMovable = false;
    // The button column moves over to the horse window, which becomes the left part of the pair.
    // The main window loses its buttons, shrinks to 182 and moves its list from the button column
    // to the left edge.
    if (horse) {
        if (CNNewInventoryDlg* w = Window(kHorseIndex)) {
            w->Show(true);
            for (SI16 id : {ID_MALL, ID_MAKE, ID_ENCHANT}) w->ShowControl(id, true);
            w->Refresh();
        }
        Place(static_cast<SI16>(ScreenWidth() - 182), kTop, 182, 239, kFrameHorseMain);
        SetTitle(GetTxtFromMgr(TEXT_TITLE_HORSE), kTextColor, 11, 0, 0);
        MoveControl(ID_LIST, 3, 17);
        MoveControl(ID_WEIGHT, 60, 3);
        for (SI16 id : {SI16{ID_MALL}, SI16{ID_MAKE}, SI16{ID_ENCHANT}, SI16{ID_MINI}, toggle}) ShowControl(id, false);
    }
    // Follows either placement, as the width is now 218 or 182 and the button goes to 202 or 166.
    if (GetCloseButton()) GetCloseButton()->SetPos(static_cast<SI16>(m_siWidth - 16), 3);
    // Called with true or false, so a bag window also disappears here once its bag is gone.
    if (CNNewInventoryDlg* w = Window(kBag1Index)) {
        w->Show(bag1);
        if (bag1) w->Refresh();
    }
    if (CNNewInventoryDlg* w = Window(kBag2Index)) {
        w->Show(bag2);
        if (bag2) w->Refresh();
    }
}

void CNNewInventoryDlg::ApplyMiniLayout() {
    // Must be cleared before the Refresh below, which would otherwise put the extended layout back
    // and drop the mini flag.
    Shared().bExtended = false;
    for (SI16 index : {kHorseIndex, kBag1Index, kBag2Index})
        if (CNNewInventoryDlg* w = Window(index)) w->Show(false);
    Refresh();
    SetFrameSprite(kFrameMini);
    // The frame picture is named for a width of 84 while the window itself is 68 wide; at 800 it
    // covers 716 to 784.
    SetRect(static_cast<SI16>(ScreenWidth() - 84), kTop, 68, 240);
    SetTitle(nullptr, kTextColor, 13, 0, 0);
    MoveControl(ID_LIST, 40, 17);
    m_bMovable = false;
    // Making stays within reach in the mini layout only under the automatic making switch.
    ShowControl(ID_MAKE, Switch(Switch_AutoMakeItem));
    for (SI16 id : {ID_MALL, ID_ENCHANT, ID_HORSE_TARGET, ID_BAG1_TARGET, ID_BAG2_TARGET, ID_DECOR1, ID_DECOR2, ID_DECOR3})
        ShowControl(id, false);
    ShowControl(ID_MINI, true);
    // Under the space box switch the mini button alone leads out of this layout; otherwise the
    // extend button is offered too.
    if (Switch(Switch_SpaceBox)) ShowControl(ID_SPACEBOX, false);
    else ShowControl(ID_EXTEND, true);
    // The weight has no room here and ShowWeight skips the mini layout, but the slot count of
    // screen mode 2 is still shown.
    const bool slotCount = ScreenMode() == 2;
    ShowControl(ID_WEIGHT, slotCount);
    if (slotCount) MoveControl(ID_WEIGHT, -25, 3);
}

// Copies the player's items and rebuilds the list cells of this window's slots, then marks the
// slots in use by the making window.
void CNNewInventoryDlg::Refresh() {
    const SI16 first = GetFirstSlot();
    const SI16 last = static_cast<SI16>(first + GetCellCount() - 1);
    if (m_pList) {
        m_pList->Clear();
        m_pList->m_siIndexBase = first;
    }
    cltItemManager* items = Items();
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* me = Player();
    const bool expiredMark = Switch(Switch_DateOverItemNoDestroy);
    // The loop copies all slots, not just the ones this window shows, because IsItemChanged
    // compares the whole array. A slot left out would keep reporting a change.
    for (SI32 slot = 0; slot < kSlots; ++slot) {
        const cltItem* live = PersonItem(slot);
        if (live) m_Items[slot] = *live;
        else m_Items[slot].Init();
        const cltItem& item = m_Items[slot];
        if (!m_pList || !items || item.siUnique <= 0 || slot < first || slot > last) continue;
        SI32 image = 0, frame = 0;
        const char* name = items->GetName(item.siUnique);
        // An item without a picture or a name gets no cell, though its copy has been stored.
        if (!items->GetItemGImgNum(item.siUnique, image, frame) || !name) continue;
        char explain[512] = {};
        items->GetExplain(&item, std::span<char>(explain, sizeof explain), 0, false, false, me ? me->GetKind() : 0, true);
        sListViewItem cell;
        SI32 days = 0;
        // Less than zero days left means the item has run out; it is overlaid, and only under the
        // switch that keeps such items from being destroyed.
        if (expiredMark && c && ClientCore()->GetItemRemainDays(&item, days) && days < 0) cell.uiOverlay |= LISTVIEW_OVERLAY_2;
        // The cell's place counts from the window's first slot: slot 57 in the first bag window is
        // cell 2.
        cell.Set(static_cast<SI16>(image), static_cast<SI16>(frame), static_cast<SI16>(slot - first),
                 static_cast<UI16>(item.siItemNum), name, explain, 0, item.IsNotEnchanted(items) ? 1 : 0);
        m_pList->AddItem(&cell);
    }
    if (m_pList && HasDialog(DLG_NEWMAKEITEM)) {
        const sMakingSelection& s = Shared().clMaking;
        // Takes absolute slots and drops those that belong to another window, so each window marks
        // its own share of the one selection. Unset negative slots drop out the same way.
        auto mark = [this, first, last](SI32 slot) {
            if (slot >= first && slot <= last) m_pList->SetItemFlag(slot, 1);
        };
        for (SI32 slot : s.siMaterialPos) mark(slot);
        for (SI32 slot : s.siToolPos) mark(slot);
        mark(s.siEnchantItemSlot);
        mark(s.siEnchantMaterialSlot);
        for (SI16 slot : s.siElementSlot) mark(slot);
    }
    // A change of items may have added or removed the horse or a bag, so the extended layout is
    // worked out again. This does not loop: that method refreshes the side windows, and they fail
    // the test for the main index.
    if (m_siIndex == kMainIndex && Shared().bExtended && IsShown()) ApplyExtendedLayout();
}

void CNNewInventoryDlg::ShowWeight() {
    if (m_siIndex != kMainIndex || Shared().bMini || !m_pWeight) return;
    const cltCharClient* me = Player();
    if (!me) return;
    const SI32 weight = me->GetTotalWeight(), capacity = me->GetMaxWeight();
    sShared& s = Shared();
    // The text is formatted and set only when one of the two values has moved since the last time.
    if (s.bWeightShown && weight == s.siLastWeight && capacity == s.siLastCapacity) return;
    s.bWeightShown = true;
    s.siLastWeight = weight;
    s.siLastCapacity = capacity;
    char text[128] = {};
    // Weights are stored in tenths: 1234 is shown as 123.4. The colour changes only above the
    // capacity, not at it.
    FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_WEIGHT), {weight * 0.1, capacity * 0.1});
    m_pWeight->m_uiTextColor = weight > capacity ? kOverColor : kTextColor;
    m_pWeight->SetText(text, platform::DT_LEFT);
}

// Counts occupied slots in the live record against the slots the player has: 20 at first, 20 more
// with a horse and 12 for each bag. A horse and one bag make 52. Side windows keep the text empty.
void CNNewInventoryDlg::ShowSlotCount() {
    if (!m_pWeight) return;
    if (m_siIndex != kMainIndex) {
        m_pWeight->SetText("", platform::DT_LEFT);
        return;
    }
    SI32 used = 0, capacity = 0;
    auto count = [&used, &capacity](SI32 first, SI32 last) {
        capacity += last - first + 1;
        for (SI32 slot = first; slot <= last; ++slot)
            if (const cltItem* item = PersonItem(slot); item && item->siUnique != 0) ++used;
    };
    count(15, 34);
    if (HasHorse()) count(35, 54);
    if (HasBag(10)) count(55, 66);
    if (HasBag(13)) count(67, 78);
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(used), static_cast<int>(capacity));
    // Action calls this again and again, so an unchanged text is not set a second time.
    if (m_pWeight->GetStoredText() && std::strcmp(m_pWeight->GetStoredText(), text) == 0) return;
    m_pWeight->SetText(text, platform::DT_LEFT);
}

// A byte-by-byte comparison of the whole array, so a change in any field of any item counts,
// including slots this window does not show. Without a person record nothing counts as changed.
bool CNNewInventoryDlg::IsItemChanged() const {
    const cltPersonInfo* person = Person();
    if (!person) return false;
    return std::memcmp(m_Items, person->clCharItem.clItem, sizeof m_Items) != 0;
}

void CNNewInventoryDlg::WatchChanges() {
    const cltPersonInfo* person = Person();
    if (!person) return;
    const auto& common = person->clIP.clCommon;
    const SI32 now[7] = {common.siLevel, common.siBonus, common.clBA.siStr, common.clBA.siDex,
                         common.clBA.siVit, common.clBA.siMag, common.clBA.siHnd};
    sShared& s = Shared();
    // The first call just stores the values, since there is nothing yet to compare them with.
    if (!s.bWatched) {
        s.bWatched = true;
        std::memcpy(s.siWatch, now, sizeof now);
        return;
    }
    if (std::memcmp(s.siWatch, now, sizeof now) == 0) return;
    std::memcpy(s.siWatch, now, sizeof now);
    Refresh();
}

// The text is updated only while the window is shown, but the item check also runs when it is
// hidden, so GetCopy stays current.
void CNNewInventoryDlg::Action() {
    if (IsShown()) {
        if (ScreenMode() == 2) ShowSlotCount();
        else ShowWeight();
    }
    if (IsItemChanged()) {
        Refresh();
        // Comes after Refresh, so the copies are already up to date when the making selection is
        // matched to the items.
        if (HasDialog(DLG_NEWMAKEITEM)) SyncMakingSelection();
    }
    WatchChanges();
}

void CNNewInventoryDlg::DrawBack(SI16, SI16) {}

void CNNewInventoryDlg::DrawFront(SI16 x, SI16 y) {
    if (m_siIndex != kMainIndex || !m_pList || !m_pList->IsShown()) return;
    CInterfaceMgr* mgr = GetManager();
    const CSprFile* marks = mgr ? mgr->GetSprCache().GetSpr(kRowMarks) : nullptr;
    if (!marks) return;
    // The marks follow the list, which ApplyExtendedLayout moves to the left when there is a
    // horse: 7 from the window's edge instead of 43.
    const SI32 left = x + m_siX + (Shared().bExtended && HasHorse() ? 7 : 43);
    // Five rows of four slots, 44 apart: the marks lie at 20, 64, 108, 152 and 196, and the row
    // number picks the frame.
    for (SI32 row = 0; row < 5; ++row) g_Graphics.PutSpr(marks, left, y + m_siY + 20 + row * 44, row, false);
}

// ---- the buttons ----

void CNNewInventoryDlg::OnButton(SI32 event, SI32 controlId) {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    switch (controlId) {
        case ID_CLOSE: HideAll(); return;
        case ID_MALL:
            // A mall window that is already open is left where it is. After creation it is looked
            // up again, so a failed creation simply places nothing.
            if (!DialogHost().GetDialog(DLG_ITEMMALLPRODUCT)) {
                PlaySound("SOUND_EFFECT_MENU_CLICK");
                DialogHost().CreateInterface(DLG_ITEMMALLPRODUCT, false);
                if (CDialogBase* mall = DialogHost().GetDialog(DLG_ITEMMALLPRODUCT))
                    mall->SetRect(303, 205, mall->m_siWidth, mall->m_siHeight);
            }
            return;
        case ID_MAKE:
        case ID_ENCHANT: {
            // Reported before the test for an open making window, so the click counts for the
            // quest even if the window is there already.
            if (controlId == ID_MAKE) QuestProgress(kMakeQuest, Shared().clMaking.clEnchantMaterial.siUnique);
            if (DialogHost().GetDialog(DLG_NEWMAKEITEM)) return;
            DialogHost().CreateInterface(DLG_NEWMAKEITEM, false);
            PlaySound("SOUND_EFFECT_MENU_CLICK");
            // Making and enchanting share one dialog; the enchant button only turns it to the
            // other page.
            if (controlId == ID_ENCHANT)
                if (auto* making = DialogHost().GetDialogFace<cltMakingWindowFace>(DLG_NEWMAKEITEM)) making->ShowEnchantPage();
            // In the extended layout with a horse or the second bag, the making window is put at a
            // fixed place of its own.
            if ((HasHorse() || HasBag(13)) && Shared().bExtended)
                if (CDialogBase* making = DialogHost().GetDialog(DLG_NEWMAKEITEM))
                    making->SetRect(450, 205, making->m_siWidth, making->m_siHeight);
            return;
        }
        case ID_MINI:
            if (event != EVENT_BUTTON_CLICKED) return;
            // The horse window has this button too, so the change is carried out on the main
            // window whichever one was clicked.
            if (CNNewInventoryDlg* main = Window(kMainIndex)) {
                // Without the space box switch the button just turns mini on and off. With it the
                // button cycles normal, extended, mini and back to normal; a player without horse
                // or bag goes from normal straight to mini.
                if (!Switch(Switch_SpaceBox)) {
                    main->SetMiniLayout(!Shared().bMini);
                } else if (Shared().bMini) {
                    main->SetMiniLayout(false);
                } else if (Shared().bExtended) {
                    main->SetMiniLayout(true);
                } else if (HasHorse() || HasBag(10) || HasBag(13)) {
                    main->SetExtendedLayout(true);
                } else {
                    main->SetMiniLayout(true);
                }
            }
            return;
        case ID_EXTEND:
            if (event != EVENT_BUTTON_CLICKED) return;
            // From the mini layout this leads to the extended one, because mini has cleared the
            // extended flag.
            if (CNNewInventoryDlg* main = Window(kMainIndex)) main->SetExtendedLayout(!Shared().bExtended);
            return;
        case ID_SPACEBOX: DialogHost().CreateInterface(DLG_SPACEBOX, false); return;
        default: return;
    }
}

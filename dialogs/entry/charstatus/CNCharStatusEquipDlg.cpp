/*
 * Shows what the player or one of three summons wears, and turns clicks and drops on those slots
 * into queued item requests. m_siTab picks the wearer: -1 is the person, 0 to 2 a summon. Reload
 * copies the live records into m_clPerson and m_clShown and fills the slot views; Action compares
 * the copies with the live records and reloads on a difference. Moves are not applied here: they
 * wait in m_clQueue until PopRequest takes them. The weapon and clothes swaps send their message
 * at once instead.
 */
#include "dialogs/entry/charstatus/CNCharStatusEquipDlg.h"

#include <cstdio>
#include <cstring>
#include <span>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0300Items.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "common/records/DialogIndexMall.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NEquip.ddf";
constexpr const char* kDialogEntry = "dialog_Equip";
constexpr const char* kBackSpr = "NInterface/Interface/INTERFACE_300X264_00_000.SPR";
constexpr const char* kMarkSpr = "NInterface/Image/Image_40x40_00_000.SPR";
constexpr SI32 kFormatCentre = 37;
constexpr SI16 kMarkFrame = 14;
constexpr UI32 kSelectedColor = InterfaceRGB(50, 60, 85);
constexpr UI32 kUnselectedColor = InterfaceRGB(140, 150, 180);
// Worn slots that hold a bag. BagRule ties slot 10 to item slots 55 to 66 and slot 13 to slots 67
// to 78.
constexpr SI32 kFirstBag = 10;
constexpr SI32 kSecondBag = 13;
constexpr SI32 kPlayerId = 1;

bool CountryOn(SI32 n) {
    const cltCommonLogic* c = ClientLogic();
    return c && c->IsCountrySwitch(n);
}

CInterfaceMgr* Mgr() {
    cltCommonLogic* c = ClientLogic();
    return c ? MainManager<CInterfaceMgr>(c) : nullptr;
}

bool IsInventory(SI32 dialog) { return dialog == 197 || dialog == 238 || dialog == 239 || dialog == 240; }

void Tab(CButton* button, bool selected) {
    if (!button) return;
    button->m_uiTextColor = selected ? kSelectedColor : kUnselectedColor;
    button->m_siFontWeight = selected ? 700 : 400;
    button->Refresh();
}

// Returns 0 for a failed lookup as well as for a kind without an equip class; UpdateTabs disables
// the tab in either case.
SI32 EquipClassOf(SI32 kind) {
    cltCommonLogic* c = ClientLogic();
    const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
    if (!kinds) return 0;
    const cltKindInfo* info =
        CountryOn(Switch_Summon_Separate) ? kinds->GetSummonKindInfo(kind) : kinds->GetKindInfo(kind);
    return info ? cltItemManager::GetSummonEquipClass(*info) : 0;
}

}  // namespace

CNCharStatusEquipDlg::CNCharStatusEquipDlg() = default;

// FreeSpr takes the CSprFile objects, so it must run before the unique_ptr members delete them.
// Both pointers are null if Create never ran.
CNCharStatusEquipDlg::~CNCharStatusEquipDlg() {
    for (auto& view : m_pSlots) view.reset();
    for (auto& button : m_pButtons) button.reset();
    if (m_pBack) g_Graphics.FreeSpr(m_pBack.get());
    if (m_pMark) g_Graphics.FreeSpr(m_pMark.get());
}

void CNCharStatusEquipDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNCharStatusEquipDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

CListView* CNCharStatusEquipDlg::GetSlotView(SI32 slot) const {
    return slot >= 0 && slot < kSlots ? m_pSlots[slot].get() : nullptr;
}

// Maps ids 44 to 50 onto m_pButtons 0 to 6, so ID_WEAPON, 48, is entry 4. Other ids give null, as
// does a call before Create.
CButton* CNCharStatusEquipDlg::GetButton(SI16 id) const {
    return id >= ID_TAB_PERSON && id <= ID_TRANSFORM ? m_pButtons[id - ID_TAB_PERSON].get() : nullptr;
}

// The buttons must be made before the Enable and Show calls further down, which use the result of
// GetButton without a null check.
void CNCharStatusEquipDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 300, 330);
    char name[32];
    for (SI32 i = 0; i < 7; ++i) {
        m_pButtons[i] = std::make_unique<CButton>(this);
        // Layout names count from 1 but ids and indexes from 0: i = 0 is button_NONAME1 with id
        // 44. The slot views follow suit, listview_NONAME1 getting id 29.
        std::snprintf(name, sizeof name, "button_NONAME%d", i + 1);
        factory.CreateController(m_pButtons[i].get(), static_cast<SI16>(ID_TAB_PERSON + i), name, 0);
    }
    for (SI32 n = 0; n < kSlots; ++n) {
        m_pSlots[n] = std::make_unique<CListView>(this);
        std::snprintf(name, sizeof name, "listview_NONAME%d", n + 1);
        factory.CreateController(m_pSlots[n].get(), static_cast<SI16>(ID_FIRST_SLOT + n), name, 0);
    }
    SelectTab(0);
    for (SI16 id = ID_TAB_SUMMON1; id <= ID_TAB_SUMMON3; ++id) GetButton(id)->Enable(false);
    if (!CountryOn(Switch_Transform)) GetButton(ID_TRANSFORM)->Show(false);
    m_pBack = std::make_unique<CSprFile>();
    m_pMark = std::make_unique<CSprFile>();
    g_Graphics.LoadSpr(kBackSpr, m_pBack.get());
    g_Graphics.LoadSpr(kMarkSpr, m_pMark.get());
    for (auto& item : m_clShown) item.Init();
    for (auto& item : m_clPerson) item.Init();
    SetTitle(GetTxtFromMgr(5678), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    m_bActionTimer = true;
    Show(false);
    m_siTab = -1;
}

// n is a button position, one above m_siTab: 0 is the person, 1 to 3 the summons. This changes the
// look alone; callers set m_siTab themselves.
void CNCharStatusEquipDlg::SelectTab(SI32 n) {
    for (SI32 i = 0; i < 4; ++i) Tab(GetButton(static_cast<SI16>(ID_TAB_PERSON + i)), i == n);
}

// Opens on the person tab whatever was shown before. m_uiRiding is primed so that the first Action
// does not reload for a riding state already on display.
void CNCharStatusEquipDlg::ShowPage() {
    Show(true);
    m_siTab = -1;
    SelectTab(0);
    UpdateTabs();
    Reload();
    m_uiRiding = Riding() ? 1 : 0;
}

void CNCharStatusEquipDlg::HidePage() {
    Show(false);
    m_siTab = -1;
}

bool CNCharStatusEquipDlg::Riding() const {
    const cltPersonInfo* person = charstatus::OwnPerson();
    return person && person->clHorseInfo.uiRiding == 1;
}

// m_clSummons is the baseline for Action, which rebuilds the tabs when a live summon kind departs
// from it.
void CNCharStatusEquipDlg::UpdateTabs() {
    const cltPersonInfo* person = charstatus::OwnPerson();
    m_clSummons.Copy(person ? &person->clSummonInfo : nullptr);
    if (!person) m_clSummons.Clear();
    const cltCharClient* me = charstatus::OwnChar();
    const char* own = me ? me->GetName() : nullptr;
    if (CButton* tab = GetButton(ID_TAB_PERSON)) tab->SetText(own && own[0] ? own : GetTxtFromMgr(1159), kFormatCentre);
    for (SI32 i = 0; i < 3; ++i) {
        CButton* tab = GetButton(static_cast<SI16>(ID_TAB_SUMMON1 + i));
        const sSummon* summon = m_clSummons.GetSummon(i);
        if (!tab) continue;
        if (summon && summon->siKind > 0) {
            // The name is copied at its full fixed length, so the extra zeroed byte is what ends a
            // name that fills MAX_SUMMON_NAME.
            char text[MAX_SUMMON_NAME + 1] = {};
            std::memcpy(text, summon->szName, MAX_SUMMON_NAME);
            tab->SetText(text, kFormatCentre);
            tab->Enable(EquipClassOf(summon->siKind) != 0);
        } else {
            tab->SetText("", kFormatCentre);
            tab->Enable(false);
        }
    }
}

// The person copy is renewed before the slots, because on the person tab m_clShown is taken from
// it; a summon tab reads the live summon record. Call this after setting m_siTab, or the views
// keep the former wearer's items.
void CNCharStatusEquipDlg::Reload() {
    cltPersonInfo* person = charstatus::OwnPerson();
    for (SI32 i = 0; i < kPersonItems; ++i) {
        if (person) m_clPerson[i] = person->clCharItem.clItem[i];
        else m_clPerson[i].Init();
    }
    for (auto& view : m_pSlots)
        if (view) view->Clear();
    cltItemManager* items = MainManager<cltItemManager>();
    const cltCharClient* me = charstatus::OwnChar();
    cltCommonLogic* c = ClientLogic();
    const bool marks = !CountryOn(Switch_StatusBug) && m_siTab == -1;
    for (SI32 n = 0; n < kSlots; ++n) {
        const cltItem* source = &m_clPerson[n];
        if (m_siTab >= 0) source = person ? person->clSummonInfo.GetEquipItem(m_siTab, n) : nullptr;
        if (source) m_clShown[n] = *source;
        else m_clShown[n].Init();
        const cltItem& item = m_clShown[n];
        CListView* view = m_pSlots[n].get();
        // an empty view reports its own slot too, not slot 0
        if (view) view->m_siIndexBase = static_cast<SI16>(n);
        if (!view || !items || item.siUnique <= 0) continue;
        SI32 image = 0, frame = 0;
        const char* name = items->GetName(item.siUnique);
        if (!items->GetItemGImgNum(item.siUnique, image, frame) || !name) continue;
        char explain[512] = {};
        items->GetExplain(&item, std::span<char>(explain, sizeof explain), 0, false, false, me ? me->GetKind() : 0,
                          true);
        sListViewItem cell;
        cell.Set(static_cast<SI16>(image), static_cast<SI16>(frame), 0, static_cast<UI16>(item.siItemNum), name,
                 explain, 0, 0);
        SI32 reason = 0;
        // The overlay marks a worn item that CheckCondition turns down. It is limited to the
        // person tab through marks.
        if (marks && c && !CheckCondition(items, item.siUnique, MainManager<cltCharManager>(c), kPlayerId, &reason))
            cell.uiOverlay |= LISTVIEW_OVERLAY_3;
        view->AddItem(&cell);
        view->SetShowCounts(item.CanPile(items));
    }
}

// Polls in a fixed order: dirty mark, summon kinds, items, riding. An early return loses nothing,
// since a difference not yet handled is still there on the next call.
void CNCharStatusEquipDlg::Action() {
    cltPersonInfo* person = charstatus::OwnPerson();
    if (!person) return;
    // the person-status answer marks a shown page
    if (cltCommonLogic* c = ClientLogic(); c && DialogHost().TakeDialogDirty(kIndex)) Reload();
    for (SI32 i = 0; i < 3; ++i) {
        const sSummon* now = person->clSummonInfo.GetSummon(i);
        const sSummon* kept = m_clSummons.GetSummon(i);
        // A missing summon counts as kind 0, so gaining, losing or replacing one ends here. The
        // page returns to the person tab because the selected index may now mean another summon or
        // none.
        if ((now ? now->siKind : 0) != (kept ? kept->siKind : 0)) {
            m_siTab = -1;
            SelectTab(0);
            UpdateTabs();
            Reload();
            return;
        }
    }
    // Compares the raw bytes of the eighty items, so a changed count reloads the page just as a
    // different item does. Summon equipment is not in m_clPerson and needs the separate test
    // below.
    bool changed = std::memcmp(static_cast<const void*>(m_clPerson.data()),
                               static_cast<const void*>(person->clCharItem.clItem), sizeof m_clPerson) != 0;
    if (!changed && m_siTab >= 0) {
        for (SI32 n = 0; n < kShown && !changed; ++n) {
            const cltItem* worn = person->clSummonInfo.GetEquipItem(m_siTab, n);
            if (!worn) continue;
            changed = worn->siUnique != m_clShown[n].siUnique || worn->siItemNum != m_clShown[n].siItemNum;
        }
    }
    if (changed) {
        Reload();
        return;
    }
    const UI8 riding = Riding() ? 1 : 0;
    if (riding != m_uiRiding) {
        Reload();
        m_uiRiding = riding;
    }
}

// Marks at most three slots, one weapon and a costume pair. m_siMarks is reset first so that
// GetLastMarks tells of this pass alone, and it stays at -1 on a summon tab.
void CNCharStatusEquipDlg::DrawBack(SI16 x, SI16 y) {
    m_siMarks = {-1, -1, -1};
    if (m_pBack) g_Graphics.PutSpr(m_pBack.get(), m_siX + x + 5, m_siY + y + 52, 0, false);
    if (m_siTab != -1) return;
    const cltCharClient* me = charstatus::OwnChar();
    if (!me) return;
    size_t count = 0;
    auto mark = [&](SI32 slot) {
        const CListView* view = GetSlotView(slot);
        if (!view || count >= m_siMarks.size()) return;
        m_siMarks[count++] = static_cast<SI16>(slot);
        if (m_pMark) g_Graphics.PutSpr(m_pMark.get(), m_siX + view->m_siX + x, m_siY + view->m_siY + y, kMarkFrame, false);
    };
    // The slot number comes from the character and is used as an index, so its range is tested
    // before the lookup.
    auto filled = [&](SI32 slot) { return slot >= 0 && slot < kPersonItems && m_clPerson[slot].siUnique > 0; };
    const SI32 weapon = me->siEquipSlot[0];
    if ((weapon == 2 || weapon == 8) && filled(weapon)) mark(weapon);
    const SI32 body = me->siEquipSlot[1];
    const SI32 head = me->siEquipSlot[2];
    // The body slot chooses the pair: 12 marks slots 11 and 12, 1 marks slots 0 and 1. The head
    // slot has no say in which pair, but if it is empty neither is marked.
    if ((body == 1 || body == 12) && filled(body) && head >= 0 && filled(head)) {
        if (body == 12) {
            mark(11);
            mark(12);
        } else {
            mark(0);
            mark(1);
        }
        if (CButton* b = GetButton(ID_WEAPON)) b->SetToolTip(GetTxtFromMgr(5344));
        if (CButton* b = GetButton(ID_TAB_SUMMON3)) b->SetToolTip(GetTxtFromMgr(body == 1 ? 5343 : 5345));
    }
}

// One filled weapon slot, 2 or 8, is enough, but a transformed character is refused. The held slot
// is dropped at the end so that the next press starts a new pick.
void CNCharStatusEquipDlg::ChangeWeapon() {
    cltCharClient* me = charstatus::OwnChar();
    cltCommonLogic* c = ClientLogic();
    if (!me || !c || me->siTransformKind > 0) return;
    const cltPersonInfo* person = charstatus::OwnPerson();
    if (!person) return;
    if (person->clCharItem.clItem[2].siUnique <= 0 && person->clCharItem.clItem[8].siUnique <= 0) return;
    DialogHost().SendBytes(kMsgWeaponSwap, nullptr, 0);
    me->SetCurrentOrder(2);
    EntryHost().StopPendingOrder();
    m_siHeldSlot = -1;
}

// Needs both costume pairs complete, slots 0 and 1 and slots 11 and 12. If slot 11 alone is empty,
// nothing is sent and no notice appears. KeyAction comes here too, so the checks serve the key and
// the button alike.
void CNCharStatusEquipDlg::ChangeClothes() {
    const cltPersonInfo* person = charstatus::OwnPerson();
    if (!person) return;
    const cltItem* slots = person->clCharItem.clItem;
    for (SI32 slot : {12, 1, 0, 11})
        if (slots[slot].siUnique <= 0) return;
    for (SI32 dress : {23150, 9280, 9290})
        if (slots[12].siUnique == dress) return;
    for (SI32 hat : {13270, 13280, 13290})
        if (slots[11].siUnique == hat) return;
    DialogHost().SendBytes(kMsgClothesSwap, nullptr, 0);
    m_siHeldSlot = -1;
}

// Accepts kinds 1 to 399; otherwise the present tab stays. The second summon has index 1, so
// m_siTab becomes 1 and the lit button is at position 2.
void CNCharStatusEquipDlg::ChooseSummonTab(SI32 index) {
    const cltPersonInfo* person = charstatus::OwnPerson();
    const sSummon* summon = person ? person->clSummonInfo.GetSummon(index) : nullptr;
    if (!summon || summon->siKind < 1 || summon->siKind > 399) return;
    m_siTab = static_cast<SI16>(index);
    Reload();
    SelectTab(index + 1);
}

// On a summon tab slots 0 to 14 come from m_clShown, while 15 to 79 still lead to the person's
// items: slot 3 is the summon's, slot 60 the person's. That lets a move between a summon and the
// inventory use one numbering. The pointer leads into the page's copies, which the next Reload
// overwrites.
cltItem* CNCharStatusEquipDlg::ItemAt(SI32 slot) {
    if (m_siTab >= 0 && slot >= 0 && slot < kShown) return &m_clShown[slot];
    if (slot >= 0 && slot < kPersonItems) return &m_clPerson[slot];
    return nullptr;
}

// A bag moves only when empty, and not into its own space. Moving slot 13 to 70 fails because 70
// lies in 67 to 78; moving it to 40 fails if one of those twelve slots is filled. The notice is
// shown here, so callers just return.
bool CNCharStatusEquipDlg::BagRule(SI32 from, SI32 to) {
    if (from != kFirstBag && from != kSecondBag) return true;
    const SI32 first = from == kFirstBag ? 55 : 67;
    if (to >= first && to <= first + 11) {
        charstatus::Notice(1167, 1168);
        return false;
    }
    for (SI32 slot = first; slot <= first + 11; ++slot) {
        if (m_clPerson[slot].siUnique != 0) {
            charstatus::Notice(1165, 1166);
            return false;
        }
    }
    return true;
}

// The action carries its own copy of the item, so a later Reload does not alter a waiting request.
// The copy reads sizeof a.uiItem bytes, which must not exceed the size of cltItem. Passing ex as
// true suppresses the sound.
void CNCharStatusEquipDlg::Queue(SI32 code, SI32 value, SI32 extra1, SI32 extra2, const cltItem& item, bool ex) {
    sItemAction a{};
    a.siCode = static_cast<SI16>(code);
    a.siValue = value;
    a.siValue8 = extra1;
    a.siValue12 = extra2;
    std::memcpy(a.uiItem, &item, sizeof a.uiItem);
    if (!ex)
        if (cltItemManager* items = MainManager<cltItemManager>()) items->PlayItemSound(item.siUnique, 1);
    m_clQueue.Add(a);
}

// Serves an empty target or a pile; a filled target that cannot pile ends the move without a
// notice. Targets 0 to 14 are worn slots and get the extra checks.
void CNCharStatusEquipDlg::MoveItem(SI32 from, SI32 to) {
    if (!BagRule(from, to)) return;
    const cltItem* source = ItemAt(from);
    const cltItem* target = ItemAt(to);
    if (!source || !target) return;
    cltItemManager* items = MainManager<cltItemManager>();
    if (target->siUnique > 0 && !target->CanPile(items)) return;
    if (to >= 0 && to < kShown) {
        if (source->IsNotEnchanted(items)) {
            charstatus::Notice(5662, 5663);
            return;
        }
        const cltCharClient* me = charstatus::OwnChar();
        const cltItemInfo* info = items ? items->GetItemInfo(source->siUnique) : nullptr;
        const SI32 kind = me ? me->GetKind() : 0;
        // East items are for kinds 5 and 6, west items for 7 and 8, so kind 7 is refused an east
        // item. Kind 0 passes both tests, and it is also the value used when there is no own
        // character.
        if (info && (((info->uiAtb & CANUSEITEM_TYPE_EAST) && kind != 0 && kind != 5 && kind != 6) ||
                     ((info->uiAtb & CANUSEITEM_TYPE_WEST) && kind != 0 && kind != 7 && kind != 8))) {
            charstatus::Notice(6023, 6024);
            return;
        }
    }
    // Target and source share one value, with the target in the upper sixteen bits: from 60 to 3
    // gives 3 * 65536 + 60 = 196668.
    Queue(REQUEST_MOVE, to << 16 | (from & 0xFFFF), 0, 0, *source, false);
}

void CNCharStatusEquipDlg::ExchangeItem(SI32 from, SI32 to) {
    if (!BagRule(from, to)) return;
    if (from < 0 || from >= kPersonItems) return;
    const cltItem& source = m_clPerson[from];
    if (to >= 0 && to < kShown && source.IsNotEnchanted(MainManager<cltItemManager>())) {
        charstatus::Notice(5662, 5663);
        return;
    }
    Queue(REQUEST_WEAR_OVER, to << 16 | (from & 0xFFFF), 0, 0, source, false);
}

// True means the drop landed on a slot, not that a request was queued, since a rule may still have
// refused it. Control 29 is slot 0 and control 42 is slot 13.
bool CNCharStatusEquipDlg::OnDrop(sDragItem* drag) {
    if (!drag || drag->siKind != DRAGITEM_KIND_ITEM || !IsInventory(drag->siSourceDialogId)) return false;
    if (drag->siTargetControlId < ID_FIRST_SLOT || drag->siTargetControlId > ID_LAST_SLOT) return false;
    const SI32 target = drag->siTargetControlId - ID_FIRST_SLOT;
    const SI32 source = drag->siSourceSlot;
    if (m_siTab == -1 && m_clPerson[target].siUnique != 0) ExchangeItem(source, target);
    else MoveItem(source, target);
    return true;
}

bool CNCharStatusEquipDlg::PopRequest(sItemAction* action) {
    if (!action) return false;
    return m_clQueue.PopFront(*action);
}

// Turns the control under the cursor into an item slot number, or -1 when the held item cannot go
// there.
SI32 CNCharStatusEquipDlg::PickTarget() {
    CInterfaceMgr* mgr = Mgr();
    CDialogController* dialog = nullptr;
    CControllerObj* control = nullptr;
    if (!mgr || !mgr->DialogAtCursor(&dialog, &control) || !dialog || !control) return -1;
    const SI32 id = control->m_siId;
    if (dialog == this && id >= ID_FIRST_SLOT && id <= ID_LAST_SLOT) return id - ID_FIRST_SLOT;
    if (!IsInventory(dialog->m_siDialogId)) return -1;
    const cltCharClient* me = charstatus::OwnChar();
    const cltItem* held = ItemAt(m_siHeldSlot);
    // These controls stand for a whole section, so CanAddInv looks for a place that takes the held
    // item and reports it in pos.
    auto section = [&](SI32 n) {
        const cltPersonInfo* person = charstatus::OwnPerson();
        SI32 pos = -1;
        if (!person || !held ||
            !person->clCharItem.CanAddInv(MainManager<cltItemManager>(), n, held, nullptr, &pos, nullptr, nullptr, nullptr))
            return -1;
        return pos;
    };
    switch (id) {
        case 17:
            if (auto* view = dynamic_cast<CListView*>(control)) return view->GetHitIndex();
            return -1;
        case 18: return me && me->HasHorse() ? section(2) : -1;
        case 19: return m_clPerson[kFirstBag].siUnique > 0 ? section(3) : -1;
        case 20: return m_clPerson[kSecondBag].siUnique > 0 ? section(4) : -1;
        default: return -1;
    }
}

// Picking and placing take two presses. The first stores the slot, the release after it attaches
// the item image in SlotEvent, and the second press places the item. A press before the image is
// attached does nothing.
void CNCharStatusEquipDlg::Press(CListView* view) {
    if (m_siHeldSlot < 0) {
        m_siHeldSlot = static_cast<SI16>(view->GetSelectedIndex());
        return;
    }
    if (!m_bHeldImage) return;
    const SI32 target = PickTarget();
    const cltItem* heldItem = ItemAt(m_siHeldSlot);
    const cltItem* targetItem = target >= 0 ? ItemAt(target) : nullptr;
    if (targetItem && heldItem && target != m_siHeldSlot) {
        if (targetItem->siUnique == 0 || targetItem->IsPileItem()) MoveItem(m_siHeldSlot, target);
        else Queue(REQUEST_EXCHANGE_SLOTS, m_siHeldSlot, target, heldItem->siUnique, *targetItem, true);
    }
    // Reached after a refused or missed placement too, so the item image does not stay on the
    // cursor.
    view->ClearSelection();
    m_siHeldSlot = -1;
    m_bHeldImage = false;
    if (CInterfaceMgr* mgr = Mgr()) mgr->ReleaseImageCapture();
}

// With Switch_ClickAndDrop on, a release over a filled slot starts a drag and Press is not used.
// With it off, press and release are the two halves of a pick.
void CNCharStatusEquipDlg::SlotEvent(SI32 event, CListView* view) {
    constexpr SI32 kPress = 26, kRelease = 27;
    if (!view || (event != kPress && event != kRelease)) return;
    cltItemManager* items = MainManager<cltItemManager>();
    if (CountryOn(Switch_ClickAndDrop)) {
        if (event != kRelease) return;
        const SI32 n = view->GetSelectedIndex();
        const cltItem* item = ItemAt(n);
        if (n < 0 || !item || item->siUnique <= 0) return;
        if (CInterfaceMgr* mgr = Mgr()) mgr->StartDrag(item, kIndex, view->m_siId, n, 0, 0, 0);
        return;
    }
    if (event == kPress) {
        Press(view);
        return;
    }
    const SI32 n = view->GetSelectedIndex();
    const cltItem* item = ItemAt(n);
    SI32 image = 0, frame = 0;
    // The release must come on the pressed slot: pressing 3 and releasing on 5 drops the pick.
    // After a placement m_siHeldSlot is -1, so the release of that second press does not pick the
    // item up again.
    if (n >= 0 && n == m_siHeldSlot && item && item->siUnique > 0 && items &&
        items->GetItemGImgNum(item->siUnique, image, frame)) {
        items->PlayItemSound(item->siUnique, 1);
        if (CInterfaceMgr* mgr = Mgr()) mgr->SetImageCapture(static_cast<SI16>(image), static_cast<SI16>(frame));
        m_bHeldImage = true;
    } else {
        m_siHeldSlot = -1;
    }
}

// Slots are routed first because their events are 26 and 27, which the test for event 0 below
// would discard. Control 0 closes the page on whatever event it sends.
void CNCharStatusEquipDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj* control) {
    if (controlId >= ID_FIRST_SLOT && controlId <= ID_LAST_SLOT) {
        SlotEvent(event, dynamic_cast<CListView*>(control));
        return;
    }
    if (controlId == 0) {
        HidePage();
        return;
    }
    if (event != 0) return;
    switch (controlId) {
        case ID_TAB_PERSON:
            m_siTab = -1;
            Reload();
            SelectTab(0);
            break;
        case ID_TAB_SUMMON1:
        case ID_TAB_SUMMON1 + 1:
        case ID_TAB_SUMMON3: ChooseSummonTab(controlId - ID_TAB_SUMMON1); break;
        case ID_WEAPON: ChangeWeapon(); break;
        case ID_COSTUME: ChangeClothes(); break;
        case ID_TRANSFORM:
            DialogHost().CreateInterface(DLG_TRANSFORMCHARINFO, true);
            if (control) control->SetFocus(false);
            break;
        default: break;
    }
}

/*
 * Runs a shaman window that lets a player revive summons, apply scrolls to them, change their rank
 * or kind and give them stones, each on a child page of its own. A page passes its control events
 * to the owner through OnPageEvent, which checks the selected summon and the held items against
 * the person record and sends a request; the record itself is not changed here. FillPage rebuilds
 * the current page from that record on each timer action, so a result appears once the record has
 * changed. The summon combo has to be filled before the candidates, scroll figures and
 * explanation, because these find their summon through its selected item.
 */
#include "dialogs/quest/summon/CNMudangDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7100ShamanRequests.h"
#include "common/protocol/Msg7100SummonRequests.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/KindQueries.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "platform/Clock.h"
#include "common/records/DialogIndexEntry.h"

namespace {

constexpr char kFolder[] = "NInterface/Data/NMudangDlg/";
constexpr UI8 kAlive = 1, kDead = 3;
constexpr UI32 kActionInterval = 1000, kScrollInterval = 500;
// Rank 1000 is the highest one listed as a candidate or asked for. A summon ranked above 999 has
// no higher rank to go to and gets a text of its own when evolving.
constexpr SI32 kTopRank = 1000, kNoFurtherRank = 999;
constexpr SI32 kDevolveCost = 10;
// Amounts are kept in tenths of a percent, so 300 stands for 30.0%. At 5 per level a summon
// reaches the full cap at level 60.
constexpr SI32 kScrollCap = 300, kScrollPerLevel = 5;
constexpr SI32 kFirstItemSlot = 15, kLastItemSlot = 78;
constexpr SI32 kStoneTitle = 578;
// While a quest of either kind is going, Evolve asks for no tickets.
constexpr SI32 kWaiverKinds[] = {106, 70};
constexpr SI32 kHalfTicketKind = 70;

std::string File(const char* name) { return std::string(kFolder) + name; }

cltCommonLogic* Client() { return ClientLogic(); }
cltPersonInfo* Person() { return questdialogs::Person(Client()); }
const cltKindInfoSet* Kinds() {
    cltCommonLogic* c = Client();
    return c ? MainManager<cltKindInfoSet>(c) : nullptr;
}
cltItemManager* Items() {
    cltCommonLogic* c = Client();
    return c ? MainManager<cltItemManager>(c) : nullptr;
}
// The kind's summon record: the second block with switch 122, else the plain one.
const cltKindInfo* SummonKind(SI32 kind) {
    const cltKindInfoSet* kinds = Kinds();
    cltCommonLogic* c = Client();
    // The null for a kind that is no summon is also how the loops over the player's summons skip a
    // slot without a usable one.
    if (!kinds || !IsSummonKind(kind)) return nullptr;
    return c && c->IsCountrySwitch(Switch_Summon_Separate) ? kinds->GetSummonKindInfo(kind) : kinds->GetKindInfo(kind);
}
// Reads the plain record whatever the switch says. The kinds a summon can change into are judged
// by this one, while the summon's present kind is judged by SummonKind.
const cltKindInfo* PlainKind(SI32 kind) {
    const cltKindInfoSet* kinds = Kinds();
    return kinds && IsSummonKind(kind) ? kinds->GetKindInfo(kind) : nullptr;
}
const char* KindName(SI32 kind) {
    const cltKindInfoSet* kinds = Kinds();
    const char* name = kinds ? kinds->GetName(kind) : nullptr;
    // An empty name in place of null lets callers hand the result straight to snprintf and the
    // text functions.
    return name ? name : "";
}
// Applies in both directions: such a summon cannot change its rank, and such a kind is not offered
// as a target.
bool NoTarget(const cltKindInfo& k) { return k.siNoEvolve == 1; }
bool TakesStones(const cltKindInfo& k) { return k.siEtcValue9 != 0; }
// The state and the life are tested separately, so a summon marked alive but with no life left is
// not ready.
bool Ready(const sSummon& s) { return IsSummonKind(s.siKind) && s.clIP.siLife > 0 && s.uiValueA == kAlive; }
const char* ItemName(SI32 unique) {
    const cltItemManager* items = Items();
    const char* name = items ? items->GetName(unique) : nullptr;
    return name ? name : "";
}
// The count in the first item slot holding the item; -1 when none does.
SI32 FirstSlotCount(SI32 unique) {
    // Stacks are not added up: with 3 in slot 20 and 9 in slot 40 the result is 3. The -1 is below
    // any cost, so a plain comparison with the cost refuses a missing item too, and PutStones can
    // still tell a missing item from a small stack.
    const cltPersonInfo* person = Person();
    if (!person || unique <= 0) return -1;
    for (SI32 slot = kFirstItemSlot; slot <= kLastItemSlot; ++slot) {
        const cltItem& item = person->clCharItem.clItem[slot];
        if (item.siUnique == unique) return item.siItemNum;
    }
    return -1;
}
// A missing client, person or quest manager counts as no quest going. The single parameter lets
// std::any_of call it directly on the list of kinds.
bool QuestGoing(SI32 clearKind) {
    cltCommonLogic* c = Client();
    const cltPersonInfo* person = Person();
    cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    return person && quests && person->clQuestInfo.IsQuestGoing(*quests, clearKind);
}
SI32 CharUnique() {
    cltCharClient* me = questdialogs::Me(Client());
    return me ? me->GetCharUnique() : 0;
}
// The buffer starts zeroed, so the result is an empty string if nothing is written to it. Callers
// use c_str() within the same statement, as the returned string lives no longer than that.
std::string Formatted(SI32 text, std::initializer_list<cltDataTextArg> args) {
    char out[512] = {};
    FormatDataText(out, sizeof out, GetTxtFromMgr(text), args);
    return out;
}
// Fills one named place in the text, or two when b is given.
std::string Filled(SI32 text, const char* a, const char* av, const char* b = nullptr, const char* bv = nullptr) {
    char out[512] = {};
    if (b) FillTextTemplate(out, sizeof out, GetTxtFromMgr(text), a, av, b, bv);
    else FillTextTemplate(out, sizeof out, GetTxtFromMgr(text), a, av);
    return out;
}

// A dialog that is not one of the pages is ignored. Otherwise the event goes to the shaman window
// together with the page, since control 0 can come from whichever page is open.
template <class Page>
void PageCallback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* page = dynamic_cast<CNMudangPageDlg*>(dialog)) page->Owner()->OnPageEvent(page, event, controlId);
}

// Each row gives a control's type, its name in the layout and its id. CreatePage stores the
// control under that id, so a lookup by another number finds nothing.
constexpr CNMudangPageDlg::sControlRow kReviveRows[] = {
    {"statictext", "statictext_now_summon", 4040},
    {"button", "button_summon_revive", 4041},
    {"editbox", "editbox_summon_revive_explain", 4042},
    {"combobox", "combobox_now_summon", 4043},
};
constexpr CNMudangPageDlg::sControlRow kScrollRows[] = {
    {"statictext", "statictext_now_summon", 4044},       {"statictext", "statictext_arrow", 4045},
    {"statictext", "statictext_scroll", 4046},           {"statictext", "statictext_scroll_percent_1", 4047},
    {"statictext", "statictext_scroll_percent_2", 4048}, {"radiobutton", "radiobutton_have_scroll_1", 4049},
    {"radiobutton", "radiobutton_have_scroll_2", 4050},  {"button", "button_summon_scroll", 4051},
    {"editbox", "editbox_summon_scroll_explain", 4052},  {"combobox", "combobox_now_summon", 4053},
    {"outline", "outline_scroll", 4054},
};
constexpr CNMudangPageDlg::sControlRow kEvolveRows[] = {
    {"statictext", "statictext_now_summon", 4030},  {"statictext", "statictext_arrow", 4031},
    {"statictext", "statictext_new_summon", 4032},  {"button", "button_summon_evolve", 4033},
    {"editbox", "editbox_summon_evolve_explain", 4034}, {"listbox", "listbox_new_summon", 4035},
    {"combobox", "combobox_now_summon", 4036},      {"radiobutton", "radiobutton_evolution", 4037},
    {"radiobutton", "radiobutton_devolution", 4038}, {"radiobutton", "radiobutton_transform", 4039},
};
constexpr CNMudangPageDlg::sControlRow kStoneRows[] = {
    {"statictext", "statictext_now_summon", 432},      {"imagestatic", "imagestatic_summonface", 433},
    {"outline", "outline_summonface", 434},            {"statictext", "statictext_summonlevel", 435},
    {"statictext", "statictext_weaponston", 436},      {"statictext", "statictext_armorston", 437},
    {"statictext", "statictext_levelnow", 438},        {"statictext", "statictext_weaponstonnow", 439},
    {"statictext", "statictext_armorstonnow", 440},    {"outline", "outline_summonstat", 441},
    {"statictext", "statictext_weaponstontitle", 442}, {"statictext", "statictext_armorstontitle", 443},
    {"listview", "listview_weaponston", 444},          {"listview", "listview_armorston", 446},
    {"outline", "outline_NONAME2", 445},               {"outline", "outline_NONAME3", 447},
    {"outline", "outline_ston", 448},                  {"statictext", "statictext_useston", 449},
    {"editbox", "editbox_NONAME1", 450},               {"button", "button_useweaponston", 451},
    {"button", "button_usearmornston", 452},
};
constexpr CNMudangPageDlg::sControlRow kMainRows[] = {
    {"imagestatic", "imagestatic_portrait_mudang", 4021}, {"button", "button_revive", 4022},
    {"button", "button_scroll", 4023},                   {"button", "button_evolve", 4024},
    {"button", "button_equipitem", 4025},                {"button", "button_close", 4026},
    {"outline", "outline_portrait_mudang", 4029},
};

// The length is taken from the array's type, so adding a row to a table needs no change to a count
// elsewhere.
template <size_t N>
const CNMudangPageDlg::sControlRow* RowsOf(const CNMudangPageDlg::sControlRow (&rows)[N], size_t* count) {
    *count = N;
    return rows;
}

}  // namespace

// ---- pages ----

CNMudangPageDlg::CNMudangPageDlg(CNMudangDlg* owner, const char* file, const char* entry, SI16 index)
    : m_pOwner(owner), m_pFile(file), m_pEntry(entry), m_siIndex(index) {}

// Clearing the map in the body destroys the controls while the page's other members and its base
// class are still there.
CNMudangPageDlg::~CNMudangPageDlg() { m_clControls.clear(); }

// Must be called on a finished object and not from the constructor, because Rows is answered by
// the derived page and a base constructor would not reach it. CNMudangDlg::Create calls it right
// after making the page.
void CNMudangPageDlg::CreatePage() {
    CInterfaceFactory factory;
    const std::string file = File(m_pFile);
    // If the layout file cannot be loaded, or holds no such dialog, the child dialog is made in
    // code, so the page exists either way.
    if (!(factory.LoadFile(file.c_str()) &&
          factory.CreateChildDialog(this, m_siIndex, m_pEntry, &PageCallback<CNMudangPageDlg>, m_pOwner)))
        CreateDialog(m_siIndex, DIALOG_KIND_CHILD, m_pOwner, &PageCallback<CNMudangPageDlg>, "", "", 0, true, 9, 8, 120,
                     300, 200, false, true, false, 0);
    size_t count = 0;
    const sControlRow* rows = Rows(&count);
    // The last argument moves each control 8 further on by its place in the table: the first gets
    // 4, the third 20.
    for (size_t i = 0; i < count; ++i)
        m_clControls[rows[i].id] = questdialogs::MakeControl(this, factory, rows[i], static_cast<SI16>(4 + 8 * i));
}

// The flag is kept beside the real visibility so that the owner can tell a switch of page from a
// repeated click on the page already open.
void CNMudangPageDlg::ShowPage(bool show) {
    m_bPageShown = show;
    Show(show);
}

CControllerObj* CNMudangPageDlg::Control(SI16 id) const {
    const auto it = m_clControls.find(id);
    return it == m_clControls.end() ? nullptr : it->second.get();
}

// A page has at most one of the three ids, so the first one found is its own. The stone page has
// no combo and gives null, which leaves it without a selected summon.
CComboBox* CNMudangPageDlg::Combo() const {
    for (SI16 id : {SI16(CNMudangReviveDlg::ID_COMBO), SI16(CNMudangScrollDlg::ID_COMBO), SI16(CNMudangEvolveDlg::ID_COMBO)})
        if (auto* combo = Get<CComboBox>(id)) return combo;
    return nullptr;
}

CNMudangReviveDlg::CNMudangReviveDlg(CNMudangDlg* owner)
    : CNMudangPageDlg(owner, "DLG_NMudangRevive.ddf", "dialog_revive", 127) {}
const CNMudangPageDlg::sControlRow* CNMudangReviveDlg::Rows(size_t* count) const { return RowsOf(kReviveRows, count); }

CNMudangScrollDlg::CNMudangScrollDlg(CNMudangDlg* owner)
    : CNMudangPageDlg(owner, "DLG_NMudangScroll.ddf", "dialog_scroll", 128) {}
const CNMudangPageDlg::sControlRow* CNMudangScrollDlg::Rows(size_t* count) const { return RowsOf(kScrollRows, count); }

CNMudangEvolveDlg::CNMudangEvolveDlg(CNMudangDlg* owner)
    : CNMudangPageDlg(owner, "DLG_NMudangEvolve.ddf", "dialog_evolve", 126) {}
const CNMudangPageDlg::sControlRow* CNMudangEvolveDlg::Rows(size_t* count) const { return RowsOf(kEvolveRows, count); }

CNMudangEquipitemDlg::CNMudangEquipitemDlg(CNMudangDlg* owner)
    : CNMudangPageDlg(owner, "DLG_NMudangEquipitem.ddf", "dialog_equipitem", 343) {}
const CNMudangPageDlg::sControlRow* CNMudangEquipitemDlg::Rows(size_t* count) const { return RowsOf(kStoneRows, count); }

// The message number is also the stone kind, 1 for weapon stones and 2 for armour stones. The
// stones are handled only after the player has agreed, with the count standing in the edit box at
// that moment.
void CNMudangEquipitemDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (ok && (msgNumber == 1 || msgNumber == 2)) PutStones(msgNumber);
}

// Sends one request for the first suitable summon that may take the number of stones typed in. An
// empty box, or text that does not begin with a number, reads as 0 and ends the call without a
// notice.
void CNMudangEquipitemDlg::PutStones(SI32 stoneKind) {
    cltCommonLogic* c = Client();
    cltPersonInfo* person = Person();
    CEditBox* countBox = Get<CEditBox>(ID_COUNT);
    const SI32 n = countBox && countBox->GetText() ? std::atoi(countBox->GetText()) : 0;
    if (!c || !person || n <= 0) return;
    const SI32 stone = stoneKind == 1 ? kWeaponStone : kArmourStone;
    // The check of one summon: false, with its notice where it has one, when it may not take them.
    auto check = [&](const sSummon& s) {
        // Weapon and armour stones are counted apart, and each count may not pass the summon's
        // level. A level 30 summon with 25 stones can take 5 more; with 6 the sum is 31 and the
        // player gets the notice.
        const SI32 has = stoneKind == 1 ? s.siValueD : s.siValueE;
        if (has + n > s.clIP.siLevel) {
            DialogHost().ShowNotifyText(kStoneTitle, GetTxtFromMgr(8618));
            return false;
        }
        const SI32 held = FirstSlotCount(stone);
        // With no such stone in the item slots the check fails silently; the notice below is for a
        // stack that is too small.
        if (held < 0) return false;
        if (held < n) {
            DialogHost().ShowNotifyText(kStoneTitle, GetTxtFromMgr(8615));
            return false;
        }
        return true;
    };
    for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
        const sSummon& s = person->clSummonInfo.clSummon[i];
        const cltKindInfo* kind = SummonKind(s.siKind);
        if (!kind || !TakesStones(*kind) || s.uiValueA != kAlive) continue;
        // The first request ends the loop, so one agreement never pays for two summons. After a
        // failed check, weapon stones go on to the next suitable summon.
        if (check(s)) {
            DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONSTONE>(sRequest_SummonStone{s.siSummonID, stoneKind, n});
            return;
        }
        if (stoneKind == 2) return;  // armour stones: only the first such summon is tried
    }
}

// The page is first set to its empty state and then filled, so figures, portrait and icons of a
// summon or stone that is gone do not stay behind.
void CNMudangEquipitemDlg::Refresh() {
    cltPersonInfo* person = Person();
    for (SI16 id : {SI16(438), SI16(439), SI16(440)})
        if (auto* text = Get<CStaticText>(id)) text->SetText("", 0);
    for (SI16 id : {SI16(444), SI16(446)})
        if (auto* view = Get<CListView>(id)) view->Clear();
    for (SI16 id : {SI16(ID_USEWEAPON), SI16(ID_USEARMOUR)})
        if (auto* b = Get<CButton>(id)) b->Enable(false);
    if (auto* face = Control(433)) face->m_bShow = false;
    if (!person) return;
    // Shows the first living summon that takes stones and stops at the break. If there is none,
    // the texts stay blank and the portrait hidden.
    for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
        const sSummon& s = person->clSummonInfo.clSummon[i];
        const cltKindInfo* kind = SummonKind(s.siKind);
        if (!kind || !TakesStones(*kind) || s.uiValueA != kAlive) continue;
        char file[256] = {};
        SI32 frame = 0;
        CControllerObj* face = Control(433);
        if (face && GetPortraitIcon(s.siKind, file, sizeof file, &frame)) {
            SetControlFileName(face, file);
            face->m_bShow = true;
            face->m_siImageFrame = static_cast<SI16>(frame * 2);
        }
        const SI32 level = s.clIP.siLevel;
        // Each line is looked up and set by itself, so a layout that lacks one of the texts still
        // shows the others.
        if (auto* t = Get<CStaticText>(ID_LEVELNOW)) t->SetText(Formatted(624, {level, SI32(100), kind->siEvolveLevel}).c_str(), 0);
        if (auto* t = Get<CStaticText>(439)) t->SetText(Formatted(8642, {SI32(s.siValueD), level, kind->siEvolveLevel}).c_str(), 0);
        if (auto* t = Get<CStaticText>(440)) t->SetText(Formatted(8642, {SI32(s.siValueE), level, kind->siEvolveLevel}).c_str(), 0);
        break;
    }
    for (SI32 slot = kFirstItemSlot; slot <= kLastItemSlot; ++slot) {
        const SI32 unique = person->clCharItem.clItem[slot].siUnique;
        if (unique != kWeaponStone && unique != kArmourStone) continue;
        const bool weapon = unique == kWeaponStone;
        // The last slot holding the stone is the one shown.
        if (auto* view = Get<CListView>(weapon ? 444 : 446)) {
            view->Clear();
            const cltItemManager* items = Items();
            SI32 file = 0, frame = 0;
            if (items && items->GetItemGImgNum(unique, file, frame)) {
                const cltItem& item = person->clCharItem.clItem[slot];
                sListViewItem icon;
                icon.Set(static_cast<SI16>(file), static_cast<SI16>(frame), 0, static_cast<UI16>(item.siItemNum),
                         ItemName(unique), nullptr, 0, 0);
                view->AddItem(&icon);
            }
        }
        // A button depends only on holding its kind of stone. Whether a summon can take it is
        // decided later, in PutStones.
        if (auto* b = Get<CButton>(weapon ? ID_USEWEAPON : ID_USEARMOUR)) b->Enable(true);
    }
}

// ---- the shaman ----

CNMudangDlg::CNMudangDlg() = default;

// The timer flag goes off first, then the pages are destroyed while the window that they point to
// as owner and parent is still whole.
CNMudangDlg::~CNMudangDlg() {
    m_bActionTimer = false;
    m_pStones.reset();
    m_pEvolve.reset();
    m_pScroll.reset();
    m_pRevive.reset();
}

// Gives null for a page that was not made, such as the stone page without its country switch.
// Loops over the page numbers rely on this and test each result.
CNMudangPageDlg* CNMudangDlg::GetPage(SI32 page) const {
    switch (page) {
        case PAGE_REVIVE: return m_pRevive.get();
        case PAGE_SCROLL: return m_pScroll.get();
        case PAGE_EVOLVE: return m_pEvolve.get();
        case PAGE_STONES: return m_pStones.get();
        default: return nullptr;
    }
}

// The cast also turns an id into null when it belongs to a control that is no button, such as the
// portrait.
CButton* CNMudangDlg::GetButton(SI16 id) const {
    const auto it = m_clControls.find(id);
    return it == m_clControls.end() ? nullptr : dynamic_cast<CButton*>(it->second.get());
}

// Makes the controls, then the pages, then shows the first page, and sets the timer flag last
// because Action refills pages that must exist by then. Called on a window already built, it
// deletes the window instead.
void CNMudangDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    cltCommonLogic* c = Client();
    // One switch decides the layout file, the button for the stone page and the page itself; the
    // three have to agree.
    const bool stones = c && c->IsCountrySwitch(Switch_Summon_EquipSton);
    CInterfaceFactory factory;
    const std::string layout = File(stones ? "DLG_NMudang_New.ddf" : "DLG_NMudang.ddf");
    questdialogs::CreateFromLayout(this, factory, layout.c_str(), kIndex, "dialog_mudang",
                                   &questdialogs::ForwardEvent<CNMudangDlg>, 300, 100, 320, 340);
    const bool wide = c && DialogHost().GetDialog(DLG_SOUNDONOFF) && g_clClientSettings.bLargeScreen;
    // The window's right edge is put at x 1040 or 880, so a window 320 wide starts at 720 or 560.
    m_siX = static_cast<SI16>((wide ? 1040 : 880) - m_siWidth);
    m_siY = 100;
    SI16 y = 4;
    for (const CNMudangPageDlg::sControlRow& row : kMainRows) {
        if (row.id == ID_EQUIPITEM && !stones) continue;
        // The position moves on only for controls that are made, so a skipped button leaves no
        // gap: the first gets 12, the next 20.
        m_clControls[row.id] = questdialogs::MakeControl(this, factory, row, y += 8);
    }
    const auto edit = [&](SI16 id, const char* name) {
        return questdialogs::Bind<CEditBox>(this, factory, id, name, [id](CEditBox& e) {
            e.Create(id, nullptr, nullptr, 0, false, 0, 8, static_cast<SI16>(id == ID_WORDS ? 70 : 100), 300, 24, 300,
                     24, true, true, 14, 512);
        });
    };
    m_pWords = edit(ID_WORDS, "editbox_mudang");
    m_pMessage = edit(ID_MESSAGE, "editbox_message");
    if (CButton* scroll = GetButton(ID_SCROLL)) scroll->m_bShow = false;

    m_pRevive = std::make_unique<CNMudangReviveDlg>(this);
    m_pRevive->CreatePage();
    m_pScroll = std::make_unique<CNMudangScrollDlg>(this);
    m_pScroll->CreatePage();
    if (auto* r = m_pScroll->Get<CRadioButton>(CNMudangScrollDlg::ID_RADIO1)) r->Select();
    m_pEvolve = std::make_unique<CNMudangEvolveDlg>(this);
    m_pEvolve->CreatePage();
    if (auto* r = m_pEvolve->Get<CRadioButton>(CNMudangEvolveDlg::ID_EVOLUTION)) r->Select();
    if (auto* list = m_pEvolve->Get<CListBox>(CNMudangEvolveDlg::ID_LIST)) {
        list->SetColumn(0, 112, nullptr);
        list->SetColumn(1, 18, nullptr);
    }
    if (stones) {
        m_pStones = std::make_unique<CNMudangEquipitemDlg>(this);
        m_pStones->CreatePage();
    }
    const cltPersonInfo* person = Person();
    // The first text greets a player of level 20 or more. A lower level gets the other text with
    // the 20 filled in, and so does a player whose record is not there yet.
    if (person && person->clIP.clCommon.siLevel >= 20) SetMessage(GetTxtFromMgr(2271));
    else SetMessage(Formatted(2270, {SI32(20)}).c_str());
    const cltKindInfoSet* kinds = Kinds();
    // The shaman's kind is found by name, using a name from the text table. A result of 0 or less
    // leaves the portrait as it is.
    const SI32 shaman = kinds ? kinds->FindKindFromName(GetTxtFromMgr(2272)) : 0;
    char file[256] = {};
    SI32 frame = 0;
    CControllerObj* portrait = m_clControls[ID_PORTRAIT].get();
    if (shaman > 0 && portrait && GetPortraitIcon(shaman, file, sizeof file, &frame)) {
        SetControlFileName(portrait, file);
        portrait->m_siImageFrame = static_cast<SI16>(frame);
    }
    // With all pages marked hidden, ShowPage below finds the first page not yet shown and so gives
    // the buttons their first look.
    for (SI32 page = PAGE_REVIVE; page <= PAGE_STONES; ++page)
        if (CNMudangPageDlg* p = GetPage(page)) p->ShowPage(false);
    // Set before ShowPage, here and in OnEvent, because the filling at the end of ShowPage goes by
    // this member and not by the argument.
    m_siCurrentPage = PAGE_REVIVE;
    ShowPage(PAGE_REVIVE);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNMudangDlg::OnEvent(SI32, SI32 controlId) {
    switch (controlId) {
        case 0:
        case ID_CLOSE: DeleteDialog(); return;
        case ID_REVIVE:
        case ID_EVOLVE:
            if (m_pMessage) m_pMessage->SetText("");
            m_siCurrentPage = controlId == ID_REVIVE ? PAGE_REVIVE : PAGE_EVOLVE;
            ShowPage(m_siCurrentPage);
            return;
        case ID_SCROLL:
            m_siCurrentPage = PAGE_SCROLL;
            ShowPage(PAGE_SCROLL);
            return;
        case ID_EQUIPITEM:
            // Without the stone page there is nothing to show, and the page now open stays as it
            // is.
            if (!m_pStones) return;
            ShowStoneGreeting();
            m_siCurrentPage = PAGE_STONES;
            ShowPage(PAGE_STONES);
            return;
        default: return;
    }
}

// Compares the page's address to tell which one sent the event, then acts on the ids that matter
// there. Event 5 is handled for the radio buttons, while the action buttons are taken by id alone.
void CNMudangDlg::OnPageEvent(CNMudangPageDlg* page, SI32 event, SI32 controlId) {
    if (controlId == 0) return;  // a page has no close of its own here: the shaman owns it
    if (page == m_pRevive.get()) {
        if (controlId == CNMudangReviveDlg::ID_REVIVE) Revive();
    } else if (page == m_pScroll.get()) {
        if (event == 5 && (controlId == CNMudangScrollDlg::ID_RADIO1 || controlId == CNMudangScrollDlg::ID_RADIO2))
            m_siScrollSlot = controlId == CNMudangScrollDlg::ID_RADIO1 ? 0 : 1;
        else if (controlId == CNMudangScrollDlg::ID_APPLY)
            ApplyScroll();
    } else if (page == m_pEvolve.get()) {
        if (event == 5 && controlId >= CNMudangEvolveDlg::ID_EVOLUTION && controlId <= CNMudangEvolveDlg::ID_TRANSFORM) {
            auto* radio = page->Get<CRadioButton>(static_cast<SI16>(controlId));
            // Only the radio that is now checked sets the mode, so an event from one that is not
            // checked changes nothing.
            if (!radio || !radio->IsChecked()) return;
            // The mode is the distance from the first radio's id, so the three ids have to be
            // consecutive and in the order of the mode values. The button text follows the same
            // way: mode 2 takes text 3894 + 2 = 3896.
            m_siEvolveMode = controlId - CNMudangEvolveDlg::ID_EVOLUTION;
            // The combo is refilled first because the candidates depend on the summon selected in
            // it.
            FillSummonCombo(true);
            FillCandidates();
            if (auto* b = page->Get<CButton>(CNMudangEvolveDlg::ID_EVOLVE)) b->SetText(GetTxtFromMgr(3894 + m_siEvolveMode));
        } else if (controlId == CNMudangEvolveDlg::ID_EVOLVE) {
            if (m_siEvolveMode == MODE_EVOLVE) Evolve();
            else if (m_siEvolveMode == MODE_DEVOLVE) Devolve();
            else Transform();
        }
    } else if (page == m_pStones.get() && m_pStones) {
        if (controlId == CNMudangEquipitemDlg::ID_USEWEAPON || controlId == CNMudangEquipitemDlg::ID_USEARMOUR) {
            const bool weapon = controlId == CNMudangEquipitemDlg::ID_USEWEAPON;
            sMsgBox box{};
            // The question is owned by the stone page, so its RetMsgBox gets the answer with 1 or
            // 2 as the message number.
            box.Set(m_pStones.get(), GetTxtFromMgr(kStoneTitle), GetTxtFromMgr(weapon ? 8613 : 8614), 1,
                    static_cast<SI16>(weapon ? 1 : 2));
            if (Client()) DialogHost().PushMsgBox(&box, nullptr, 0);
        }
    }
}

// Hides the other pages before the wanted one appears, so two never overlap. The button colours
// and weights change only on a real switch, but the page is filled every time, which makes a
// second click on its button a refresh.
void CNMudangDlg::ShowPage(SI32 page) {
    // Indexed by page number, so the order here must follow the page constants.
    static constexpr SI16 kPageButtons[] = {ID_REVIVE, ID_SCROLL, ID_EVOLVE, ID_EQUIPITEM};
    for (SI32 p = PAGE_REVIVE; p <= PAGE_STONES; ++p)
        if (p != page)
            if (CNMudangPageDlg* other = GetPage(p)) other->ShowPage(false);
    CNMudangPageDlg* shown = GetPage(page);
    if (!shown) return;
    if (!shown->IsPageShown()) {
        for (SI32 p = PAGE_REVIVE; p <= PAGE_STONES; ++p)
            if (CButton* b = GetButton(kPageButtons[p])) {
                b->m_uiTextColor = p == page ? InterfaceRGB(50, 60, 85) : InterfaceRGB(140, 150, 180);
                b->m_siFontWeight = p == page ? 700 : 400;
            }
        shown->ShowPage(true);
    }
    FillPage();
}

// Lists are rebuilt from nothing each time, which is why the filling methods note the selected row
// first and select it again.
void CNMudangDlg::Action() { FillPage(); }

// The combo comes first in each case because the later steps read the selected summon from it. The
// revive page lists dead summons, the scroll and evolve pages living ones.
void CNMudangDlg::FillPage() {
    switch (m_siCurrentPage) {
        case PAGE_REVIVE: FillSummonCombo(false); break;
        case PAGE_SCROLL:
            FillSummonCombo(true);
            ShowScrollFigures();
            break;
        case PAGE_EVOLVE:
            FillSummonCombo(true);
            FillCandidates();
            break;
        case PAGE_STONES:
            if (m_pStones) m_pStones->Refresh();
            // Leaves before Explain, which chooses a text box for the other three pages only.
            return;
        default: return;
    }
    Explain();
}

// Null or empty text leaves the present words standing. The greeting goes to this box, while
// results and refusals go to the message box through SetResultText.
void CNMudangDlg::SetMessage(const char* text) {
    if (!text || !*text || !m_pWords) return;
    char bounded[512];
    CopyStringN(bounded, text, sizeof bounded);
    m_pWords->SetText(bounded);
}

// A success value of 1 plays the success sound and 0 the failure sound; another number changes the
// text silently. Null text empties the box.
void CNMudangDlg::SetResultText(SI32 success, const char* text) {
    cltCommonLogic* c = Client();
    if (c && (success == 0 || success == 1))
        c->PlaySoundEffect(c->GetUniqueFromHash(success == 1 ? "SOUND_EFFECT_SUCCESS" : "SOUND_EFFECT_FAILURE"), 0, 0);
    if (m_pMessage) m_pMessage->SetText(text ? text : "");
}

CComboBox* CNMudangDlg::CurrentCombo() const {
    CNMudangPageDlg* page = GetPage(m_siCurrentPage);
    return page ? page->Combo() : nullptr;
}

CListBox* CNMudangDlg::Candidates() const {
    return m_pEvolve ? m_pEvolve->Get<CListBox>(CNMudangEvolveDlg::ID_LIST) : nullptr;
}

// The selection is kept by row number. If row 2 was selected and only two rows are left, row 0 is
// taken instead; an empty list selects nothing.
void CNMudangDlg::FillSummonCombo(bool alive) {
    CComboBox* combo = CurrentCombo();
    const cltPersonInfo* person = Person();
    if (!combo || !person) return;
    const SI16 previous = combo->m_siSelected;
    combo->Clear();
    for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i) {
        const sSummon& s = person->clSummonInfo.clSummon[i];
        if (!SummonKind(s.siKind)) continue;
        const bool listed = alive ? (s.uiValueA == kAlive && s.clIP.siLife > 0) : s.uiValueA == kDead;
        if (!listed) continue;
        char text[64];
        // The text counts summons from 1 and the stored value from 0. With summons in slots 0 and
        // 3 the rows begin with 1 and 4, and choosing the second row gives index 3 and not 1.
        std::snprintf(text, sizeof text, "%d: %s", static_cast<int>(i + 1), KindName(s.siKind));
        sComboBoxItem item{};
        item.Set(i, text);  // the summon index travels as the item's value
        combo->AddItem(&item);
    }
    if (combo->GetCount() > 0) combo->SetCurSel(previous >= 0 && previous < combo->GetCount() ? previous : 0, true);
}

// Turns the selected row into an index of the player's summons, or -1 when there is no combo, no
// selection or a value outside the range. Callers need to test for -1 before using it as an index.
SI32 CNMudangDlg::GetSelectedSummon() const {
    const CComboBox* combo = CurrentCombo();
    const SI16 selected = combo ? combo->m_siSelected : -1;
    if (selected < 0) return -1;
    const SI32 index = combo->GetItemData(selected);
    return index >= 0 && index < MAX_SUMMON_OWN ? index : -1;
}

// The index is written even when the result is null, and is then -1 if nothing was selected.
const sSummon* CNMudangDlg::Selected(SI32* index) const {
    const SI32 i = GetSelectedSummon();
    cltPersonInfo* person = Person();
    if (index) *index = i;
    return i >= 0 && person ? person->clSummonInfo.GetSummon(i) : nullptr;
}

// Lists the kinds the selected summon can become in the present mode, with each kind number as the
// row's value for RankChangeTarget to read back. The list stays empty without a summon, without a
// rank or for a kind that takes no change.
void CNMudangDlg::FillCandidates() {
    CListBox* list = Candidates();
    if (!list) return;
    SI16 previous = -1, column = 0;
    list->GetSelectedIndex(&previous, &column);
    list->Clear();
    const sSummon* s = Selected(nullptr);
    const cltKindInfo* current = s ? SummonKind(s->siKind) : nullptr;
    const SI32 rank = current ? current->siSummonRank : 0;
    // Devolving needs rank 2 or more, since rank 1 would look for kinds of rank 0.
    if (current && !NoTarget(*current) && rank > 0 && (m_siEvolveMode != MODE_DEVOLVE || rank >= 2)) {
        // A summon of rank 5 looks for rank 6 when evolving, rank 4 when devolving and rank 5 when
        // transforming.
        const SI32 wanted = m_siEvolveMode == MODE_EVOLVE ? rank + 1 : m_siEvolveMode == MODE_DEVOLVE ? rank - 1 : rank;
        for (SI32 kind = 1; kind <= 399; ++kind) {
            const cltKindInfo* k = PlainKind(kind);
            if (!k || NoTarget(*k) || k->siSummonRank > kTopRank || k->siSummonRank != wanted) continue;
            sListBoxItem row;
            row.SetTextAndValue(0, KindName(kind), kind);
            list->AddItem(&row);
        }
    }
    if (list->GetRowCount() > 0) list->SetSelectIndex(previous >= 0 && previous < list->GetRowCount() ? previous : 0);
    list->Refresh();
}

// Holds back actions that follow too quickly. All actions share one time stamp, so a scroll also
// delays a revival, and the time is taken even if a later check refuses the action. The first
// action always passes, whatever the clock shows.
bool CNMudangDlg::Accept(UI32 interval) {
    const UI32 now = platform::GetMilliseconds();
    // The unsigned difference stays right when the millisecond counter wraps round: from
    // 4294967096 to 200 it gives 400.
    if (m_bActed && now - m_uiLastActionTime < interval) return false;
    m_bActed = true;
    m_uiLastActionTime = now;
    return true;
}

// Shows the text with the failure sound. Having no result, it can be returned directly from the
// action methods, which keeps a refusal on one line.
void CNMudangDlg::Refuse(SI32 text, std::initializer_list<cltDataTextArg> args) {
    SetResultText(0, Formatted(text, args).c_str());
}

// The first text is for a player who has summons but none selected, the second for one who has no
// summon at all.
void CNMudangDlg::NoSelection(SI32 withSummons, SI32 without) {
    const cltPersonInfo* person = Person();
    const bool has = person && person->clSummonInfo.HaveSummon();
    SetResultText(0, GetTxtFromMgr(has ? withSummons : without));
}

// Asks for a dead summon to be revived, at a price of as many of its kind's item as it has levels:
// at level 25 one stack must hold at least 25. A living summon or a short stack is refused with a
// text, while a kind that cannot be revived ends the call silently.
void CNMudangDlg::Revive() {
    if (!Accept(kActionInterval)) return;
    const sSummon* s = Selected(nullptr);
    if (!s) return NoSelection(2278, 2277);
    if (s->uiValueA != kDead) return Refuse(2280);
    const cltKindInfo* kind = SummonKind(s->siKind);
    const cltItemManager* items = Items();
    if (!kind || !items || kind->siSummonRank < 1 || NoTarget(*kind)) return;
    const SI32 doll = items->GetUniqueForKind(s->siKind);
    const SI32 level = s->clIP.siLevel;
    if (doll <= 0 || level <= 0) return;
    if (FirstSlotCount(doll) >= level) {
        sMsgSummonValue revive{};
        revive.siCharUnique = static_cast<SI16>(CharUnique());
        revive.siSummonID = s->siSummonID;
        revive.siValue = 1;
        if (Client()) DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONREVIVE>(revive);
        if (m_pMessage) m_pMessage->SetText("");
        return;
    }
    Refuse(2279, {ItemName(doll), level});
}

// Does the checks that the three rank actions share and returns the kind chosen in the list. The
// summon pointer stays null until the checks have passed, so callers see a refusal by that
// pointer; the texts have been shown by then.
SI32 CNMudangDlg::RankChangeTarget(const sSummon** summon, SI32* index) {
    *summon = nullptr;
    if (!Accept(kActionInterval)) return 0;
    const sSummon* s = Selected(index);
    if (!s) {
        // a refusal, so the failure sound, as for the other pages
        NoSelection(2282, 2281);
        return 0;
    }
    const cltPersonInfo* person = Person();
    // The summon must have its equipment taken off before it can change. The index is valid here
    // because a summon was found through it.
    if (person && person->clSummonInfo.HasEquipItem(*index)) {
        Refuse(8644);
        return 0;
    }
    const cltKindInfo* kind = SummonKind(s->siKind);
    CListBox* list = Candidates();
    SI16 row = -1, column = 0;
    if (list) list->GetSelectedIndex(&row, &column);
    // No row means that no candidate was found, and a summon already at the top rank is told so
    // with a different text.
    if (row < 0) {
        Refuse(kind && kind->siSummonRank > kNoFurtherRank ? 2283 : 2284);
        return 0;
    }
    // Tested again here because the combo shows the state at its last filling and the record may
    // have changed since.
    if (!Ready(*s)) {
        Refuse(2287);
        return 0;
    }
    *summon = s;
    return list->GetItemData(row, 0);
}

// A count of 0 skips the ticket check. The request names the summon, the new kind and the mode but
// no price, so the count serves only to refuse early and to tell the player what is needed.
void CNMudangDlg::SendRankChange(const sSummon& s, SI32 newKind, SI32 mode, SI32 ticket, SI32 count) {
    if (count > 0 && FirstSlotCount(ticket) < count) return Refuse(2286, {ItemName(ticket), count});
    if (Client())
        DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONEVOLVE>(sRequest_SummonEvolve{CharUnique(), s.siSummonID, newKind, mode});
    if (m_pMessage) m_pMessage->SetText("");
}

void CNMudangDlg::Evolve() {
    const sSummon* s = nullptr;
    SI32 index = -1;
    const SI32 target = RankChangeTarget(&s, &index);
    // After a refusal the summon is null, so the kind is null too and the method ends without a
    // second message.
    const cltKindInfo* kind = s ? SummonKind(s->siKind) : nullptr;
    const cltKindInfo* next = PlainKind(target);
    if (!kind || !next || kind->siSummonRank <= 0) return;
    const SI32 rank = kind->siSummonRank;
    // The summon's own kind sets the level needed, and a level equal to it is enough.
    if (s->clIP.siLevel < kind->siEvolveLevel) return Refuse(2285, {kind->siEvolveLevel});
    // The list was filled for the summon selected at that time, so the rank is compared once more
    // before anything is sent.
    if (next->siSummonRank != rank + 1 || NoTarget(*next)) return;
    if (next->siSummonRank > kTopRank) return Refuse(2283);
    const bool waived = std::any_of(std::begin(kWaiverKinds), std::end(kWaiverKinds), QuestGoing);
    // Summons up to rank 6 pay with the low ticket, from rank 7 on with the other one. With a
    // waiver the count is 0 and no ticket has to be held.
    SendRankChange(*s, target, MODE_EVOLVE, rank < 7 ? kLowTicket : kTicket, waived ? 0 : GetSummonEvolveItemCount(rank));
}

// The target must stand exactly one rank lower and still have a rank above 0, so a summon goes
// from rank 4 to 3 and one of rank 1 goes nowhere. The price is 10 tickets at any rank.
void CNMudangDlg::Devolve() {
    const sSummon* s = nullptr;
    SI32 index = -1;
    const SI32 target = RankChangeTarget(&s, &index);
    const cltKindInfo* kind = s ? SummonKind(s->siKind) : nullptr;
    const cltKindInfo* next = PlainKind(target);
    if (!kind || !next || NoTarget(*next) || next->siSummonRank <= 0 || kind->siSummonRank != next->siSummonRank + 1)
        return;
    SendRankChange(*s, target, MODE_DEVOLVE, kTicket, kDevolveCost);
}

// Changes the kind within the same rank. It takes the number of tickets that evolving from that
// rank would, but always of the ordinary ticket, with no waiver for quests.
void CNMudangDlg::Transform() {
    const sSummon* s = nullptr;
    SI32 index = -1;
    const SI32 target = RankChangeTarget(&s, &index);
    const cltKindInfo* kind = s ? SummonKind(s->siKind) : nullptr;
    const cltKindInfo* next = PlainKind(target);
    if (!kind || !next || NoTarget(*next) || next->siSummonRank != kind->siSummonRank) return;
    SendRankChange(*s, target, MODE_TRANSFORM, kTicket, GetSummonEvolveItemCount(kind->siSummonRank));
}

void CNMudangDlg::ApplyScroll() {
    if (!Accept(kScrollInterval)) return;
    const sSummon* s = Selected(nullptr);
    if (!s) return NoSelection(2289, 2288);
    // A summon keeps two scroll places in four numbers: the first two are the scroll items and the
    // last two the amounts already gained from them.
    const SI16 uniques[2] = {s->clShort4.siFirst, s->clShort4.siSecond};
    const SI16 amounts[2] = {s->clShort4.siThird, s->clShort4.siFourth};
    auto* radio1 = m_pScroll ? m_pScroll->Get<CRadioButton>(CNMudangScrollDlg::ID_RADIO1) : nullptr;
    auto* radio2 = m_pScroll ? m_pScroll->Get<CRadioButton>(CNMudangScrollDlg::ID_RADIO2) : nullptr;
    // The remembered place must agree with the radio that is checked now; a layout without that
    // radio counts as agreeing.
    const bool matches = m_siScrollSlot == 0 ? (!radio1 || radio1->IsChecked()) : (!radio2 || radio2->IsChecked());
    const SI32 slot = m_siScrollSlot == 1 ? 1 : 0;
    if (!matches || uniques[slot] <= 0) return Refuse(2290);
    const cltItemManager* items = Items();
    const cltItemInfo* info = items ? items->GetItemInfo(uniques[slot]) : nullptr;
    if (!info || !(items->GetItemAtb(uniques[slot]) & ITEMATB_SCROLL) || info->siUseValue3 <= 0 || info->siUseValue4 <= 0)
        return;
    // At level 40 the cap is 200, shown as 20.0%, so an amount of 195 still passes and 200 is
    // refused. From level 60 on it stays at 300.
    const SI32 cap = std::min<SI32>(s->clIP.siLevel * kScrollPerLevel, kScrollCap);
    if (amounts[slot] >= cap) return Refuse(2291, {kScrollCap});
    // A summon without life is turned down only after the scroll and its cap were checked, so
    // those refusals come first.
    if (!Ready(*s)) return Refuse(2292);
    const cltKindInfo* kind = SummonKind(s->siKind);
    if (!kind || kind->siSummonRank < 1) return;
    if (FirstSlotCount(uniques[slot]) < 1) return Refuse(2286, {ItemName(uniques[slot]), SI32(1)});
    if (Client())
        DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONSCROLL>(sRequest_SummonScroll{CharUnique(), s->siSummonID, uniques[slot]});
    if (m_pMessage) m_pMessage->SetText("");
}

// Shows the two scroll places of the selected summon. Without a summon the numbers are taken as 0,
// so names and figures are emptied and those of an earlier summon do not stay.
void CNMudangDlg::ShowScrollFigures() {
    if (!m_pScroll) return;
    const sSummon* s = Selected(nullptr);
    const SI16 uniques[2] = {s ? s->clShort4.siFirst : SI16(0), s ? s->clShort4.siSecond : SI16(0)};
    const SI16 amounts[2] = {s ? s->clShort4.siThird : SI16(0), s ? s->clShort4.siFourth : SI16(0)};
    for (SI32 i = 0; i < 2; ++i) {
        auto* radio = m_pScroll->Get<CRadioButton>(static_cast<SI16>(CNMudangScrollDlg::ID_RADIO1 + i));
        auto* percent = m_pScroll->Get<CStaticText>(static_cast<SI16>(CNMudangScrollDlg::ID_PERCENT1 + i));
        const bool shown = s && uniques[i] > 0;
        char name[61] = {};
        if (shown) CopyStringN(name, ItemName(uniques[i]), sizeof name);
        char figure[32] = {};
        // Tenths of a percent become one decimal: 125 is shown as 12.5%.
        if (shown) std::snprintf(figure, sizeof figure, "%0.1f%%", amounts[i] / 10.0);
        if (radio) radio->SetText(name);
        if (percent) percent->SetText(figure, 0);
        if (!shown && i == 0 && radio) radio->Select();
    }
}

// Tells the player what the selected summon needs on this page, going through the cases from no
// selection down to the price. It works from the combo, so FillPage calls it after the filling.
void CNMudangDlg::Explain() {
    CNMudangPageDlg* page = GetPage(m_siCurrentPage);
    const SI16 boxId = m_siCurrentPage == PAGE_REVIVE   ? SI16{CNMudangReviveDlg::ID_EXPLAIN}
                       : m_siCurrentPage == PAGE_SCROLL ? SI16{CNMudangScrollDlg::ID_EXPLAIN}
                                                        : SI16{CNMudangEvolveDlg::ID_EXPLAIN};
    CEditBox* box = page ? page->Get<CEditBox>(boxId) : nullptr;
    if (!box) return;
    const cltPersonInfo* person = Person();
    const bool has = person && person->clSummonInfo.HaveSummon();
    const sSummon* s = Selected(nullptr);
    const cltKindInfo* kind = s ? SummonKind(s->siKind) : nullptr;
    std::string text;
    if (!s || !kind) {
        const SI32 none = m_siCurrentPage == PAGE_REVIVE ? 2293 : m_siCurrentPage == PAGE_SCROLL ? 2289 : 2282;
        // A player without any summon gets the same text on each page; one who has summons gets
        // the page's own text for a missing selection.
        text = GetTxtFromMgr(has ? none : 2277);
    } else if (m_siCurrentPage == PAGE_REVIVE) {
        const std::string level = std::to_string(s->clIP.siLevel);
        if (s->uiValueA != kDead) text = GetTxtFromMgr(2295);
        else if (NoTarget(*kind)) text = GetTxtFromMgr(8577);
        else text = Filled(2294, "monster", KindName(s->siKind), "num", level.c_str());
    } else if (m_siCurrentPage == PAGE_SCROLL) {
        text = GetTxtFromMgr(2299);
    } else if (m_siEvolveMode == MODE_EVOLVE) {
        const SI32 rank = kind->siSummonRank;
        // This choice has to match the one in Evolve, or the text would name a different ticket
        // from the one that is checked.
        const SI32 ticket = rank < 7 ? kLowTicket : kTicket;
        // The order matters: a summon at the top rank is told so before its level or the tickets
        // are looked at.
        if (rank > kNoFurtherRank) text = GetTxtFromMgr(2296);
        else if (NoTarget(*kind)) text = GetTxtFromMgr(8578);
        else if (s->clIP.siLevel < kind->siEvolveLevel) text = Formatted(2298, {kind->siEvolveLevel});
        else {
            const SI32 n = GetSummonEvolveItemCount(rank) - (QuestGoing(kHalfTicketKind) ? 1 : 0);
            const std::string count = std::to_string(n);
            text = n > 0 ? Filled(2297, "monster", ItemName(ticket), "num", count.c_str())
                         : Formatted(3194, {ItemName(ticket)});
        }
    } else {
        const bool devolve = m_siEvolveMode == MODE_DEVOLVE;
        text = NoTarget(*kind) ? GetTxtFromMgr(devolve ? 8579 : 8580)
                               : Filled(devolve ? 3284 : 3285, "item", GetTxtFromMgr(6236), "num", "10");
    }
    box->SetText(text.c_str());
}

// The message box always gets its text, even without a person record. The words above change only
// if a living summon that takes stones is found; otherwise they stay as they were.
void CNMudangDlg::ShowStoneGreeting() {
    if (m_pMessage) m_pMessage->SetText(GetTxtFromMgr(8656));
    const cltPersonInfo* person = Person();
    if (!person) return;
    for (const sSummon& s : person->clSummonInfo.clSummon) {
        const cltKindInfo* kind = SummonKind(s.siKind);
        if (!kind || !TakesStones(*kind) || s.uiValueA != kAlive) continue;
        SetMessage(Filled(8654, "summoned", KindName(s.siKind)).c_str());
    }
}

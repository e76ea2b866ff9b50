/*
 * Runs a window that turns a chosen GM command and its arguments into a chat line. Create builds
 * the controls and fills the lists once, then toggles the window. Events arrive through Callback
 * in OnControl: picking a command shows its details and opens its argument fields, picking an item
 * type refills the item list, and OK or Enter in an argument text box sends the line and hides the
 * window. SelectCommand and BuildOrder test the same attribute bits, which keeps the opened fields
 * and the sent arguments in step.
 */
#include "dialogs/menus/gm/CNGameMasterOrderDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/MenusHost.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemType.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltSkillManager.h"
#include "common/systems/cltGMInfoManager.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"

namespace {

constexpr char kLayout[] = "NInterface/Data/DLG_NGameMasterOrder.ddf";
constexpr SI32 kTextLevel = 1922;
constexpr SI32 kFormatLeft = 32;
constexpr SI32 kKinds = 400;
constexpr SI32 kFirstSkill = 41, kLastSkill = 159;
constexpr SI32 kVillages = 100;
constexpr SI32 kMaps = 400;
constexpr SI32 kFirstMapText = 201, kLastMapText = 299;

// Makes a control and lets the factory set it up from the layout under the given name. When that
// fails, make runs instead and creates it with the position and size written in the code, so a
// control exists either way. The caller owns the result.
template <class T, class Make>
std::unique_ptr<T> Bind(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

std::unique_ptr<CComboBox> MakeCombo(CDialogController* dialog, CInterfaceFactory& factory, SI16 id,
                                     const char* name, SI16 x, SI16 y) {
    return Bind<CComboBox>(dialog, factory, id, name, [id, x, y](CComboBox& c) {
        c.Create(id, nullptr, 0, false, 0, x, y, 150, 17, 150, 17, 150, 0, 0);
    });
}

std::unique_ptr<CEditBox> MakeEdit(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                   SI16 x, SI16 y, SI16 w, SI16 h, bool multiLine) {
    return Bind<CEditBox>(dialog, factory, id, name, [=](CEditBox& e) {
        e.Create(id, "", nullptr, 0, false, 0, x, y, w, h, w, h, multiLine, false);
    });
}

// An entry without a name adds no row. The text is copied into the item's fixed-size buffer, and
// data is the number that belongs to the row.
void AddComboText(CComboBox* combo, const char* text, SI32 data) {
    if (!combo || !text) return;
    sComboBoxItem item = {};
    platform::CopyText(item.szText, sizeof item.szText, text);
    item.siData = data;
    combo->AddItem(&item);
}

// The selected item's text, empty when none.
std::string SelectedText(const CComboBox* combo) {
    if (!combo || combo->m_siSelected < 0) return {};
    const char* text = combo->GetItemText(combo->m_siSelected);
    return text ? text : "";
}

// Each blank becomes "_"; the trail bytes of double-byte characters stay as they are.
std::string Underscored(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        // Stepping over both bytes keeps the pair whole. A lead byte at the very end has no
        // partner and falls through to the blank test.
        if (platform::IsLeadByte(static_cast<unsigned char>(out[i])) && i + 1 < out.size()) {
            ++i;
            continue;
        }
        if (out[i] == ' ') out[i] = '_';
    }
    return out;
}

void SetOpen(CControllerObj* control, bool open) {
    if (control) control->Enable(open);
}

}  // namespace

// ---- CNGMOrderListBox ----

std::string& CNGMOrderListBox::SearchText() {
    // Created on first use and kept until the program ends, so a search outlives the list it was
    // typed in until ResetSearch or a long pause empties it.
    static std::string text;
    return text;
}

namespace {
// The state that goes with the shared search text. The time counts only while g_bSearching is
// true; when it is false the next letter starts afresh whatever the clock says.
UI32 g_uiLastLetter = 0;
bool g_bSearching = false;
}  // namespace

void CNGMOrderListBox::ResetSearch() {
    SearchText().clear();
    g_bSearching = false;
}

// Adds the letter to the search text and compares that text with the start of column 0, row by row
// from the top. Other messages and characters go to the base list, and so does a letter after
// which no row matches; that letter stays in the search text.
bool CNGMOrderListBox::CharProc(UI32 message, uintptr_t* wParam, intptr_t* lParam) {
    // A null wParam reads as 0, which is no letter, so the base list handles the message.
    const UI32 c = wParam ? static_cast<UI32>(*wParam) : 0;
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (message != platform::WM_CHAR || !letter) return CListBox::CharProc(message, wParam, lParam);
    const UI32 now = platform::GetMilliseconds();
    std::string& search = SearchText();
    // With a limit of 1000 ms, "m" followed by "o" 300 ms later searches for "mo"; 1500 ms later
    // it searches for "o" alone.
    if (!g_bSearching || now - g_uiLastLetter > kRestartMs) search.clear();
    g_bSearching = true;
    g_uiLastLetter = now;
    // At 64 letters the text stops growing, and further letters search with those 64 again.
    if (search.size() < kSearchMax) search.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    for (SI16 row = 0; row < GetRowCount(); ++row) {
        const char* text = GetText(row, 0);
        if (!text || std::strncmp(text, search.c_str(), search.size()) != 0) continue;
        SetSelectIndex(row);
        // This is the event that OnControl answers with SelectCommand, so a match found by typing
        // also updates the level, the help and the fields.
        if (m_pParent) m_pParent->Notify(EVENT_LISTBOX_SELECTION, 1, this);
        return true;
    }
    return CListBox::CharProc(message, wParam, lParam);
}

// ---- CNGameMasterOrderDlg ----

CNGameMasterOrderDlg::CNGameMasterOrderDlg() = default;
// Defined here, where the control classes are complete: the header only forward-declares several
// of them, and unique_ptr needs the full type to delete its object.
CNGameMasterOrderDlg::~CNGameMasterOrderDlg() = default;

void CNGameMasterOrderDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // The callback is static, so the window is recovered from the dialog pointer. An event for a
    // dialog of another type is ignored.
    if (auto* self = dynamic_cast<CNGameMasterOrderDlg*>(dialog)) self->OnControl(event, controlId);
}

CComboBox* CNGameMasterOrderDlg::GetCombo(SI16 id) const {
    switch (id) {
        case ID_MONSTER: return m_pMonster.get();
        case ID_ITEMTYPE: return m_pItemType.get();
        case ID_ITEM: return m_pItem.get();
        case ID_SKILL: return m_pSkill.get();
        case ID_VILLAGE: return m_pVillage.get();
        case ID_HUNTMAP: return m_pHuntMap.get();
        default: return nullptr;
    }
}

// Build leaves the window hidden with its shown flag false, so the Toggle after it opens the
// window on the first call. Later calls skip the build and only switch between shown and hidden.
void CNGameMasterOrderDlg::Create() {
    if (!m_bBuilt) Build();
    Toggle();
}

void CNGameMasterOrderDlg::Build() {
    m_bBuilt = true;
    CInterfaceFactory factory;
    // If the file or its dialog entry cannot be used, the window is created at a fixed place and
    // size. Both ways install the same Callback, so events are handled alike.
    if (!(factory.LoadFile(kLayout) && factory.CreateDialog(this, kIndex, "dialog_NGameMaster", &Callback, true)))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 100, 100, 420, 400, true, true,
                     true, 0);
    m_pOrders = Bind<CNGMOrderListBox>(this, factory, ID_ORDERS, "listbox_GM_order", [](CNGMOrderListBox& l) {
        l.Create(ID_ORDERS, nullptr, 0, false, 0, 10, 30, 180, 300, 180, 300, false, false, false, false, 18, false, 0);
    });
    m_pInfo = MakeEdit(this, factory, ID_INFO, "editbox_GM_info", 200, 30, 200, 20, false);
    m_pHelp = MakeEdit(this, factory, ID_HELP, "editbox_GM_txt", 200, 55, 200, 100, true);
    m_pOk = Bind<CButton>(this, factory, ID_OK, "button_ok", [](CButton& b) {
        b.Create(ID_OK, "OK", nullptr, 0, false, 0, 250, 360, 70, 20, 70, 20);
    });
    m_pCancel = Bind<CButton>(this, factory, ID_CANCEL, "button_cancel", [](CButton& b) {
        b.Create(ID_CANCEL, "Cancel", nullptr, 0, false, 0, 330, 360, 70, 20, 70, 20);
    });
    // The fallback places the labels 20 apart, in line with the argument fields to their right:
    // label 2 gets y = 160 + 2 * 20 = 200, the same as the item list.
    for (SI32 i = 0; i < kLabels; ++i) {
        const SI16 id = static_cast<SI16>(ID_LABEL_FIRST + i);
        const std::string name = "statictext_NONAME" + std::to_string(i);
        m_pLabels[i] = Bind<CStaticText>(this, factory, id, name.c_str(), [id, i](CStaticText& s) {
            s.Create(id, "", nullptr, 0, false, 0, 200, static_cast<SI16>(160 + i * 20), 60, 18, 60, 18);
        });
    }
    m_pMonster = MakeCombo(this, factory, ID_MONSTER, "combobox_NONAME0", 260, 160);
    m_pItemType = MakeCombo(this, factory, ID_ITEMTYPE, "combobox_NONAME1", 260, 180);
    m_pItem = MakeCombo(this, factory, ID_ITEM, "combobox_NONAME2", 260, 200);
    m_pSkill = MakeCombo(this, factory, ID_SKILL, "combobox_NONAME3", 260, 220);
    m_pVillage = MakeCombo(this, factory, ID_VILLAGE, "combobox_NONAME4", 260, 240);
    m_pHuntMap = MakeCombo(this, factory, ID_HUNTMAP, "combobox_NONAME5", 260, 260);
    m_pChar = MakeEdit(this, factory, ID_CHAR, "editbox_NONAME0", 260, 280, 140, 18, false);
    m_pEtc = MakeEdit(this, factory, ID_ETC, "editbox_NONAME1", 260, 300, 140, 18, false);

    m_pOrders->SetColumn(0, 162, nullptr);
    m_pOrders->m_uiTextFormat = kFormatLeft;
    m_pOrders->Refresh();
    FillCommands();
    FillMonsters();
    FillItemTypes();
    FillSkills();
    FillVillages();
    FillHuntMaps();
    for (auto& label : m_pLabels) {  // the layout's texts, drawn again left-aligned
        label->m_uiTextFormat = kFormatLeft;
        label->Refresh();
    }
    if (m_pMonster->GetCount() > 0) m_pMonster->SetCurSel(0, true);
    for (CComboBox* combo : {m_pItemType.get(), m_pSkill.get(), m_pVillage.get(), m_pHuntMap.get()})
        combo->SetCurSel(0, true);
    ResetFields();
    m_bActionTimer = false;
    Show(false);
}

void CNGameMasterOrderDlg::Toggle() {
    if (m_bActionTimer) {
        Hide();
        return;
    }
    m_bActionTimer = true;
    Show(true);
    // With the focus on the command list, letters typed right after opening go to its search.
    SetFocusController(m_pOrders.get());
}

void CNGameMasterOrderDlg::Hide() {
    m_bActionTimer = false;
    Show(false);
}

// Locks all eight argument fields. The two text boxes are emptied too, but the combo boxes are
// only disabled, not cleared.
void CNGameMasterOrderDlg::ResetFields() {
    // This loop needs the six combo ids to stay consecutive, from 334 to 339, and each to be known
    // to GetCombo.
    for (SI16 id = ID_MONSTER; id <= ID_HUNTMAP; ++id) SetOpen(GetCombo(id), false);
    for (CEditBox* box : {m_pChar.get(), m_pEtc.get()}) {
        box->Clear();
        box->SetReadOnly(true);
    }
}

void CNGameMasterOrderDlg::FillCommands() {
    m_pOrders->Clear();
    const cltCommonLogic* c = ClientLogic();
    const cltGMInfoManager* table = c ? MainManager<cltGMInfoManager>(c) : nullptr;
    // The table pointer is part of the loop condition, so without a client the loop ends at once
    // and the list stays empty. FillMonsters and FillSkills use the same form.
    for (SI32 slot = 1; table && slot < MAX_GMINFO_NUMBER; ++slot) {
        const sGMCommandInfo* command = table->GetCommand(slot);
        if (!command || !command->szName[0]) continue;
        sListBoxItem row;
        row.SetText(0, command->szName);
        row.siData[0] = slot;
        m_pOrders->AddItem(&row);
    }
    m_pOrders->Refresh();
}

void CNGameMasterOrderDlg::FillMonsters() {
    const cltCommonLogic* c = ClientLogic();
    const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
    for (SI32 kind = 0; kinds && kind < kKinds; ++kind) {
        const cltKindInfo* info = kinds->GetKindInfo(kind);
        // The row's data is the kind number, but BuildOrder sends the row's text.
        if (info && info->IsAtb(ATB_MONSTER)) AddComboText(m_pMonster.get(), info->GetName(), kind);
    }
}

// Records the type number behind each row, because types without a record leave gaps. With only
// types 0, 1 and 3 present, the entries are 0, 1, 3 and row 2 stands for type 3. The array has
// room for kItemTypes entries, the most this loop can add.
void CNGameMasterOrderDlg::FillItemTypes() {
    const cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    m_siItemTypeCount = 0;
    for (SI32 type = 0; items && type < kItemTypes; ++type) {
        const cltItemType* info = items->pclItemTypeInfo[type];
        if (!info) continue;
        AddComboText(m_pItemType.get(), info->GetName(), type);
        m_siItemTypes[m_siItemTypeCount++] = type;
    }
}

// Only appends, so the caller must empty the list first, as OnControl does. A negative type or a
// missing client adds nothing.
void CNGameMasterOrderDlg::FillItems(SI32 type) {
    const cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    if (type < 0 || !items) return;
    for (SI32 i = 0; i < MAX_ITEMINFO_NUMBER; ++i) {
        const cltItemInfo* info = items->pclItemInfo[i];
        if (!info || info->siType != type) continue;
        char text[kComboBoxItemTextSize];
        // Item 120 named "Sword" becomes "[120]Sword"; snprintf cuts a text too long for the
        // buffer. The number is stored again as row data, so BuildOrder need not parse it out of
        // the text.
        std::snprintf(text, sizeof text, "[%d]%s", static_cast<int>(info->GetUnique()), info->GetName());
        AddComboText(m_pItem.get(), text, info->GetUnique());
    }
}

void CNGameMasterOrderDlg::FillSkills() {
    const cltCommonLogic* c = ClientLogic();
    const cltSkillManager* skills = c ? MainManager<cltSkillManager>(c) : nullptr;
    for (SI32 skill = kFirstSkill; skills && skill <= kLastSkill; ++skill) {
        char name[64] = {};
        // The bound is tested first, so a skill number beyond the table never reaches the lookup.
        // The buffer starts zeroed for each skill, and an empty name gives no row.
        if (skill < MAX_SKILL_NUMBER && skills->GetSkillName(skill, name) && name[0])
            AddComboText(m_pSkill.get(), name, skill);
    }
}

void CNGameMasterOrderDlg::FillVillages() {
    const cltCommonLogic* c = ClientLogic();
    const cltVillageManager* villages = c ? MainManager<cltVillageManager>(c) : nullptr;
    for (SI32 v = 0; villages && v < kVillages; ++v) {
        const char* name = villages->GetName(v);
        if (name && name[0]) AddComboText(m_pVillage.get(), name, v);
    }
}

// A map gets a row only if it passes every filter: it has a record and a name other than "NoName",
// no parent map, a number outside 201 to 299, and a name that belongs to no village.
void CNGameMasterOrderDlg::FillHuntMaps() {
    const cltCommonLogic* c = ClientLogic();
    const cltMapManager* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    const cltVillageManager* villages = c ? MainManager<cltVillageManager>(c) : nullptr;
    for (SI32 map = 0; maps && map < kMaps; ++map) {
        if (!maps->GetMapInfo(map)) continue;
        const char* name = maps->GetMapName(map);
        if (!name || !name[0] || std::strcmp(name, "NoName") == 0) continue;
        if (maps->GetParentMap(map) > 0 || (map >= kFirstMapText && map <= kLastMapText)) continue;
        // Without the village manager this filter is passed over and the names of villages stay in
        // the list.
        if (villages && villages->GetVillageUnique(name) > 0) continue;
        // The data is 0 for each row, so only the text tells the maps apart.
        AddComboText(m_pHuntMap.get(), name, 0);
    }
}

const sGMCommandInfo* CNGameMasterOrderDlg::SelectedCommand() const {
    SI16 row = -1, column = -1;
    if (!m_pOrders) return nullptr;
    m_pOrders->GetSelectedIndex(&row, &column);
    const cltCommonLogic* c = ClientLogic();
    const cltGMInfoManager* table = c ? MainManager<cltGMInfoManager>(c) : nullptr;
    // row starts at -1, and a negative row means that nothing is chosen.
    if (row < 0 || !table) return nullptr;
    return table->GetCommand(row + 1);
}

void CNGameMasterOrderDlg::SelectCommand() {
    const sGMCommandInfo* command = SelectedCommand();
    if (!command) return;
    char text[512];
    FormatDataText(text, sizeof text, GetTxtFromMgr(kTextLevel), {command->siLevel});
    m_pInfo->SetText(text);
    const cltCommonLogic* c = ClientLogic();
    const cltGMInfoManager* table = c ? MainManager<cltGMInfoManager>(c) : nullptr;
    char help[2048];
    if (table && table->GetHelpText(command->szName, help, sizeof help)) m_pHelp->SetText(help);
    // Must come before the bits are read; otherwise fields opened for the previous command would
    // stay open.
    ResetFields();
    // Each bit opens its own field and bits can be combined: a command with the item and ETC bits
    // opens both item lists and the ETC box.
    const SI32 atb = command->siAttribute;
    if (atb & GM_ATB_CHARUNIQUE) m_pChar->SetReadOnly(false);
    if (atb & GM_ATB_MONSTER) SetOpen(m_pMonster.get(), true);
    // The comma keeps both calls under the one condition. Both lists are needed, as the type
    // chosen in the first fills the second.
    if (atb & GM_ATB_ITEM) SetOpen(m_pItemType.get(), true), SetOpen(m_pItem.get(), true);
    if (atb & GM_ATB_SKILL) SetOpen(m_pSkill.get(), true);
    if (atb & GM_ATB_VILLAGE) SetOpen(m_pVillage.get(), true);
    if (atb & GM_ATB_HUNTMAP) SetOpen(m_pHuntMap.get(), true);
    if (atb & GM_ATB_ETC) m_pEtc->SetReadOnly(false);
}

// Adds the arguments in the fixed order of the tests below, each after one blank. For a command
// named "give" with the item and ETC bits, item 120 chosen and "5" typed, the line is "/give 120
// 5".
bool CNGameMasterOrderDlg::BuildOrder(std::string& out) const {
    const sGMCommandInfo* command = SelectedCommand();
    if (!command) return false;
    out = std::string("/") + command->szName;
    const SI32 atb = command->siAttribute;
    auto append = [&out](const std::string& argument) { out += " " + argument; };
    // A missing box or a null text becomes an empty string, since a std::string must not be built
    // from a null pointer.
    auto boxText = [](CEditBox* box) { const char* t = box ? box->GetText() : nullptr; return std::string(t ? t : ""); };
    if (atb & GM_ATB_CHARUNIQUE) append(boxText(m_pChar.get()));
    // Blanks separate the arguments, so a name of several words is joined to remain one argument:
    // "Red Fox" goes out as "Red_Fox".
    if (atb & GM_ATB_MONSTER) append(Underscored(SelectedText(m_pMonster.get())));
    if (atb & GM_ATB_ITEM) {
        // Items are sent by number, not by name; with nothing selected the number is 0.
        const SI32 unique = m_pItem->m_siSelected >= 0 ? m_pItem->GetItemData(m_pItem->m_siSelected) : 0;
        append(std::to_string(unique));
    }
    if (atb & GM_ATB_SKILL) append(Underscored(SelectedText(m_pSkill.get())));
    if (atb & GM_ATB_VILLAGE) append(SelectedText(m_pVillage.get()));
    if (atb & GM_ATB_HUNTMAP) append(Underscored(SelectedText(m_pHuntMap.get())));
    if (atb & GM_ATB_ETC) append(boxText(m_pEtc.get()));
    // A line of 2048 bytes or more is shortened, with 2047 as the limit; one of 2047 bytes stays
    // whole.
    if (out.size() >= kOrderSize) out.resize(platform::SafeCutLength(out.c_str(), out.size(), kOrderSize - 1));
    return true;
}

// Without a client or a selected command nothing is sent, yet OnControl hides the window
// afterwards all the same.
void CNGameMasterOrderDlg::SendOrder() {
    std::string order;
    cltCommonLogic* c = ClientLogic();
    if (!c || !BuildOrder(order)) return;
    MenusHost().SendChat(1, order.c_str());
}

void CNGameMasterOrderDlg::OnControl(SI32 event, SI32 controlId) {
    switch (controlId) {
        case ID_ORDERS:
            if (event == EVENT_LISTBOX_SELECTION) SelectCommand();
            return;
        case ID_ITEMTYPE:
            if (event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
            // The old items go first, as FillItems only appends. If no valid type is selected the
            // list stays empty.
            m_pItem->Clear();
            // The row must lie within the recorded types before it is used as an index into them.
            if (m_pItemType->m_siSelected >= 0 && m_pItemType->m_siSelected < m_siItemTypeCount) {
                const SI32 type = m_siItemTypes[m_pItemType->m_siSelected];
                if (type != -1) FillItems(type);
            }
            m_pItem->SetCurSel(0, true);
            return;
        case ID_CHAR:
        case ID_ETC:
            // Enter in either text box acts like the OK button; their other events end here and
            // send nothing.
            if (event != EVENT_EDITBOX_ENTER) return;
            [[fallthrough]];
        case ID_OK:
            SendOrder();
            Hide();
            return;
        // Id 0 closes the window just as Cancel does, without sending.
        case 0:
        case ID_CANCEL: Hide(); return;
        default: return;
    }
}

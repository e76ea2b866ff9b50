/*
 * Shows market prices in three modes: a ranking, a price table and the history of one item. The
 * combo boxes set the item type and the item, and Query asks the player to confirm the fee.
 * RetMsgBox sends the request after a yes, and SetMarketConditions stores the answer and has
 * FillList turn it into rows. m_siMode is shared by all these steps: it sets the fee, goes into
 * the request and decides how the records are read. Two tables, kept in step with the combo rows,
 * turn a selected row back into a type index or an item unique.
 */
#include "dialogs/quest/quest/CNMarketConditionsDlg.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/InfoBookFace.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/records/KindQueries.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CComboBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexEntry.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "NInterface/Data/NMarketConditionsDlg/DLG_MarketConditions.ddf";
constexpr char kEntry[] = "dialog_MarketConditions";
// Both combo fills test a type's siItemType against this range, ends included, and not its index
// in the manager.
constexpr SI32 kFirstShownType = 17;
constexpr SI32 kLastShownType = 36;
constexpr UI32 kMarketItemAtb = 0x8;  // the item is traded in the markets
// types whose items are also asked about the hiding bit by their unique
constexpr SI32 kUniqueCheckedTypes[] = {20, 21, 32, 33, 34};
constexpr SI32 kFeePerRate = 50;
constexpr SI16 kArrowImage = 266;
constexpr SI16 kItemTab = 372;
constexpr size_t kExplainSize = 1024;
// Tags the fee question, so that RetMsgBox can tell its answer from that of another box.
constexpr SI16 kMsgQuery = 0;

// Create walks these rows in step with m_pControls and moves y down by 24 for each. Later lookups
// go by id, so the order matters only while building.
constexpr sControlRow kControlRows[CNMarketConditionsDlg::kControls] = {
    {"statictext", "statictext_NONAME1", CNMarketConditionsDlg::ID_PORTRAIT},
    {"statictext", "statictext_NONAME2", CNMarketConditionsDlg::ID_EXPLAIN},
    {"listbox", "listbox_NONAME1", CNMarketConditionsDlg::ID_LIST},
    {"button", "button_NONAME1", CNMarketConditionsDlg::ID_QUERY},
    {"button", "button_NONAME2", CNMarketConditionsDlg::ID_CLOSE},
    {"button", "button_NONAME3", CNMarketConditionsDlg::ID_MODE1},
    {"button", "button_NONAME4", CNMarketConditionsDlg::ID_MODE2},
    {"button", "button_NONAME5", CNMarketConditionsDlg::ID_MODE3},
    {"combobox", "combobox_NONAME1", CNMarketConditionsDlg::ID_TYPES},
    {"combobox", "combobox_NONAME2", CNMarketConditionsDlg::ID_ITEMS},
};

struct sColumn {
    SI16 width;
    SI32 title;  // 0: none
};
struct sModeLook {
    SI32 explain;
    sColumn columns[4];
    SI32 columnCount;
};
// Indexed by mode - 1. The columns must match what FillList writes: rank, name, price for the
// first mode; name, price, arrow, change for the second; date, price, arrow, change for the third.
// The widths add up to 350 in each mode, for example 130 + 110 + 20 + 90.
constexpr sModeLook kModes[3] = {
    {8707, {{40, 1641}, {150, 1928}, {160, 2191}, {0, 0}}, 3},
    {8708, {{130, 8120}, {110, 2191}, {20, 0}, {90, 8657}}, 4},
    {8709, {{80, 1564}, {110, 2191}, {20, 0}, {140, 8658}}, 4},
};

// A failed format gives an empty string, so the cell stays blank instead of showing partial text.
std::string Number(SI64 value) {
    char text[64] = {};
    if (!FormatDataText(text, sizeof text, "%I64d", {value})) text[0] = '\0';
    return text;
}

// A price and its change in columns 1 to 3, the arrow up, down or level.
void SetPriceColumns(sListBoxItem& row, const sMarketPriceRecord& record) {
    row.SetText(1, Number(record.siPrice).c_str());
    row.siGlobalImage[2] = kArrowImage;
    // A change of 25 picks frame 1, -25 picks frame 0 and 0 picks frame 2.
    row.siImageFrame[2] = static_cast<SI16>(record.siChange > 0 ? 1 : record.siChange < 0 ? 0 : 2);
    row.SetText(3, record.siChange == 0 ? "--" : Number(record.siChange).c_str());
}

}  // namespace

CNMarketConditionsDlg::CNMarketConditionsDlg() = default;
CNMarketConditionsDlg::~CNMarketConditionsDlg() = default;

CControllerObj* CNMarketConditionsDlg::GetControl(SI16 id) const {
    for (const auto& control : m_pControls)
        if (control && control->m_siId == id) return control.get();
    return nullptr;
}
// The cast gives null when the control is missing or of another kind, so members that use the list
// directly need Create to have run.
CListBox* CNMarketConditionsDlg::GetList() const { return dynamic_cast<CListBox*>(GetControl(ID_LIST)); }
CComboBox* CNMarketConditionsDlg::GetCombo(SI16 id) const { return dynamic_cast<CComboBox*>(GetControl(id)); }

void CNMarketConditionsDlg::Create() {
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry,
                                   &questdialogs::ForwardEvent<CNMarketConditionsDlg>, 150, 80, 420, 400);
    SI16 y = 24;
    for (SI32 i = 0; i < kControls; ++i, y = static_cast<SI16>(y + 24))
        m_pControls[i] = questdialogs::MakeControl(this, factory, kControlRows[i], y);
    m_siMode = MODE_RANKING;
    FillItemTypes(true);
    GetCombo(ID_TYPES)->SetCurSel(0, true);
    GetCombo(ID_ITEMS)->SetCurSel(0, true);
    // The item combo serves only the history mode, so it starts hidden until SetMode shows it.
    GetControl(ID_ITEMS)->Show(false);

    cltCommonLogic* client = ClientLogic();
    const SI32 npc = client ? client->GetUniqueFromHash("KIND_INVESTMENT") : 0;
    char file[256] = {};
    SI32 frame = 0;
    // The portrait is replaced only if the kind resolves to a positive unique and an icon is found
    // for it.
    if (npc > 0 && GetPortraitIcon(npc, file, sizeof file, &frame)) {
        CControllerObj* portrait = GetControl(ID_PORTRAIT);
        SetControlFileName(portrait, file);
        portrait->m_siImageFrame = static_cast<SI16>(frame);
    }
    char explain[kExplainSize] = {};
    CopyStringN(explain, GetTxtFromMgr(8621), sizeof explain);
    // This opening text stays until SetMode puts the chosen mode's own explanation in its place.
    if (auto* text = dynamic_cast<CStaticText*>(GetControl(ID_EXPLAIN))) text->SetText(explain, 16);
    const sModeLook& look = kModes[0];
    // The first mode's three titles are all set, so the test for title 0 that SetMode makes is not
    // needed here.
    for (SI16 c = 0; c < look.columnCount; ++c)
        GetList()->SetColumn(c, look.columns[c].width, GetTxtFromMgr(look.columns[c].title));
}

// Create toggles the window, so it is called only when the dialog is not built yet. The id stored
// here goes into the later request.
void CNMarketConditionsDlg::SetNPCCharId(SI32 charId) {
    if (!m_bBuilt) Create();
    m_siNPCCharId = charId;
}

// Fills the type combo and m_siTypeTable together. If the entries at 3 and 7 are the first to pass
// the filters, the table starts with 3, 7 and picking the second row yields 7. With all set, quest
// types are kept, but types hidden from lists are still left out.
void CNMarketConditionsDlg::FillItemTypes(bool all) {
    CComboBox* combo = GetCombo(ID_TYPES);
    const cltItemManager* items = MainManager<cltItemManager>();
    m_siTypeTable = {};
    if (!combo || !items) return;
    combo->Clear();
    SI32 rows = 0;
    for (SI32 i = 0; i < MAX_ITEMTYPE_NUMBER && rows < kMaxTypes; ++i) {
        const cltItemType* type = items->GetItemTypeInfo(i);
        if (!type || (!all && type->IsAtb(ITEMATB_QUEST)) || type->IsAtb(ITEMATB_HIDELIST)) continue;
        if (type->siItemType < kFirstShownType || type->siItemType > kLastShownType) continue;
        sComboBoxItem row{};
        row.Set(i, type->GetName());
        // Stopping at a refused row, before the table is written, keeps table and combo rows in
        // step.
        if (combo->AddItem(&row) < 0) break;
        m_siTypeTable[rows++] = i;
    }
}

// Lists the market items of one type and records their uniques by row in m_siItemTable. The table
// and the combo are emptied before the type is checked, so a type outside the shown range leaves
// an empty box.
void CNMarketConditionsDlg::FillItems(CComboBox* combo, SI32 typeIndex) {
    const cltItemManager* items = MainManager<cltItemManager>();
    m_siItemTable = {};
    if (!combo || !items) return;
    combo->Clear();
    const cltItemType* chosen = items->GetItemTypeInfo(typeIndex);
    // The index is turned into the type's code and looked up again; the items below are matched
    // against the result, not against typeIndex.
    const SI32 type = chosen ? items->FindItemTypeFromCode(chosen->GetCode()) : -1;
    const cltItemType* info = items->GetItemTypeInfo(type);
    if (!info || info->siItemType < kFirstShownType || info->siItemType > kLastShownType) return;
    const bool checkUnique = std::find(std::begin(kUniqueCheckedTypes), std::end(kUniqueCheckedTypes),
                                       info->siItemType) != std::end(kUniqueCheckedTypes);
    SI32 count = 0;
    for (SI32 i = 0; i < MAX_ITEMINFO_NUMBER && count < kMaxItems; ++i) {
        const cltItemInfo* item = items->pclItemInfo[i];
        if (!item || item->siType != type || !(item->uiAtb & kMarketItemAtb)) continue;
        if (item->uiAtb & ITEMINFOATB_NOTSHOW_MARKETCONFITIONS) continue;
        if (checkUnique && items->IsItemInfoAtb(item->GetUnique(), ITEMINFOATB_NOTSHOW_MARKETCONFITIONS)) continue;
        sComboBoxItem row{};
        row.Set(item->GetUnique(), item->GetName());
        if (combo->AddItem(&row) < 0) break;
        m_siItemTable[count++] = static_cast<SI16>(item->GetUnique());
    }
}

// mode must be 1 to 3, since it indexes kModes. The old rows are cleared because the columns take
// on another meaning, and the list stays empty until the next answer arrives.
void CNMarketConditionsDlg::SetMode(SI32 mode) {
    const sModeLook& look = kModes[mode - 1];
    if (mode == MODE_HISTORY) {
        GetControl(ID_ITEMS)->Show(true);
        // The items are filled on entry because a type picked in another mode only emptied the
        // combo.
        FillItems(GetCombo(ID_ITEMS), m_siItemType);
    } else {
        GetControl(ID_ITEMS)->Show(false);
    }
    if (auto* text = dynamic_cast<CStaticText*>(GetControl(ID_EXPLAIN))) text->SetText(GetTxtFromMgr(look.explain), 16);
    CListBox* list = GetList();
    list->Clear();
    for (SI16 c = 0; c < look.columnCount; ++c)
        list->SetColumn(c, look.columns[c].width, look.columns[c].title ? GetTxtFromMgr(look.columns[c].title) : "");
    list->Refresh();
    m_siMode = mode;
}

// The rate times 50, times the mode number. A rate of 3 costs 150 in mode 1 and 450 in mode 3;
// without an item manager the fee is 0.
SI64 CNMarketConditionsDlg::Fee() const {
    const cltItemManager* items = MainManager<cltItemManager>();
    const SI64 rate = items ? items->GetNPCPriceRate() : 0;
    return static_cast<SI64>(std::trunc(static_cast<double>(rate) * kFeePerRate)) * m_siMode;
}

// Only puts the question; the request waits for RetMsgBox. The history mode needs a chosen item,
// and -1 means none.
void CNMarketConditionsDlg::Query() {
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(client);
    if (!client || !person) return;
    if (m_siMode == MODE_HISTORY && m_siItemUnique < 0) return;
    const SI64 fee = Fee();
    // Holding exactly the fee is enough; with less, no box appears.
    if (person->clIP.siMoney < fee) return;
    char text[512] = {};
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(8666), {fee})) text[0] = '\0';
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(5566), text, 1, kMsgQuery);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

// A refusal or another box's number sends nothing. The request carries the mode, type and item but
// not the fee.
void CNMarketConditionsDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    cltCommonLogic* client = ClientLogic();
    if (!ok || msgNumber != kMsgQuery || !client) return;
    sMsgMarketConditionsRequest request{};
    request.siNPCCharId = m_siNPCCharId;
    request.siMode = m_siMode;
    request.siItemType = m_siItemType;
    request.siItemUnique = m_siItemUnique;
    DialogHost().SendRequest<GAMEMSG_REQUEST_MARKETCONDITIONS>(request);
}

// A body shorter than the struct is ignored and the old rows stay; bytes beyond the struct are not
// read. The list is cleared here because FillList only appends.
void CNMarketConditionsDlg::SetMarketConditions(const UI8* body, UI32 size) {
    if (!body || size < sizeof(sMsgMarketConditions)) return;
    GetList()->Clear();
    std::memcpy(&m_clAnswer, body, sizeof m_clAnswer);
    FillList();
}

void CNMarketConditionsDlg::FillList() {
    const cltItemManager* items = MainManager<cltItemManager>();
    CListBox* list = GetList();
    if (!items) return;
    // The history reads clDate at the same index as clRecord, so its row count is that of the
    // dates.
    const SI32 rows = m_siMode == MODE_HISTORY ? MAX_MARKET_PRICE_DATE : MAX_MARKET_PRICE_RECORD;
    for (SI32 i = 0; i < rows; ++i) {
        const sMarketPriceRecord& record = m_clAnswer.clRecord[i];
        const cltItemInfo* info = record.siItemUnique >= 0 ? items->GetItemInfo(record.siItemUnique) : nullptr;
        // The first record without a known item ends the list, so the records must be packed from
        // the front.
        if (!info) break;
        const bool market = (info->uiAtb & kMarketItemAtb) != 0;
        sListBoxItem row;
        if (m_siMode == MODE_RANKING) {
            if (!market) continue;
            // The rank is the record's place in the answer, not the row's. If the second record is
            // skipped as not traded, the ranks shown are 1 and 3.
            row.SetText(0, std::to_string(i + 1).c_str());
            row.SetText(1, info->GetName());
            row.SetText(2, Number(record.siPrice).c_str());
        } else if (m_siMode == MODE_TABLE) {
            if (!market) continue;
            row.SetText(0, info->GetName());
            SetPriceColumns(row, record);
        } else {
            const platform::SYSTEMTIME& date = m_clAnswer.clDate[i];
            char text[128] = {};
            if (!FormatDataText(text, sizeof text, GetTxtFromMgr(8670), {SI32(date.wMonth), SI32(date.wDay)})) text[0] = '\0';
            row.SetText(0, text);
            SetPriceColumns(row, record);
        }
        list->AddItem(&row);
    }
    list->Refresh();
}

void CNMarketConditionsDlg::OpenItemPage() {
    cltCommonLogic* client = ClientLogic();
    CListBox* list = GetList();
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    // Column 3, the change in the two four-column modes, does not open a page.
    if (!client || row < 0 || column < 0 || column > 2) return;
    std::string name;
    if (m_siMode == MODE_RANKING || m_siMode == MODE_TABLE) {
        // The name is in column 1 of the ranking, after the rank, and in column 0 of the table.
        // History rows start with a date, so there the name comes from the chosen item.
        const char* text = list->GetText(row, m_siMode == MODE_RANKING ? 1 : 0);
        name = text ? text : "";
    } else if (const cltItemManager* items = MainManager<cltItemManager>()) {
        const char* text = m_siItemUnique > 0 ? items->GetName(m_siItemUnique) : nullptr;
        name = text ? text : "";
    }
    if (name.empty()) return;
    auto* book = DialogHost().OpenDialogFace<cltInfoParentFace>(DLG_INFOPARENT1);
    if (!book) return;
    book->OpenPageByName(kItemTab, name.c_str());
    if (CDialogBase* dialog = DialogHost().GetDialog(DLG_INFOPARENT1)) {
        // Places the book against this window's right edge: at x 100 with a width of 420 it opens
        // at x 520.
        dialog->m_siX = static_cast<SI16>(m_siX + m_siWidth);
        dialog->m_siY = m_siY;
    }
}

void CNMarketConditionsDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0:
        case ID_CLOSE:
            // Control 0 closes on whatever event it sends, while the close button needs a click.
            if (controlId == 0 || event == EVENT_BUTTON_CLICKED) DeleteDialog();
            return;
        case ID_MODE1:
        case ID_MODE2:
        case ID_MODE3:
            // The three button ids must be consecutive, so that the subtraction gives modes 1, 2
            // and 3.
            if (event == EVENT_BUTTON_CLICKED) SetMode(controlId - ID_MODE1 + 1);
            return;
        case ID_QUERY:
            if (event == EVENT_BUTTON_CLICKED) Query();
            return;
        case ID_TYPES:
            if (event == EVENT_COMBOBOX_SELECTION_CHANGED) {
                const SI16 row = GetCombo(ID_TYPES)->m_siSelected;
                if (row < 0 || row >= kMaxTypes) return;
                m_siItemType = m_siTypeTable[row];
                // The history mode needs the new type's items at once. In the other modes the
                // combo is hidden, so it is only emptied and SetMode refills it later from
                // m_siItemType.
                if (m_siMode == MODE_HISTORY) FillItems(GetCombo(ID_ITEMS), m_siItemType);
                else GetCombo(ID_ITEMS)->Clear();
            }
            return;
        case ID_ITEMS:
            if (event == EVENT_COMBOBOX_SELECTION_CHANGED) {
                const SI16 row = GetCombo(ID_ITEMS)->m_siSelected;
                // an emptied box chooses nothing
                m_siItemUnique = row >= 0 && row < kMaxItems ? m_siItemTable[row] : -1;
            }
            return;
        case ID_LIST:
            if (event == EVENT_LISTBOX_DBCLICKED) OpenItemPage();
            return;
        default: return;
    }
}

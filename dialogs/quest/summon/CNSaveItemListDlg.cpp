/*
 * Lists the items and summons kept for the player and lets one be taken back for a fee. SetList
 * copies an answer's body into two arrays, and ShowList writes the array of the current mode into
 * the one list box. Row numbers double as array indexes, so both must be filled in the same order.
 * TakeBack checks the selected entry and asks for confirmation; RetMsgBox checks it again and
 * sends the request.
 */
#include "dialogs/quest/summon/CNSaveItemListDlg.h"

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/CountrySwitches.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/records/KindQueries.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

using questdialogs::Bind;

namespace {

constexpr char kLayout[] = "NInterface/Data/NSaveItemListDlg/DLG_SaveItemList.ddf";
constexpr char kEntry[] = "dialog_SaveItemList";
// Highest item number KnownItem accepts; anything above it is refused before the item manager is
// asked.
constexpr SI32 kMaxItemUnique = 29'999;
constexpr SI32 kExplainFormat = 16;
constexpr SI16 kTitle = 5566;

// Text numbers for one mode: the explanation above the list and the titles of its three columns.
struct sColumns {
    SI32 explain;
    SI32 titles[3];
};
constexpr sColumns kItemColumns{5564, {5565, 4510, 4507}};
constexpr sColumns kSummonColumns{7222, {5565, 7223, 7224}};
constexpr SI16 kColumnWidths[3] = {100, 100, 60};

// The reason a summon was kept, by code 1 to 12; any other code says 3372.
constexpr SI32 kReasonTexts[] = {2609, 3366, 3367, 2753, 3370, 5394, 3371, 5174, 5622, 3369, 6418, 7505};
constexpr SI32 kOtherReason = 3372;

// The buffer starts zeroed, so the result is an empty string if the formatter writes nothing.
std::string DateText(const sSavedDate& date) {
    char text[128] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(1644), {date.First(), date.Second(), date.Third()});
    return text;
}

// Codes count from 1 and the table from 0: code 3 reads index 2, text 3367. Codes 0, 13 and
// negative ones fall to the other reason.
SI32 ReasonText(SI16 code) {
    return code >= 1 && code <= static_cast<SI16>(std::size(kReasonTexts)) ? kReasonTexts[code - 1] : kOtherReason;
}

}  // namespace

CNSaveItemListDlg::CNSaveItemListDlg() = default;

// The header only forward-declares the control classes; their unique_ptr members need the complete
// types, which the includes above supply.
CNSaveItemListDlg::~CNSaveItemListDlg() = default;

// Null for an id that is not a button, and for every button until Create has bound it.
CButton* CNSaveItemListDlg::GetButton(SI16 id) const {
    switch (id) {
        case ID_TAKE: return m_pTake.get();
        case ID_CLOSE: return m_pClose.get();
        case ID_ITEMS: return m_pItems.get();
        case ID_SUMMONS: return m_pSummons.get();
        default: return nullptr;
    }
}

void CNSaveItemListDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNSaveItemListDlg>,
                                   300, 100, 300, 320);
    m_pPortrait = Bind<CStaticText>(this, factory, ID_PORTRAIT, "statictext_NONAME1", [](CStaticText& s) {
        s.Create(ID_PORTRAIT, "", nullptr, 0, false, 0, 8, 26, 80, 80, 80, 80);
    });
    m_pExplain = Bind<CStaticText>(this, factory, ID_EXPLAIN, "statictext_NONAME2", [](CStaticText& s) {
        s.Create(ID_EXPLAIN, "", nullptr, 0, false, 0, 96, 26, 196, 80, 196, 80);
    });
    m_pList = Bind<CListBox>(this, factory, ID_LIST, "listbox_NONAME1", [](CListBox& l) {
        l.Create(ID_LIST, nullptr, 0, false, 0, 8, 114, 284, 160, 284, 160, false, false, true, true, 16, false, 0);
    });
    const auto button = [&](SI16 id, const char* name, SI16 x) {
        return Bind<CButton>(this, factory, id, name, [id, x](CButton& b) {
            b.Create(id, "", nullptr, 0, false, 0, x, 290, 68, 20, 68, 20);
        });
    };
    m_pTake = button(ID_TAKE, "button_NONAME1", 8);
    m_pClose = button(ID_CLOSE, "button_NONAME2", 80);
    m_pItems = button(ID_ITEMS, "button_NONAME3", 152);
    m_pSummons = button(ID_SUMMONS, "button_NONAME4", 224);
    cltCommonLogic* c = ClientLogic();
    // Both mode buttons appear only under this country switch. Without it the window offers no way
    // to leave the item mode that Create sets.
    const bool summons = c && c->IsCountrySwitch(Switch_SaveHorseToHouse);
    m_pItems->m_bShow = summons;
    m_pSummons->m_bShow = summons;
    char file[256] = {};
    SI32 frame = 0;
    // Without a client the kind is 0, the portrait lookup is skipped and the control keeps no
    // picture from here.
    const SI32 kind = c ? c->GetUniqueFromHash("KIND_INVESTMENT") : 0;
    if (kind > 0 && GetPortraitIcon(kind, file, sizeof file, &frame)) {
        SetControlFileName(m_pPortrait.get(), file);
        m_pPortrait->m_siImageFrame = static_cast<SI16>(frame);
    }
    // Has to follow the binding above, because SetColumns writes to the explanation and the list
    // without checking them.
    SetColumns(MODE_ITEMS);
    m_siMode = MODE_ITEMS;
}

// Only MODE_SUMMONS selects the summon texts; any other value gets the item texts, the same
// fallback ShowList uses.
void CNSaveItemListDlg::SetColumns(SI32 mode) {
    const sColumns& columns = mode == MODE_SUMMONS ? kSummonColumns : kItemColumns;
    m_pExplain->SetText(GetTxtFromMgr(columns.explain), kExplainFormat);
    for (SI16 i = 0; i < 3; ++i) m_pList->SetColumn(i, kColumnWidths[i], GetTxtFromMgr(columns.titles[i]));
}

// The range is tested before the type lookup. Without an item manager no item is known, so SetList
// then keeps no items at all.
bool CNSaveItemListDlg::KnownItem(const cltItem& item) const {
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!items || item.siUnique <= 0 || item.siUnique > kMaxItemUnique) return false;
    return items->GetItemTypeInfo(items->GetItemType(item.siUnique)) != nullptr;
}

// Old entries, counts and the selection go first, so a missing or short body leaves both lists
// empty. The mode survives, and the list is redrawn in it.
void CNSaveItemListDlg::SetList(const UI8* body, UI32 size) {
    std::memset(static_cast<void*>(m_clItems), 0, sizeof m_clItems);
    std::memset(static_cast<void*>(m_clSummons), 0, sizeof m_clSummons);
    m_siItemCount = m_siSummonCount = 0;
    m_siSelected = -1;
    if (body && size >= kSaveItemListBody) {
        for (SI32 i = 0; i < MAX_SAVED_ITEM; ++i) {
            sSavedItem entry;
            // Copied out byte by byte since an entry inside the body need not be aligned for its
            // type.
            std::memcpy(&entry, body + kSavedItemsAt + i * sizeof entry, sizeof entry);
            // Unknown entries are dropped and the rest move up: if body entries 0 and 2 are known,
            // they land at indexes 0 and 1. The count cannot pass the array, as the loop runs at
            // most MAX_SAVED_ITEM times.
            if (KnownItem(entry.clItem)) m_clItems[m_siItemCount++] = entry;
        }
        for (SI32 i = 0; i < MAX_SAVED_SUMMON; ++i) {
            sSavedSummon entry;
            std::memcpy(&entry, body + kSavedSummonsAt + i * sizeof entry, sizeof entry);
            if (entry.clSummon.siSummonID > 0) m_clSummons[m_siSummonCount++] = entry;
        }
    }
    ShowList(m_siMode);
}

void CNSaveItemListDlg::ShowList(SI32 mode) {
    // SetList may be called before Create; the entries are then stored but there is no list to
    // draw them in.
    if (!m_pList) return;
    m_siMode = mode == MODE_SUMMONS ? MODE_SUMMONS : MODE_ITEMS;
    m_pList->Clear();
    const cltItemManager* items = MainManager<cltItemManager>();
    if (m_siMode == MODE_ITEMS) {
        for (SI32 i = 0; i < m_siItemCount; ++i) {
            const sSavedItem& e = m_clItems[i];
            // An entry without a name still gets its row, with an empty text. Skipping it would
            // shift the later rows away from their array indexes.
            const char* name = items ? items->GetName(e.clItem.siUnique) : nullptr;
            sListBoxItem row;
            row.SetText(0, DateText(e.clDate).c_str());
            row.SetText(1, name ? name : "");
            row.SetText(2, std::to_string(e.clItem.siItemNum).c_str());
            m_pList->AddItem(&row);
        }
    } else {
        for (SI32 i = 0; i < m_siSummonCount; ++i) {
            const sSavedSummon& e = m_clSummons[i];
            // One byte longer than the field and zeroed, so a name that fills szName still ends in
            // a terminator.
            char name[sizeof e.clSummon.szName + 1] = {};
            std::memcpy(name, e.clSummon.szName, sizeof e.clSummon.szName);
            sListBoxItem row;
            row.SetText(0, DateText(e.clDate).c_str());
            row.SetText(1, name);
            row.SetText(2, GetTxtFromMgr(ReasonText(e.siReason)));
            m_pList->AddItem(&row);
        }
    }
    m_pList->Refresh();
}

void CNSaveItemListDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0:
        case ID_CLOSE: DeleteDialog(); break;
        case ID_ITEMS:
        case ID_SUMMONS: {
            const SI32 mode = controlId == ID_ITEMS ? MODE_ITEMS : MODE_SUMMONS;
            SetColumns(mode);
            // The index belongs to the array of the former mode; kept, it would point at an
            // unrelated entry of the other one.
            m_siSelected = -1;
            ShowList(mode);
            break;
        }
        case ID_LIST:
            if (event == 24) {
                SI16 row = -1, column = -1;
                m_pList->GetSelectedIndex(&row, &column);
                // A row of -1 means nothing was hit, and the earlier selection stays.
                if (row >= 0) m_siSelected = row;
            }
            break;
        case ID_TAKE: TakeBack(); break;
        default: break;
    }
}

// A rate of 150 gives 150 * 0.01 * 20,000 = 30,000.
SI64 CNSaveItemListDlg::SummonFee(SI32 priceRate) {
    return static_cast<SI64>(static_cast<double>(priceRate) * 0.01 * kSummonFeeBase);
}

// Only asks the question; the request waits for RetMsgBox. Any failed check ends the call without
// a message.
void CNSaveItemListDlg::TakeBack() {
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(c);
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!c || !person || !items || m_siSelected < 0) return;
    char text[512] = {};
    sMsgBox box{};
    SI64 fee = 0;
    if (m_siMode == MODE_ITEMS) {
        if (m_siSelected >= m_siItemCount) return;
        const sSavedItem& e = m_clItems[m_siSelected];
        if (!KnownItem(e.clItem)) return;
        fee = e.siFee;
        const char* name = items->GetName(e.clItem.siUnique);
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(5567),
                            {name ? name : "", SI32(e.clItem.siItemNum), fee}))
            return;
        // The last argument comes back as msgNumber in RetMsgBox: 0 for an item, 1 for a summon.
        box.Set(this, GetTxtFromMgr(kTitle), text, 1, 0);
    } else {
        if (m_siSelected >= m_siSummonCount || m_clSummons[m_siSelected].clSummon.siSummonID <= 0) return;
        fee = SummonFee(items->GetNPCPriceRate());
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(7225), {fee})) return;
        box.Set(this, GetTxtFromMgr(kTitle), text, 1, 1);
    }
    // The box opens only if the player's money covers the fee; an exact match is enough.
    if (person->clIP.siMoney >= fee) DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNSaveItemListDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    cltCommonLogic* c = ClientLogic();
    if (!ok || !c || m_siSelected < 0) return;
    // A new answer may have replaced the arrays while the box was open, so index and entry are
    // tested again. The branch follows the number of the box, not the current mode.
    if (msgNumber == 0 && m_siSelected < m_siItemCount && m_clItems[m_siSelected].clItem.siUnique != 0) {
        const sSavedItem& e = m_clItems[m_siSelected];
        sRequest_TakeSavedItem take{};
        // siEntry is filled from the first bytes of sSavedItem, as many as the field holds, so
        // this line depends on the field order of that struct. The summon branch below reads
        // siEntry by name.
        std::memcpy(&take.siEntry, &e, sizeof take.siEntry);
        take.clItem = e.clItem;
        DialogHost().SendRequest<GAMEMSG_REQUEST_TAKESAVEDITEM>(take);
    } else if (msgNumber == 1 && m_siSelected < m_siSummonCount && m_clSummons[m_siSelected].clSummon.siSummonID > 0) {
        const sSavedSummon& e = m_clSummons[m_siSelected];
        DialogHost().SendRequest<GAMEMSG_REQUEST_TAKESAVEDSUMMON>(sRequest_TakeSavedSummon{e.siEntry, e.clSummon});
    }
}

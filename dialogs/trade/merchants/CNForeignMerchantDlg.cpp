/*
 * Runs the foreign merchant windows: a chooser opens one of two sellers, which share a layout and
 * an item snapshot through a common base. The quoting seller asks the server for a merchant's buy
 * table, shows it once the merchant manager holds it, requests a price for the picked item and,
 * after the player confirms, queues a sell command that OnRecord hands out. The older seller lists
 * wanted items by item type and sends the sale directly. Both compare their snapshot with the
 * player's data in Action and list the inventory again when it differs. The selected slot links
 * the inventory click to the sale, so it is range-checked before use.
 */
#include "dialogs/trade/merchants/CNForeignMerchantDlg.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemType.h"
#include "common/protocol/Msg5300Merchant.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/QuestGoing.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/ErrorSink.h"

using namespace npcdialogs;

namespace {

constexpr const char* kSellLayout = "NInterface/Data/NForeignMerchantDlg/DLG_ForeignMerchant_Normal.ddf";
constexpr const char* kSellEntry = "dialog_ForeignMerchant_Normal";
constexpr const char* kChooserLayout = "NInterface/Data/NForeignMerchantDlg/DLG_ForeignMerchant.ddf";
constexpr const char* kChooserEntry = "dialog_Foreign_Merchant";
constexpr UI32 kActionInterval = 1000;
constexpr SI32 kPlayerId = 1;
// The two sellers use their limits differently: the quoting one passes 79 - 1 and the older one
// passes 78, so both inventory lists end with slot 78 included.
constexpr SI32 kLastSlot60 = 79;
constexpr SI32 kLastSlot61 = 78;
constexpr UI32 kSellDisabledColour = InterfaceRGB(225, 225, 225);
// The position in this table is the merchant number: Open adds the names in this order and OnEvent
// passes the selected combo index on as the number. Picking the third name, text 2370, therefore
// asks for merchant 2. Reordering the entries would ask for the wrong merchant.
constexpr SI32 kMerchantTexts[CNForeignMerchantNormal2Dlg::kMerchantNumbers] = {
    1024, 1026, 2370, 2366, 2376, 2368, 2374, 2372, 1030, 1029, 2398, 2399, 1028, 1027, 1025, 1031, 2470, 2471};
// The item pictures the older lists choose a file for themselves.
constexpr SI32 kOldImageFirst = 105;
constexpr SI32 kOldImageLast = 107;

// Requests.

#pragma pack(push, 1)
struct sSaleRecord {
    SI16 siMerchant;
    SI16 siPosition;
    SI16 siCount;
    SI16 siUnique;
    SI32 siMerchantChar;
    SI16 siRare;
    SI16 siZero;
};
// Carries the whole item after a 4-byte head; at 88 bytes in total, the item must be 84 bytes
// long.
struct sOldSale {
    SI16 siPosition;
    SI16 siZero;
    cltItem clItem;
};
struct sQuestProgress {
    SI16 siType, siUnique, siKind, siValue1, siValue2;
};
#pragma pack(pop)
// These stop the build if a changed field or a changed cltItem would alter the size of a request.
static_assert(sizeof(sSaleRecord) == 16 && offsetof(sSaleRecord, siMerchantChar) == 8);
static_assert(sizeof(sOldSale) == 4 + sizeof(cltItem) && sizeof(sOldSale) == 88);
static_assert(sizeof(sQuestProgress) == 10);

// The wanted item's picture: the item helper's file; the older lists set a file only for 105 to 107.
void ShowWantedImage(CStaticText* control, SI32 unique, bool oldFiles) {
    if (!control) return;
    if (!oldFiles) {
        ShowItemImage(control, unique);
        return;
    }
    // Only the frame is certain to be set on this path. File 106 gives "GImg/ItemImg1.SPR", while
    // a file outside 105 to 107 leaves the control's current file in place. An item without a
    // picture number changes nothing.
    cltItemManager* items = MainManager<cltItemManager>();
    SI32 file = 0, frame = 0;
    if (!items || !items->GetItemGImgNum(unique, file, frame)) return;
    if (file >= kOldImageFirst && file <= kOldImageLast) {
        const std::string name = "GImg/ItemImg" + std::to_string(file - kOldImageFirst) + ".SPR";
        SetControlFileName(control, name.c_str());
    }
    control->m_siImageFrame = static_cast<SI16>(frame);
}

}  // namespace

// ---- The selling layout ----

CNForeignMerchantSellBaseDlg::CNForeignMerchantSellBaseDlg() = default;
CNForeignMerchantSellBaseDlg::~CNForeignMerchantSellBaseDlg() = default;

void CNForeignMerchantSellBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // The callback receives only the base dialog, so the cast finds the seller; OnEvent then runs
    // in the derived class. A dialog of another type is ignored.
    if (auto* self = dynamic_cast<CNForeignMerchantSellBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNForeignMerchantSellBaseDlg::Build(SI16 index) {
    // Create and Open read this flag to tell whether the controls already exist, so it must be set
    // whichever of them builds the dialog.
    m_bBuilt = true;
    CInterfaceFactory factory;
    // Both sellers use the same layout and differ by the index passed in, their title and their
    // handlers.
    BuildFrame(this, factory, kSellLayout, kSellEntry, index, &Callback, 420, 460);
    auto text = [&](std::unique_ptr<CStaticText>& p, SI16 id, const char* name) {
        p = std::make_unique<CStaticText>(this);
        factory.CreateController(p.get(), id, name, 0);
    };
    text(m_pPortrait, ID_PORTRAIT, "statictext_NONAME1");
    text(m_pLabel2, ID_LABEL2, "statictext_NONAME2");
    text(m_pLabel3, ID_LABEL3, "statictext_NONAME3");
    text(m_pItem, ID_ITEM, "statictext_NONAME4");
    text(m_pLabel5, ID_LABEL5, "statictext_NONAME5");
    text(m_pLabel6, ID_LABEL6, "statictext_NONAME6");
    m_pMessage = std::make_unique<CEditBox>(this);
    m_pName = std::make_unique<CEditBox>(this);
    m_pCombo = std::make_unique<CComboBox>(this);
    m_pWanted = std::make_unique<CListBox>(this);
    m_pInventory = std::make_unique<CListView>(this);
    m_pSell = std::make_unique<CButton>(this);
    m_pClose = std::make_unique<CButton>(this);
    factory.CreateController(m_pMessage.get(), ID_MESSAGE, "editbox_NONAME1", 0);
    factory.CreateController(m_pName.get(), ID_NAME, "editbox_NONAME2", 0);
    factory.CreateController(m_pCombo.get(), ID_COMBO, "combobox_NONAME1", 0);
    factory.CreateController(m_pWanted.get(), ID_WANTED, "listbox_NONAME1", 0);
    factory.CreateController(m_pInventory.get(), ID_INVENTORY, "listview_NONAME1", 0);
    factory.CreateController(m_pSell.get(), ID_SELL, "button_NONAME1", 0);
    factory.CreateController(m_pClose.get(), ID_CLOSE, "button_NONAME2", 0);
    m_pInventory->m_siIndexBase = 0;
    // The frame is one below the kind number, so kind 5 would show frame 4.
    m_pPortrait->m_siImageFrame = static_cast<SI16>(KindNumber("KIND_CHINAMERCHANT") - 1);
    m_pSell->SetText(GetTxtFromMgr(3389), kButtonFormat);
    m_pWanted->SetColumn(0, 112, GetTxtFromMgr(1227));
    m_pWanted->SetColumn(1, 112, GetTxtFromMgr(1678));
    // Nothing is selected yet, so selling stays off until OnInventorySelect accepts an item.
    EnableSell(false);
}

// Does nothing before Build has made the button. The grey is applied after Enable and only when
// switching off; switching on sets no colour here.
void CNForeignMerchantSellBaseDlg::EnableSell(bool enable) {
    if (!m_pSell) return;
    m_pSell->Enable(enable);
    if (!enable) m_pSell->m_uiTextColor = kSellDisabledColour;
}

void CNForeignMerchantSellBaseDlg::OnInventorySelect() {
    // The selection is used directly as a slot in m_clItems, not as a count of visible cells.
    // ListInventory gives the slot number to ItemCell when it makes each cell.
    m_siSelectedSlot = m_pInventory->GetSelectedIndex();
    char name[256] = {};
    cltItemManager* items = MainManager<cltItemManager>();
    // The range test has to come first, since the name lookup indexes m_clItems with the slot.
    // When any of these tests fails the slot becomes -1, which the later sell checks reject.
    if (m_siSelectedSlot < kFirstInventorySlot || m_siSelectedSlot >= kItemSlots || !items ||
        !m_clItems[m_siSelectedSlot].GetFullName(items, name, sizeof name)) {
        m_siSelectedSlot = -1;
        m_pName->SetText("");
        EnableSell(false);
        return;
    }
    m_pName->SetText(name);
    EnableSell(true);
}

// Shows the items of one type from the m_clItems snapshot, with last included. The caller must
// refresh the snapshot first. A type of 0 or less leaves the list empty, and the final Refresh
// runs in either case.
void CNForeignMerchantSellBaseDlg::ListInventory(SI32 type, SI32 last) {
    if (!m_pInventory) return;
    m_pInventory->Clear();
    cltItemManager* items = MainManager<cltItemManager>();
    if (type > 0 && items) {
        for (SI32 slot = kFirstInventorySlot; slot <= last; ++slot) {
            const cltItem& item = m_clItems[slot];
            // Empty slots have no positive unique and are skipped before their type is looked up.
            if (item.siUnique <= 0 || items->GetItemType(item.siUnique) != type) continue;
            sListViewItem cell;
            if (ItemCell(item, static_cast<SI16>(slot), true, &cell)) m_pInventory->AddItem(&cell);
        }
    }
    m_pInventory->Refresh();
}

// ---- The quoting seller ----

CNForeignMerchantNormal2Dlg::CNForeignMerchantNormal2Dlg() = default;

void CNForeignMerchantNormal2Dlg::Create() {
    // A second Create on a built dialog closes it, so the same command works as a toggle.
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    Build(kIndex);
    SetTitle(GetTxtFromMgr(3388), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
}

// Gives the dialog the merchant character it sells to, which Create does not receive. It builds
// the controls itself if Create has not run, and may be called again on an open dialog.
void CNForeignMerchantNormal2Dlg::Open(SI32 merchantCharUnique) {
    if (!m_bBuilt) Build(kIndex);
    m_siMerchantChar = merchantCharUnique;
    // The names are added once; without this flag a second Open would list every merchant twice.
    if (!m_bOpened) {
        m_bOpened = true;
        for (SI32 text : kMerchantTexts) {
            sComboBoxItem entry{};
            CopyStringN(entry.szText, GetTxtFromMgr(text), sizeof entry.szText);
            m_pCombo->AddItem(&entry);
        }
    }
    m_pMessage->SetText(GetTxtFromMgr(2472));
    m_pWanted->Refresh();
    RefreshInventory();
    // Starts the periodic Action, which notices a buy table or inventory change that arrives after
    // this point.
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

// Returns the buy table of the chosen merchant, or null while there is no manager, no merchant
// number, no such merchant or no table. It is looked up anew on each call, and callers copy the
// data into m_clWanted.
const sForeignMerchantBuyInfo* CNForeignMerchantNormal2Dlg::Entry() const {
    cltForeignMerchantManager* merchants = MainManager<cltForeignMerchantManager>();
    if (!merchants || m_siMerchant < 0) return nullptr;
    const sForeignMerchantNPC* npc = merchants->GetForeignMerchantNPC(m_siMerchant);
    return npc ? npc->GetBuyInfo() : nullptr;
}

void CNForeignMerchantNormal2Dlg::ChooseMerchant(SI16 number) {
    // The previous merchant's rows and picture go first, so they are not left on show while the
    // new table is awaited.
    m_pWanted->Clear();
    m_pWanted->Refresh();
    m_pItem->Show(false);
    // Must be set before RefreshWanted, because Entry looks the table up by this number.
    m_siMerchant = number;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_FOREIGNMERCHANT_BUYINFO>(number);
    // a merchant whose table entry has arrived shows it at once; otherwise Action shows it later
    RefreshWanted();
}

// Copies the player's items into the snapshot, then lists those that fit the merchant's table.
// Without a table, or with an empty one, only the copies are updated and the visible list stays as
// it was.
void CNForeignMerchantNormal2Dlg::RefreshInventory() {
    // Slots below kFirstInventorySlot are left out of the copy, and Action compares exactly the
    // same range.
    if (const cltPersonInfo* person = Person())
        std::memcpy(&m_clItems[kFirstInventorySlot], &person->clCharItem.clItem[kFirstInventorySlot],
                    sizeof(cltItem) * (kItemSlots - kFirstInventorySlot));
    const sForeignMerchantBuyInfo* entry = Entry();
    if (!entry) return;
    std::memcpy(&m_clWanted, entry, sizeof m_clWanted);
    if (m_clWanted.siItemCount <= 0) return;
    cltItemManager* items = MainManager<cltItemManager>();
    // The first wanted item decides the type for the whole list: if it has type 12, only the
    // player's items of type 12 are shown.
    const SI32 type = items ? items->GetItemType(m_clWanted.siItemUnique[0]) : 0;
    if (type <= 0) return;
    ListInventory(type, kLastSlot60 - 1);
    m_siListedType = type;
}

void CNForeignMerchantNormal2Dlg::RefreshWanted() {
    m_pWanted->Clear();
    const sForeignMerchantBuyInfo* entry = Entry();
    // Entry gives null until the table is there, so the player sees a waiting state with an empty
    // list; m_clWanted keeps its earlier contents.
    if (!entry) {
        m_pMessage->SetText(GetTxtFromMgr(2473));
        return;
    }
    std::memcpy(&m_clWanted, entry, sizeof m_clWanted);
    m_pMessage->SetText(GetTxtFromMgr(2474));
    cltItemManager* items = MainManager<cltItemManager>();
    // The count comes from received data, so it is capped at the array size before it is used as a
    // loop limit.
    const SI32 count = std::min<SI32>(m_clWanted.siItemCount, MAX_FOREIGN_MERCHANT_ITEM);
    for (SI32 i = 0; i < count; ++i) {
        const char* name = items ? items->GetName(m_clWanted.siItemUnique[i]) : nullptr;
        char price[64] = {};
        FormatNumberWithCommas(m_clWanted.siPrice[i], price, sizeof price);
        sListBoxItem row;
        // An item without a name still gets a row with an empty first column. Row numbers thus
        // stay equal to indexes in siItemUnique, which OnEvent relies on.
        row.SetText(0, name ? name : "");
        row.SetText(1, price);
        m_pWanted->AddItem(&row);
        if (i == 0) ShowWantedImage(m_pItem.get(), m_clWanted.siItemUnique[0], true);
    }
    m_pWanted->Refresh();
    m_pWanted->SetSelectIndex(0);
}

void CNForeignMerchantNormal2Dlg::Action() {
    const cltPersonInfo* person = Person();
    // The snapshot was made with memcpy, so a byte comparison is zero until the player's data
    // really changes. This avoids rebuilding the list on each tick.
    if (person && std::memcmp(&m_clItems[kFirstInventorySlot], &person->clCharItem.clItem[kFirstInventorySlot],
                              sizeof(cltItem) * (kItemSlots - kFirstInventorySlot)) != 0)
        RefreshInventory();
    const sForeignMerchantBuyInfo* entry = Entry();
    if (entry && std::memcmp(entry, &m_clWanted, sizeof m_clWanted) != 0) {
        RefreshInventory();
        RefreshWanted();
    }
}

void CNForeignMerchantNormal2Dlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || (controlId == ID_CLOSE && event == EVENT_BUTTON_CLICKED)) {
        DeleteDialog();
    } else if (controlId == ID_COMBO && event == EVENT_COMBOBOX_SELECTION_CHANGED) {
        // A negative index means no selection; any other index is the merchant number, as set by
        // the order of kMerchantTexts.
        if (m_pCombo->m_siSelected >= 0) ChooseMerchant(m_pCombo->m_siSelected);
    } else if (controlId == ID_WANTED && event == EVENT_LISTBOX_SELECTION) {
        // Starting at -1 keeps the row invalid if the list box reports no selection.
        SI16 row = -1, column = -1;
        m_pWanted->GetSelectedIndex(&row, &column);
        m_siSelectedRow = row;
        if (row < 0 || row >= std::min<SI32>(m_clWanted.siItemCount, MAX_FOREIGN_MERCHANT_ITEM)) return;
        ShowWantedImage(m_pItem.get(), m_clWanted.siItemUnique[row], false);
        m_pItem->Show(true);
    } else if (controlId == ID_INVENTORY && event == EVENT_LISTVIEW_LBUTTONDOWN) {
        OnInventorySelect();
    } else if (controlId == ID_SELL && event == EVENT_BUTTON_CLICKED) {
        // Rejects the -1 left by a failed selection before it can index m_clItems.
        if (m_siSelectedSlot < kFirstInventorySlot || m_siSelectedSlot >= kItemSlots) return;
        const cltItem& item = m_clItems[m_siSelectedSlot];
        // Asks for the price of a single piece, whatever the size of the stack. The item's unique
        // and rare grade go along with the slot number.
        const sSaleRecord sale{m_siMerchant, static_cast<SI16>(m_siSelectedSlot), 1, static_cast<SI16>(item.siUnique),
                               m_siMerchantChar, static_cast<SI16>(item.GetRareGrade()), 0};
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_FOREIGNMERCHANT_PRICE>(sale);
        // Switching the button off stops a second request for the same click target until an item
        // is selected again. m_siSelectedSlot is kept, because RetMsgBox needs it when the player
        // answers.
        m_pName->SetText("");
        EnableSell(false);
    }
}

// Compares by unique against the local copy of the table, with the same cap as the list, so an
// item beyond the cap is not counted as wanted.
bool CNForeignMerchantNormal2Dlg::Wants(SI32 unique) const {
    const SI32 count = std::min<SI32>(m_clWanted.siItemCount, MAX_FOREIGN_MERCHANT_ITEM);
    for (SI32 i = 0; i < count; ++i)
        if (m_clWanted.siItemUnique[i] == unique) return true;
    return false;
}

// Handles the player's answer to message 0; a refusal or another message number changes nothing.
// The item is read again from the snapshot through the slot kept since the sell click.
void CNForeignMerchantNormal2Dlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != 0) return;
    if (m_siSelectedSlot < kFirstInventorySlot || m_siSelectedSlot >= kItemSlots) return;
    const cltItem& item = m_clItems[m_siSelectedSlot];
    // the logic pass reports the sale condition itself after its send; the others are told here
    cltCommonLogic* client = ClientLogic();
    cltQuestManager* quests = client ? MainManager<cltQuestManager>(client) : nullptr;
    for (SI32 kind : {11, 63}) {
        cltQuestGoing going;
        // A quest counts only when its first parameter is the unique of the item being sold. Each
        // of the two kinds is tested separately, so one sale can report none, one or both.
        if (!quests || !quests->IsQuestGoing(kPlayerId, kind, &going) || going.siPara1 != item.siUnique) continue;
        const sQuestProgress p{static_cast<SI16>(going.siQuestType), static_cast<SI16>(going.siQuestUnique),
                               static_cast<SI16>(kind), static_cast<SI16>(going.siPara1),
                               static_cast<SI16>(going.siPara2)};
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_QUEST_PROGRESS>(p);
    }
    // The command is queued only with a merchant character from Open, a non-empty table and an
    // item found in that table.
    if (m_siMerchantChar < 1 || m_clWanted.siItemCount <= 0 || !Wants(item.siUnique)) return;
    // With a full queue the command is dropped and the commands already waiting keep their places.
    if (m_clQueue.GetCount() >= kQueueCapacity) return;
    const sMerchantAction a{MERCHANTACTION_SELL,          16, m_siMerchant, static_cast<SI16>(m_siSelectedSlot), 1,
                            static_cast<SI16>(item.siUnique), m_siMerchantChar};
    m_clQueue.Push(a);
}

// Copies the fields out with memcpy, so the record needs no particular alignment. The flag takes
// bytes 0 to 3 and the output pointer starts at byte 8. A flag other than 0 or a null pointer
// leaves the queue untouched, so no command is lost.
void CNForeignMerchantNormal2Dlg::OnRecord(const UI8* record) {
    // the caller's record: a flag, then the buffer the oldest command goes to
    if (!record) return;
    SI32 flag;
    std::memcpy(&flag, record, sizeof flag);
    if (flag != 0) return;
    sMerchantAction* out;
    std::memcpy(&out, record + sizeof(SI32) * 2, sizeof out);
    if (out) TakeQueuedCommand(out);
}

// The null test comes before Pop, so a command is not removed when there is nowhere to put it.
bool CNForeignMerchantNormal2Dlg::TakeQueuedCommand(sMerchantAction* action) {
    return action && m_clQueue.Pop(action);
}

// ---- The older seller ----

CNForeignMerchantNormalDlg::CNForeignMerchantNormalDlg() = default;

void CNForeignMerchantNormalDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    Build(kIndex);
    SetTitle(GetTxtFromMgr(3388), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    m_pMessage->SetText(GetTxtFromMgr(1860));
    std::vector<std::string> codes;
    // Rows without a code are passed over. strnlen limits the read to the field size, so a code
    // that fills its field without a terminating zero is still copied correctly.
    for (SI32 row = 0; row < kClientForeignMerchantTypeRows; ++row)
        if (const char* code = TradeHost().GetForeignMerchantTypeCode(row))
            codes.emplace_back(code, strnlen(code, kClientForeignMerchantTypeSize));
    FillTypes(codes);
    m_siSelectedRow = -1;
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

// Turns type codes into combo entries, skipping empty and unknown codes. Because of the skips, a
// combo index need not match the row a code came from, so each entry carries its type in siData.
void CNForeignMerchantNormalDlg::FillTypes(const std::vector<std::string>& codes) {
    m_pCombo->Clear();
    cltItemManager* items = MainManager<cltItemManager>();
    if (!items) return;
    for (const std::string& code : codes) {
        if (code.empty()) continue;
        const SI32 type = items->FindItemTypeFromCode(code.c_str());
        const cltItemType* info = type > 0 ? items->GetItemTypeInfo(type) : nullptr;  // type 0 is none
        if (!info) continue;
        sComboBoxItem entry{};
        CopyStringN(entry.szText, info->GetName(), sizeof entry.szText);
        entry.siData = type;
        m_pCombo->AddItem(&entry);
    }
}

// Watches slots kFirstInventorySlot to 78. The count adds 1 because kLastSlot61 is itself
// included. The copy must precede ListInventory, which reads only the snapshot.
void CNForeignMerchantNormalDlg::Action() {
    const cltPersonInfo* person = Person();
    if (!person || std::memcmp(&m_clItems[kFirstInventorySlot], &person->clCharItem.clItem[kFirstInventorySlot],
                               sizeof(cltItem) * (kLastSlot61 + 1 - kFirstInventorySlot)) == 0)
        return;
    std::memcpy(&m_clItems[kFirstInventorySlot], &person->clCharItem.clItem[kFirstInventorySlot],
                sizeof(cltItem) * (kLastSlot61 + 1 - kFirstInventorySlot));
    ListInventory(m_siType, kLastSlot61);
}

void CNForeignMerchantNormalDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || (controlId == ID_CLOSE && event == EVENT_BUTTON_CLICKED)) {
        DeleteDialog();
    } else if (controlId == ID_COMBO && event == EVENT_COMBOBOX_SELECTION_CHANGED) {
        m_siCombo = m_pCombo->m_siSelected;
        cltItemManager* items = MainManager<cltItemManager>();
        // The entry's text is first tried as a type code; if that finds nothing, the type stored
        // in siData is used. With a lookup of 0 and stored data of 12, the choice is 12. Below 1
        // there is no usable type, and the lists and m_siType stay as they are.
        const char* text = m_pCombo->GetItemText(m_siCombo);
        const SI32 type = items && text ? items->FindItemTypeFromCode(text) : 0;
        const SI32 byData = m_pCombo->GetItemData(m_siCombo);
        const SI32 chosen = type > 0 ? type : byData;
        if (chosen < 1) return;
        m_siType = chosen;
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_FOREIGNMERCHANT_CASHITEMINFO>(m_siType);
        // Takes a fresh snapshot at once, so the list for the new type does not wait for the next
        // Action.
        if (const cltPersonInfo* person = Person())
            std::memcpy(&m_clItems[kFirstInventorySlot], &person->clCharItem.clItem[kFirstInventorySlot],
                        sizeof(cltItem) * (kLastSlot61 + 1 - kFirstInventorySlot));
        ListInventory(m_siType, kLastSlot61);
    } else if (controlId == ID_WANTED && event == EVENT_LISTBOX_SELECTION) {
        SI16 row = -1, column = -1;
        m_pWanted->GetSelectedIndex(&row, &column);
        m_siSelectedRow = row;
        if (row >= 0 && row < m_siCount) ShowWantedImage(m_pItem.get(), m_siUniques[row], true);
    } else if (controlId == ID_INVENTORY && event == EVENT_LISTVIEW_LBUTTONDOWN) {
        OnInventorySelect();
    } else if (controlId == ID_SELL && event == EVENT_BUTTON_CLICKED) {
        // Without a wanted list there is nothing to compare with, so the click is ignored; the
        // slot limit matches the range that is copied and listed.
        if (m_siSelectedSlot < kFirstInventorySlot || m_siSelectedSlot > kLastSlot61 || m_siCount <= 0) return;
        const cltItem& item = m_clItems[m_siSelectedSlot];
        bool wanted = false;
        for (SI16 i = 0; i < m_siCount && !wanted; ++i) wanted = m_siUniques[i] == item.siUnique;
        // An item the merchant does not want is refused locally with a message, and no request is
        // sent.
        if (!wanted) {
            platform::ShowError(GetTxtFromMgr(1868), GetTxtFromMgr(1867));
            return;
        }
        // The sale holds its own copy of the item, so setting the number to 1 sells one piece and
        // leaves the stack in m_clItems unchanged.
        sOldSale sale{static_cast<SI16>(m_siSelectedSlot), 0, item};
        sale.clItem.siItemNum = 1;
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLCASHITEM>(sale);
    }
}

// Replaces the wanted list with parallel arrays of uniques and prices. Null arrays or a negative
// count are treated as an empty list, which also clears m_siCount and so blocks selling.
void CNForeignMerchantNormalDlg::SetList(const SI16* uniques, const UI16* prices, SI32 count) {
    if (!m_pWanted) return;
    m_pWanted->Clear();
    if (count < 0 || !uniques || !prices) count = 0;
    // The cap must come before the loop, because m_siUniques and m_uiPrices are filled by index.
    if (count > kMaxWanted) count = kMaxWanted;
    m_siCount = static_cast<SI16>(count);
    cltItemManager* items = MainManager<cltItemManager>();
    for (SI32 i = 0; i < count; ++i) {
        m_siUniques[i] = uniques[i];
        m_uiPrices[i] = prices[i];
        const char* name = items ? items->GetName(uniques[i]) : nullptr;
        if (!name) continue;
        sListBoxItem row;
        row.SetText(0, name);
        row.SetText(1, std::to_string(prices[i]).c_str());
        m_pWanted->AddItem(&row);
    }
    m_pWanted->SetSelectIndex(0);
    if (count > 0) ShowWantedImage(m_pItem.get(), m_siUniques[0], true);
    m_pWanted->Refresh();
}

// ---- The chooser ----

CNForeignMerchantDlg::CNForeignMerchantDlg() = default;
CNForeignMerchantDlg::~CNForeignMerchantDlg() = default;

void CNForeignMerchantDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // As with the sellers, only a dialog of this class gets the event.
    if (auto* self = dynamic_cast<CNForeignMerchantDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNForeignMerchantDlg::Create() {
    CInterfaceFactory factory;
    BuildFrame(this, factory, kChooserLayout, kChooserEntry, kIndex, &Callback, 240, 160);
    m_pPortrait = std::make_unique<CStaticText>(this);
    m_pText = std::make_unique<CEditBox>(this);
    m_pQuoted = std::make_unique<CButton>(this);
    m_pOld = std::make_unique<CButton>(this);
    factory.CreateController(m_pPortrait.get(), ID_PORTRAIT, "statictext_NONAME1", 0);
    factory.CreateController(m_pText.get(), ID_TEXT, "editbox_NONAME1", 0);
    factory.CreateController(m_pQuoted.get(), ID_QUOTED, "button_NONAME1", 0);
    factory.CreateController(m_pOld.get(), ID_OLD, "button_NONAME2", 0);
    m_pPortrait->m_siImageFrame = static_cast<SI16>(KindNumber("KIND_CHINAMERCHANT") - 1);
    m_pText->SetText(GetTxtFromMgr(3226));
    m_pOld->Show(true);
}

void CNForeignMerchantDlg::OnEvent(SI32 event, SI32 controlId) {
    cltCommonLogic* client = ClientLogic();
    // Control 0 stands for the dialog itself here and closes it, as in both sellers.
    if (controlId == 0) {
        DeleteDialog();
    } else if (controlId == ID_QUOTED && event == EVENT_BUTTON_CLICKED) {
        if (client) {
            // The seller has to exist before GetDialog can find it, and Open then passes on the
            // merchant character. This happens before DeleteDialog, while m_siMerchantChar still
            // belongs to a live dialog. Without client logic the chooser simply closes.
            DialogHost().CreateInterface(CNForeignMerchantNormal2Dlg::kIndex, false);
            if (auto* d = dynamic_cast<CNForeignMerchantNormal2Dlg*>(DialogHost().GetDialog(CNForeignMerchantNormal2Dlg::kIndex)))
                d->Open(m_siMerchantChar);
        }
        DeleteDialog();
    } else if (controlId == ID_OLD && event == EVENT_BUTTON_CLICKED) {
        // The older seller needs no merchant character, so creating it is enough.
        if (client) DialogHost().CreateInterface(CNForeignMerchantNormalDlg::kIndex, false);
        DeleteDialog();
    }
}

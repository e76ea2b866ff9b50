/*
 * Runs a merchant's shop window with two lists, the player's slots and the merchant's goods, and
 * turns clicks into queued trade records. Opening it looks up the merchant's kind, shows what the
 * NPC table already holds and asks the server for fresh goods; StoreGoods writes the answer into
 * that table. Both lists draw from private copies, and Action rebuilds a list once its copy
 * differs from the source. Selecting a row fills the count box, and Sell or Buy writes the typed
 * count into the copied item and queues it for PopRequest. Create has to run before the other ways
 * in, because it alone loads the cash-item list.
 */
#include "dialogs/trade/npc/CNNPCTrade1Dlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltNPCItemList.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/records/KindQueries.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/npc/NPCBuyPrice.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"

using namespace npcdialogs;

namespace {

constexpr const char* kLayout = "NInterface/Data/NNPCTrade1/DLG_NNPCTrade1.ddf";
constexpr const char* kDialogEntry = "dialog_NNPCTrade1";
// First value of a queued record. It also decides how the second value reads: an inventory slot
// for a sale, an index into the goods for a purchase.
constexpr SI32 kSellCode = 25000;
constexpr SI32 kBuyCode = 25001;
constexpr SI32 kCashItemText = 5588;
constexpr SI32 kSellPriceText = 1169;
constexpr SI32 kBuyPriceText = 1170;
constexpr SI32 kInventoryBase = 15;
constexpr SI32 kLastListedSlot = 78;

// StoreGoods copies the message's goods over the table entry as raw bytes, so both structs must
// agree in size and in where the price lies. A field added to one alone stops the build here.
static_assert(sizeof(cltNPCPreparedItem) == sizeof(sMsgNPCGoodsEntry));
static_assert(offsetof(cltNPCPreparedItem, siPrice) == offsetof(sMsgNPCGoodsEntry, siPrice));

// Text numbers for the title and greeting of one merchant kind. The row's position matters as
// well: LookOf returns it, kResults is indexed by it, and ShowLook tests for row 3.
struct sMerchantLook {
    const char* kind;
    SI32 title;
    SI32 greeting;
};
constexpr sMerchantLook kLooks[] = {
    {"KIND_WAITINGWOMAN", 1171, 1172},
    {"KIND_INVESTMENT", 1173, 1174},
    {"KIND_MAGICALRACCOON_NPC", 7045, 7044},
    {"KIND_ANNIVERSARY", 8701, 8755},
};

// What one result number shows and plays. Entries left out of a kResults row are zero-filled, so
// their text is 0 and their sound null.
struct sResult {
    SI32 text;  // 0: nothing
    const char* sound;
};
constexpr const char* kSuccess = "SOUND_EFFECT_SUCCESS";
constexpr const char* kFailure = "SOUND_EFFECT_FAILURE";
// Results 1 to 10 of each merchant kind, in the order of kLooks.
constexpr sResult kResults[4][10] = {
    {{1177, kSuccess}, {1178, kFailure}, {1179, "SOUND_EFFECT_SELL_ITEM"}, {5837, kFailure}, {5588, kFailure},
     {6142, kFailure}, {1177, "SOUND_EFFECT_BUY_ARROW"}, {1177, "SOUND_EFFECT_BUY_BULLET"},
     {1177, "SOUND_EFFECT_BUY_FOOD"}, {1177, "SOUND_EFFECT_BUY_HEAL"}},
    {{1180, kSuccess}, {1181, kFailure}, {1182, kSuccess}, {5837, kFailure}, {5588, kFailure}, {6142, kFailure}},
    {{7046, kSuccess}, {7047, kFailure}, {7048, kSuccess}, {7049, kFailure}, {7050, kFailure}, {7051, kFailure},
     {0, nullptr}, {0, nullptr}, {0, nullptr}, {7046, kSuccess}},
    {{8702, kSuccess}, {8703, kFailure}},
};

// The merchant kind's row of kLooks, -1 for another kind.
SI32 LookOf(SI32 kind) {
    // The bound has to follow the number of rows in kLooks and kResults. Kind 0 stands for no
    // known merchant and matches no row, even if KindNumber returned 0 for a name.
    for (SI32 i = 0; i < 4; ++i)
        if (kind != 0 && KindNumber(kLooks[i].kind) == kind) return i;
    return -1;
}

// Gives a pointer into the shared table, not a copy. StoreGoods writes to that same entry, which
// is how GoodsChanged can notice new goods. Null when there is no client, no list, kind 0 or no
// entry for the kind.
const cltNPCItemEntry* MerchantEntry(SI32 kind) {
    cltCommonLogic* client = ClientLogic();
    const cltNPCItemList* list = client ? MainManager<cltNPCItemList>(client) : nullptr;
    return list && kind != 0 ? list->FindEntry(kind) : nullptr;
}

}  // namespace

CNNPCTrade1Dlg::CNNPCTrade1Dlg() { m_bActionTimer = true; }

// The header only forward-declares the control classes, so the destructor has to stand here, where
// unique_ptr can see their full types.
CNNPCTrade1Dlg::~CNNPCTrade1Dlg() {
    m_pGoods.reset();
    m_pInventory.reset();
    m_pSell.reset();
    m_pBuy.reset();
    m_pCount.reset();
    for (auto& label : m_pLabels) label.reset();
    m_pMessage.reset();
    m_pPortrait.reset();
}

// Static so that it can be handed to BuildFrame as a plain function pointer; the cast finds the
// object again and drops events of any other dialog type.
void CNNPCTrade1Dlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNNPCTrade1Dlg*>(dialog)) self->OnEvent(event, controlId);
}

// A repeated call only restarts the timer settings and clears m_bOpened; the controls and the cash
// list stay. If OpenForNPC or ShowGoods had built the controls first, the early return would skip
// loading the cash list.
void CNNPCTrade1Dlg::Create() {
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
    m_bOpened = false;
    if (m_bBuilt) return;
    Build();
    cltCommonLogic* client = ClientLogic();
    m_clCashItems.Load(client ? client->uiServiceArea : 0);
}

void CNNPCTrade1Dlg::Build() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    BuildFrame(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 400, 420);
    m_pPortrait = std::make_unique<CStaticText>(this);
    m_pMessage = std::make_unique<CStaticText>(this);
    factory.CreateController(m_pPortrait.get(), ID_PORTRAIT, "statictext_NNPCTrade1", 0);
    factory.CreateController(m_pMessage.get(), ID_MESSAGE, "statictext_NNPCTrade2", 0);
    m_pMessage->m_uiTextFormat = kWrapFormat;
    char name[32];
    // Gives layout names 3 to 5 and ids 1274 to 1276; the count box follows at 1277, so a fourth
    // label would need a new id range.
    for (SI32 i = 0; i < 3; ++i) {
        m_pLabels[i] = std::make_unique<CStaticText>(this);
        std::snprintf(name, sizeof name, "statictext_NNPCTrade%d", static_cast<int>(i + 3));
        factory.CreateController(m_pLabels[i].get(), static_cast<SI16>(ID_LABEL3 + i), name, 0);
    }
    m_pCount = std::make_unique<CEditBox>(this);
    m_pBuy = std::make_unique<CButton>(this);
    m_pSell = std::make_unique<CButton>(this);
    m_pInventory = std::make_unique<CListView>(this);
    m_pGoods = std::make_unique<CListView>(this);
    factory.CreateController(m_pCount.get(), ID_COUNT, "editbox_NNPCTrade", 0);
    factory.CreateController(m_pBuy.get(), ID_BUY, "button_NNPCTrade1", 0);
    factory.CreateController(m_pSell.get(), ID_SELL, "button_NNPCTrade2", 0);
    factory.CreateController(m_pInventory.get(), ID_INVENTORY, "listview_NNPCTrade1", 0);
    factory.CreateController(m_pGoods.get(), ID_GOODS, "listview_NNPCTrade2", 0);
    // Cells are numbered from 0 and the base is added back on selection: slot 20 goes in as cell
    // 5, and SelectInventory reads 20 again.
    m_pInventory->m_siIndexBase = kInventoryBase;
    m_pGoods->m_siIndexBase = 0;
}

// Takes the character's unique, not its id. The kind is cleared first, so a character that cannot
// be found does not leave the previous merchant's kind in place.
void CNNPCTrade1Dlg::OpenForNPC(SI32 charUnique) {
    Build();
    m_siCharUnique = charUnique;
    m_siKind = 0;
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    const SI32 id = chars ? chars->CharIdFromUnique(charUnique) : 0;
    if (chars && id > 0 && chars->IsValidCharId(id)) m_siKind = chars->GetChar(id)->GetKind();
    // The kind must be settled before this point: the inventory filter, the goods lookup and the
    // look all read m_siKind.
    RefreshInventory();
    RefreshGoods();
    ShowLook();
    const sMsgNPCGoodsRequest request{1, m_siKind};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_NPCGOODS>(request);
    // From here on ShowGoods leaves the kind alone, so a goods answer for another merchant cannot
    // take over a shop the player opened.
    m_bOpened = true;
}

void CNNPCTrade1Dlg::ShowLook() {
    char file[260] = {};
    SI32 frame = 0;
    const SI32 look = LookOf(m_siKind);
    // A kind without a row or a portrait leaves title, message and picture untouched.
    if (look < 0 || !GetPortraitIcon(m_siKind, file, sizeof file, &frame)) return;
    SetTitle(GetTxtFromMgr(kLooks[look].title), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    ShowMessage(GetTxtFromMgr(kLooks[look].greeting));
    CopyStringN(m_pPortrait->m_szImageFile, file, sizeof m_pPortrait->m_szImageFile);
    m_pPortrait->m_siImageFrame = static_cast<SI16>(frame);
    // Row 3 is KIND_ANNIVERSARY, whose window has no Sell button.
    if (look == 3) m_pSell->Show(false);
}

void CNNPCTrade1Dlg::ShowGoods(SI32 kind) {
    Build();
    // without it the list would look for the goods of no merchant and stay empty
    const bool adopt = !m_bOpened && m_siKind == 0 && kind != 0;
    // Set before the two refreshes, which look up goods and filter slots by it. m_bOpened stays
    // false, but the kind is no longer 0, so a later answer does not adopt again.
    if (adopt) m_siKind = kind;
    RefreshInventory();
    RefreshGoods();
    if (adopt) ShowLook();
}

// Also undoes what Sell wrote into the copy, since the slots are taken afresh from the person's
// record. Without a person the list stays cleared.
void CNNPCTrade1Dlg::RefreshInventory() {
    if (!m_pInventory) return;
    m_pInventory->Clear();
    const cltPersonInfo* person = Person();
    if (!person) return;
    // every slot is copied so that the change test over slots 15 to 79 settles
    std::memcpy(m_clItems, person->clCharItem.clItem, sizeof m_clItems);
    const bool waitingWoman = m_siKind != 0 && m_siKind == KindNumber("KIND_WAITINGWOMAN");
    for (SI32 slot = kInventoryBase; slot <= kLastListedSlot; ++slot) {
        const cltItem& item = m_clItems[slot];
        // The item remains in m_clItems and only its row is left out, so the change test still
        // covers the slot.
        if (item.siUnique == kWaitingWomanOnlyUnique && !waitingWoman) continue;
        sListViewItem cell;
        if (ItemCell(item, static_cast<SI16>(slot - kInventoryBase), false, &cell)) m_pInventory->AddItem(&cell);
    }
    m_pInventory->Refresh();
}

// The copies made here are the baseline for GoodsChanged and the source for SelectGoods and Buy.
// Without an entry it returns before Clear, so the rows already shown remain.
void CNNPCTrade1Dlg::RefreshGoods() {
    const cltNPCItemEntry* entry = MerchantEntry(m_siKind);
    if (!entry || !m_pGoods) return;
    m_pGoods->Clear();
    for (SI32 i = 0; i < kGoods; ++i) {
        m_clGoods[i] = entry->clItem[i].clItem;
        m_siPrices[i] = entry->clItem[i].siPrice;
        sListViewItem cell;
        if (ItemCell(m_clGoods[i], static_cast<SI16>(i), false, &cell)) m_pGoods->AddItem(&cell);
    }
    m_pGoods->Refresh();
}

// Compares items byte by byte with the live table. Buy changes siItemNum in the copy, so a bought
// count that differs from the table's makes the next Action restore the row. Prices take no part
// in the comparison.
bool CNNPCTrade1Dlg::GoodsChanged() const {
    const cltNPCItemEntry* entry = MerchantEntry(m_siKind);
    if (!entry) return false;
    for (SI32 i = 0; i < kGoods; ++i)
        if (std::memcmp(&entry->clItem[i].clItem, &m_clGoods[i], sizeof(cltItem)) != 0) return true;
    return false;
}

bool CNNPCTrade1Dlg::StoreGoods(const UI8* body, size_t size) {
    if (!body || size < sizeof(sMsgNPCGoods)) return false;
    // Copying into a local first avoids reading the struct through a byte pointer that may not be
    // aligned for it. Bytes beyond the struct's size are ignored.
    sMsgNPCGoods goods;
    std::memcpy(&goods, body, sizeof goods);
    cltCommonLogic* client = ClientLogic();
    cltNPCItemList* list = client ? MainManager<cltNPCItemList>(client) : nullptr;
    cltNPCItemEntry* entry = list && goods.siKind != 0 ? list->FindEntry(goods.siKind) : nullptr;
    if (!entry) return false;
    std::memcpy(entry->clItem, goods.clGoods, sizeof entry->clItem);
    return true;
}

void CNNPCTrade1Dlg::Action() {
    if (InventoryChanged(m_clItems)) RefreshInventory();
    if (GoodsChanged()) RefreshGoods();
}

// The lists are brought up to date first, so the result text appears beside the new state.
void CNNPCTrade1Dlg::OnResult(SI32 resultKind) {
    Action();
    const SI32 look = LookOf(m_siKind);
    if (look < 0 || resultKind < 1 || resultKind > 10) return;
    // Results count from 1 and columns from 0: for KIND_WAITINGWOMAN, result 3 reads column 2,
    // text 1179 with the selling sound.
    const sResult& r = kResults[look][resultKind - 1];
    // Covers the unused columns, such as result 7 of the raccoon, and keeps their null sound away
    // from PlaySound.
    if (r.text == 0) return;
    ShowMessage(GetTxtFromMgr(r.text));
    PlaySound(r.sound);
}

bool CNNPCTrade1Dlg::PopRequest(void* record) { return m_clQueue.Pop(record); }

void CNNPCTrade1Dlg::ShowMessage(const char* text) {
    if (m_pMessage) m_pMessage->SetText(text, static_cast<SI32>(kWrapFormat));
}

// Empty or non-numeric text gives 0, which Sell and Buy refuse; digits before other characters
// still count, so 12ab gives 12.
SI32 CNNPCTrade1Dlg::TypedCount() const {
    const char* text = m_pCount ? m_pCount->GetText() : nullptr;
    return text ? std::atoi(text) : 0;
}

void CNNPCTrade1Dlg::FillCount(SI32 count) {
    m_strFilledCount = std::to_string(count);
    m_pCount->SetText(m_strFilledCount.c_str());
}

// Finds the added keys by matching the old count at both ends. With 15 filled in, typing 3 makes
// 153, 135 or 315 depending on the cursor, and each becomes 3.
void CNNPCTrade1Dlg::TakeTyped() {
    if (m_strFilledCount.empty() || !m_pCount) return;
    // The filled count is used up by the first change, whatever the outcome, so later keys edit
    // the box normally. A moved-from string has no guaranteed content, hence the clear.
    const std::string filled = std::move(m_strFilledCount);
    m_strFilledCount.clear();
    const char* now = m_pCount->GetText();
    const std::string text = now ? now : "";
    // only keys added to the filled count are taken; an erasure or a replaced selection stays as it is
    if (text.size() <= filled.size()) return;
    // The tail may only use what the head left over, so no character of the filled count is
    // matched twice: 11 turned into 111 gives head 2, tail 0 and leaves 1.
    size_t head = 0, tail = 0;
    while (head < filled.size() && text[head] == filled[head]) ++head;
    while (tail < filled.size() - head && text[text.size() - 1 - tail] == filled[filled.size() - 1 - tail]) ++tail;
    // Part of the filled count is gone, so this was no plain insertion: 15 replaced by 2345
    // matches only the final 5 and stays 2345.
    if (head + tail != filled.size()) return;
    m_pCount->SetText(text.substr(head, text.size() - head - tail).c_str());
}

// Record layout: code, index, the merchant's character unique, then the item's bytes from the
// fourth value on. Values the item does not reach stay 0.
void CNNPCTrade1Dlg::Queue(SI32 code, SI32 index, const cltItem& item) {
    SI32 values[CRecordQueue96::kValueCount] = {code, index, m_siCharUnique};
    std::memcpy(&values[3], &item, sizeof item);
    m_clQueue.Push(values);
}

void CNNPCTrade1Dlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_COUNT:
            // Must come before the cap below. With a stack of 15 filled in, typing 3 gives 153,
            // which the cap would turn back into 15; taken first, it becomes 3.
            if (event == EVENT_EDITBOX_CHANGE) TakeTyped();
            if (event == EVENT_EDITBOX_CHANGE && m_pCount && m_siSelectedSlot >= 0 && m_siSelectedSlot < 80) {
                const char* text = m_pCount->GetText();
                const SI32 count = m_clItems[m_siSelectedSlot].siItemNum;
                // An empty box is left alone so the player can clear it and type anew; only a
                // number above the stack is pulled down to it.
                if (text && text[0] && std::atoi(text) > count) m_pCount->SetText(std::to_string(count).c_str());
            }
            return;
        case ID_INVENTORY:
            if (event == EVENT_LISTVIEW_LBUTTONUP) SelectInventory();
            return;
        case ID_GOODS:
            if (event == EVENT_LISTVIEW_LBUTTONUP) SelectGoods();
            return;
        case ID_SELL:
            if (event == EVENT_BUTTON_CLICKED) Sell();
            return;
        case ID_BUY:
            if (event == EVENT_BUTTON_CLICKED) Buy();
            return;
        default: return;
    }
}

void CNNPCTrade1Dlg::SelectInventory() {
    const SI32 slot = m_pInventory->GetSelectedIndex();
    if (slot < kInventoryBase || slot >= 80) return;
    // GetSelectedIndex has already added the list's base, so this indexes m_clItems directly.
    m_siSelectedSlot = slot;
    const cltItem& item = m_clItems[slot];
    FillCount(item.siItemNum);
    if (m_clCashItems.IsCashItem(item.siUnique)) {
        m_pSell->Enable(false);
        ShowMessage(GetTxtFromMgr(kCashItemText));
    } else {
        m_pSell->Enable(true);
        cltCommonLogic* client = ClientLogic();
        char text[512];
        FormatText(text, sizeof text, kSellPriceText,
                   {GetNPCBuyPrice(MainManager<cltItemManager>(), item.siUnique, client ? client->uiServiceArea : 0)});
        ShowMessage(text);
    }
    // Only one list holds a selection at a time. With the goods index at -1, Buy does nothing
    // until a goods row is picked again.
    m_siSelectedGoods = -1;
    m_pGoods->SetFocus(false);
}

void CNNPCTrade1Dlg::SelectGoods() {
    const SI32 index = m_pGoods->GetSelectedIndex();
    if (index < 0 || index >= kGoods) return;
    FillCount(1);
    m_siSelectedGoods = index;
    char price[128];
    MoneyText(m_siPrices[index], price, sizeof price);
    char text[512];
    FormatText(text, sizeof text, kBuyPriceText, {static_cast<const char*>(price)});
    ShowMessage(text);
    // Besides blocking Sell, this switches off the stack cap on the count box, so a purchase may
    // be typed larger than the slot selected before.
    m_siSelectedSlot = -1;
    m_pInventory->SetFocus(false);
}

void CNNPCTrade1Dlg::Sell() {
    m_siSellCount = TypedCount();
    if (m_siSellCount < 1 || m_siSelectedSlot < kInventoryBase || m_siSelectedSlot >= 80) return;
    cltItem& item = m_clItems[m_siSelectedSlot];
    // Limited before the cast, since a larger number would not survive the narrowing to SI16. The
    // count goes into the copy, so the queued item carries the amount to sell rather than the
    // whole stack.
    item.siItemNum = static_cast<SI16>(m_siSellCount > kMaxCount ? kMaxCount : m_siSellCount);
    Queue(kSellCode, m_siSelectedSlot, item);
}

void CNNPCTrade1Dlg::Buy() {
    m_siBuyCount = TypedCount();
    if (m_siBuyCount < 1 || m_siSelectedGoods < 0 || m_siSelectedGoods >= kGoods || m_siCharUnique < 1) return;
    cltItem& item = m_clGoods[m_siSelectedGoods];
    // Items that cannot pile are bought one at a time whatever was typed: 5 typed for such an item
    // queues a count of 1.
    if (item.CanPile(MainManager<cltItemManager>())) item.siItemNum = static_cast<SI16>(m_siBuyCount > kMaxCount ? kMaxCount : m_siBuyCount);
    else item.siItemNum = 1;
    Queue(kBuyCode, m_siSelectedGoods, item);
}

/*
 * Shows the player's inventory beside a storage of dismantled results, and sends requests to
 * dismantle one item or to take the stored items out. Action drives the window: it refreshes the
 * inventory when the player's items change, re-enables the dismantle button and advances the
 * receiving steps. Receiving is a small state machine in m_siReceiveState that asks for one item,
 * waits for SetStorage, then goes on to the next. Server answers enter through SetStorage,
 * SetResult and SetText, which also move that state.
 */
#include "dialogs/trade/merchants/CNWennyManDlg.h"

#include <cstring>

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7300Dismantle.h"
#include "common/records/KindQueries.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"

using namespace npcdialogs;

namespace {

constexpr const char* kLayout = "NInterface/Data/NWennyMan/DLG_NWennyMan.ddf";
constexpr const char* kEntry = "dialog_NWennyMan";
constexpr UI32 kActionInterval = 200;
constexpr SI32 kGreetingText = 5938;
constexpr SI32 kStorageFullText = 5942;

}  // namespace

CNWennyManDlg::CNWennyManDlg() = default;
CNWennyManDlg::~CNWennyManDlg() = default;

void CNWennyManDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNWennyManDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Signed, so that two readings can be subtracted; 0 without a client.
SI32 CNWennyManDlg::Now() const {
    cltCommonLogic* client = ClientLogic();
    return client ? static_cast<SI32>(client->CurrentClock) : 0;
}

void CNWennyManDlg::Create() {
    // A second Create on a built window closes it.
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    BuildFrame(this, factory, kLayout, kEntry, kIndex, &Callback, 400, 420);
    auto text = [&](std::unique_ptr<CStaticText>& p, SI16 id, const char* name) {
        p = std::make_unique<CStaticText>(this);
        factory.CreateController(p.get(), id, name, 0);
    };
    text(m_pPortrait, ID_PORTRAIT, "statictext_NWennyMan");
    text(m_pLabel1, ID_LABEL1, "statictext_NONAME1");
    text(m_pLabel2, ID_LABEL2, "statictext_NONAME2");
    text(m_pGreeting, ID_GREETING, "static_NWennyMan_Greeting");
    m_pDismantle = std::make_unique<CButton>(this);
    m_pReceive = std::make_unique<CButton>(this);
    m_pInventory = std::make_unique<CListView>(this);
    m_pStorage = std::make_unique<CListView>(this);
    factory.CreateController(m_pDismantle.get(), ID_DISMANTLE, "button_disassemble", 0);
    factory.CreateController(m_pReceive.get(), ID_RECEIVE, "button_recieveitem", 0);
    factory.CreateController(m_pInventory.get(), ID_INVENTORY, "listview_myinventory", 0);
    factory.CreateController(m_pStorage.get(), ID_STORAGE, "listview_wennystorage", 0);
    // Cells are added at slot minus kFirstInventorySlot, while OnEvent takes the selected index as
    // the slot itself; the index base bridges the two. Storage places start at 0 and need no
    // shift.
    m_pInventory->m_siIndexBase = static_cast<SI16>(kFirstInventorySlot);
    m_pStorage->m_siIndexBase = 0;
    SetGreeting(GetTxtFromMgr(kGreetingText));
    char file[256] = {};
    SI32 frame = 0;
    if (GetPortraitIcon(KindNumber("KIND_WENNYOLDMAN"), file, sizeof file, &frame)) {
        SetControlFileName(m_pPortrait.get(), file);
        m_pPortrait->m_siImageFrame = static_cast<SI16>(frame);
    }
    RefreshInventory();
    // The storage list stays empty until the answer reaches SetStorage.
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_DISMANTLELIST>(DISMANTLE_TARGET_NPC);
    m_siReceiveState = 0;
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNWennyManDlg::SetGreeting(const char* text) {
    if (m_pGreeting) m_pGreeting->SetText(text ? text : "", TEXTFORMAT_KEEP);
}

void CNWennyManDlg::RefreshInventory() {
    // Without a person the last copy stays and is listed again.
    if (const cltPersonInfo* person = Person())
        std::memcpy(m_clItems, person->clCharItem.clItem, sizeof m_clItems);
    m_pInventory->Clear();
    for (SI32 slot = kFirstInventorySlot; slot < kItemSlots; ++slot) {
        sListViewItem cell;
        // A cell's position comes from its slot, so empty slots leave gaps instead of moving later
        // items up.
        if (m_clItems[slot].siUnique > 0 &&
            ItemCell(m_clItems[slot], static_cast<SI16>(slot - kFirstInventorySlot), false, &cell))
            m_pInventory->AddItem(&cell);
    }
    m_pInventory->Refresh();
}

void CNWennyManDlg::SetStorage(const cltItem* items) {
    // Null items leave the shown storage as it is.
    if (!items || !m_pStorage) return;
    // Copies the whole array, so the caller must pass all kStorage items, empty places included.
    std::memcpy(m_clStorage, items, sizeof m_clStorage);
    m_pStorage->Clear();
    // Counts the places that got a cell; Dismantle compares it with kStorage to refuse a request
    // when the storage is full.
    m_siStored = 0;
    for (SI32 place = 0; place < kStorage; ++place) {
        sListViewItem cell;
        if (m_clStorage[place].siUnique <= 0 || !ItemCell(m_clStorage[place], static_cast<SI16>(place), false, &cell))
            continue;
        m_pStorage->AddItem(&cell);
        ++m_siStored;
    }
    m_pStorage->Refresh();
    // Only a receive request that is waiting moves on; a storage list arriving in any other state
    // just refreshes the view.
    if (m_siReceiveState == 3) m_siReceiveState = 4;
}

// Text and storage are independent: a null one leaves its part of the window unchanged.
void CNWennyManDlg::SetResult(const char* text, const UI8* storage) {
    if (text) SetGreeting(text);
    if (!storage) return;
    cltItem items[kStorage];
    // The bytes are copied into real items first, since a byte pointer need not be aligned for
    // cltItem.
    std::memcpy(items, storage, sizeof items);
    SetStorage(items);
}

void CNWennyManDlg::SetText(const char* text, bool endReceiving) {
    SetGreeting(text);
    // State 6 ends the run: the next StepReceive enables both buttons and returns to idle, even if
    // items remain stored.
    if (endReceiving) m_siReceiveState = 6;
}

void CNWennyManDlg::Dismantle() {
    if (m_siSelectedSlot < kFirstInventorySlot || m_siSelectedSlot >= kItemSlots) return;
    // m_bRequested separates "no request yet" from a request made at clock 0. A click exactly
    // kRequestGap after the last request is still dropped; one tick later it passes.
    if (m_bRequested && Now() - m_siLastRequest <= kRequestGap) return;
    if (m_siStored >= kStorage) {
        SetGreeting(GetTxtFromMgr(kStorageFullText));
        return;
    }
    // Sends the slot together with the window's copy of the item in it.
    const sDismantleItem request{m_siSelectedSlot, m_clItems[m_siSelectedSlot], DISMANTLE_TARGET_NPC, {}};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_DISMANTLEITEM>(request);
    m_pDismantle->Enable(false);
    m_siLastRequest = Now();
    m_bRequested = true;
}

void CNWennyManDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
    } else if (controlId == ID_INVENTORY && event == EVENT_LISTVIEW_LBUTTONDOWN) {
        m_siSelectedSlot = m_pInventory->GetSelectedIndex();
    } else if (controlId == ID_STORAGE && event == EVENT_LISTVIEW_LBUTTONDOWN) {
        m_siSelectedPlace = m_pStorage->GetSelectedIndex();
    } else if (controlId == ID_DISMANTLE && event == EVENT_BUTTON_CLICKED) {
        Dismantle();
    } else if (controlId == ID_RECEIVE && event == EVENT_BUTTON_CLICKED) {
        // Only starts the run; the requests are sent by StepReceive, called from Action.
        m_siReceiveState = 1;
        m_pDismantle->Enable(false);
        m_pReceive->Enable(false);
    }
}

// Advances one step per call. Two stored items, each gone from the list after its answer, run 1,
// 2, 3, 4, 5, 2, 3, 4, 5, 2, 6, 0, where the steps from 3 to 4 are made by SetStorage.
void CNWennyManDlg::StepReceive() {
    switch (m_siReceiveState) {
        case 1: m_siReceiveState = 2; break;
        case 2: {
            // Sends the first item with a positive number and count, then returns, so one request
            // at most is waiting. The next pass starts again from place 0 on the refreshed
            // storage.
            for (SI32 place = 0; place < kStorage; ++place) {
                const cltItem& item = m_clStorage[place];
                if (item.siUnique <= 0 || item.siItemNum <= 0) continue;
                const sDismantleReceive request{static_cast<SI16>(place), {}, item, DISMANTLE_TARGET_NPC, {}};
                if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TAKEDISMANTLED>(request);
                m_siReceiveState = 3;
                return;
            }
            // No item was found, so the run is over.
            m_siReceiveState = 6;
            break;
        }
        // States 4 and 5 each take one call, which spaces the next request from the last answer.
        case 4: m_siReceiveState = 5; break;
        case 5: m_siReceiveState = 2; break;
        case 6:
            m_siReceiveState = 0;
            m_pDismantle->Enable(true);
            m_pReceive->Enable(true);
            break;
        default: break;  // 0 idle, 3 waits for the storage answer
    }
}

void CNWennyManDlg::Action() {
    // The controls used below exist only after Create.
    if (!m_bBuilt) return;
    const cltPersonInfo* person = Person();
    // Compares the bytes of the inventory slots only, so a change in the slots below
    // kFirstInventorySlot does not rebuild the list.
    if (person && std::memcmp(&m_clItems[kFirstInventorySlot], &person->clCharItem.clItem[kFirstInventorySlot],
                              sizeof(cltItem) * (kItemSlots - kFirstInventorySlot)) != 0)
        RefreshInventory();
    // Undoes the disabling in Dismantle once the gap has passed, with the same limit that
    // Dismantle tests.
    if (!m_bRequested || Now() - m_siLastRequest > kRequestGap) m_pDismantle->Enable(true);
    // A hidden window pauses the run, which continues from the same state when it is shown again.
    if (IsShown()) StepReceive();
}

/*
 * Runs the opening of a big item box from the chosen box and key to the prize. SetBox and SetKey
 * keep the inventory slots, not the items, and Open starts two timers that Action polls: one flips
 * the picture of the closed box, the other sends the request after the delay. SendOpen reads both
 * slots afresh, since the inventory may have changed during the wait. ShowResult then stops the
 * picture timer, shows the outcome and, for a prize, fills both views again from the same slots.
 */
#include "dialogs/quest/boxes/CNOpenBigItemBoxDlg.h"

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7300BoxOpen.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"

using questdialogs::sControlRow;

namespace {

constexpr char kLayout[] = "NInterface/Data/NOpenBigItemBox/DLG_NOpenBigItemBox.ddf";
constexpr char kEntry[] = "dialog_openbigitembox";
constexpr char kClosedBox[] = "GImg\\TREASUREBOX2.SPR";
constexpr SI32 kOpeningText = 6632, kPrizeText = 6633, kEmptyText = 6634, kGreetingText = 8115;
constexpr SI32 kFirstBagSlot = 15, kLastBagSlot = 79;
constexpr SI32 kInventories[] = {197, 238, 239, 240};
constexpr UI32 kSingleLineCentred = 33;  // centred, one line

cltPersonInfo* Person() { return questdialogs::Person(ClientLogic()); }

// Gives null for a slot outside the inventory, which covers the -1 that stands for no box or no
// key, so callers need only the null test.
const cltItem* OwnItem(SI16 slot) {
    const cltPersonInfo* person = Person();
    return person && slot >= 0 && slot < MAX_ITEM_PER_PERSON ? &person->clCharItem.clItem[slot] : nullptr;
}

bool FromInventory(SI32 dialogId) {
    for (SI32 index : kInventories)
        if (dialogId == index) return true;
    return false;
}

// The view cleared, then the item as its only cell.
bool ShowInView(CListView* view, const cltItem& item) {
    if (!view) return false;
    view->Clear();
    view->Refresh();
    return questdialogs::ShowItemCell(view, item, item.siItemNum);
}

}  // namespace

CNOpenBigItemBoxDlg::CNOpenBigItemBoxDlg() = default;
CNOpenBigItemBoxDlg::~CNOpenBigItemBoxDlg() { m_clControls.Clear(); }

void CNOpenBigItemBoxDlg::Create() {
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    static const std::vector<sControlRow> rows{
        {"editbox", "editbox_greeting", ID_GREETING},
        {"listview", "listview_bigitembox", ID_BOX},
        {"listview", "listview_keyitem", ID_KEY},
        {"statictext", "statictext_bigitemboxcount", ID_BOX_COUNT},
        {"statictext", "statictext_keyitemcount", ID_KEY_COUNT},
        {"outline", "outline_NONAME1", 352},
        {"button", "button_openbigitem", ID_OPEN},
        {"imagestatic", "imagestatic_ResultItem", ID_RESULT},
        {"outline", "outline_NONAME2", 355},
        {"statictext", "statictext_resultdisplay", ID_STATUS},
        {"imagestatic", "imagestatic_mark", ID_MARK},
    };
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry,
                                   &questdialogs::ForwardEvent<CNOpenBigItemBoxDlg>, 200, 120, 300, 300);
    m_clControls.Build(this, factory, rows);
    // The result control starts as the closed box at frame 0, the picture Action later flips
    // between frames 0 and 1.
    ShowClosedBox(0);
    char greeting[256] = {};
    CopyStringN(greeting, GetTxtFromMgr(kGreetingText), sizeof greeting);
    if (CEditBox* box = Control<CEditBox>(ID_GREETING)) box->SetText(greeting);
    if (CStaticText* status = Control<CStaticText>(ID_STATUS)) status->SetText(GetTxtFromMgr(kOpeningText), TEXTFORMAT_KEEP);
    if (CStaticText* label = Control<CStaticText>(ID_BOX_COUNT)) label->m_uiTextFormat = kSingleLineCentred;
    for (SI16 id : {ID_BOX, ID_KEY})
        if (CListView* view = Control<CListView>(id)) view->m_bToolTips = false;
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
    Show(true);
}

void CNOpenBigItemBoxDlg::ShowClosedBox(SI16 frame) {
    // File and frame are set together because ShowResult may have put an item's picture into this
    // control.
    if (CImageStatic* result = Control<CImageStatic>(ID_RESULT)) {
        SetControlFileName(result, kClosedBox);
        result->m_siImageFrame = frame;
    }
}

bool CNOpenBigItemBoxDlg::SetBox(SI16 slot, const cltItem& item) {
    CListView* view = Control<CListView>(ID_BOX);
    if (view) view->Clear();
    // the view and the slot kept always agree: an emptied view holds no box
    m_siBoxSlot = -1;
    if (item.siUnique != kBox || !ShowInView(view, item)) return false;
    m_siBoxSlot = slot;
    return true;
}

bool CNOpenBigItemBoxDlg::SetKey(SI16 slot, const cltItem& item) {
    // The old key goes first, so a refused item leaves an empty view and slot -1 instead of the
    // earlier key.
    ClearKey();
    if (!IsKey(item.siUnique) || !ShowInView(Control<CListView>(ID_KEY), item)) return false;
    m_siKeySlot = slot;
    return true;
}

void CNOpenBigItemBoxDlg::ClearKey() {
    if (CListView* view = Control<CListView>(ID_KEY)) {
        view->Clear();
        view->Refresh();
    }
    m_siKeySlot = -1;
}

bool CNOpenBigItemBoxDlg::OnDrop(sDragItem* drag) {
    // The source slot is used as an index into the player's items, so drags from dialogs other
    // than the four inventories are refused.
    if (!drag || drag->siKind != DRAGITEM_KIND_ITEM || !FromInventory(drag->siSourceDialogId)) return false;
    if (drag->siSourceSlot < kFirstBagSlot || drag->siSourceSlot > kLastBagSlot) return false;
    if (drag->siTargetControlId == ID_KEY) {
        const SI16 slot = static_cast<SI16>(drag->siSourceSlot);
        if (const cltItem* item = OwnItem(slot)) SetKey(slot, *item);
        return true;
    }
    // A drop on the box view is accepted but changes nothing; the box comes in through SetBox.
    return drag->siTargetControlId == ID_BOX;
}

void CNOpenBigItemBoxDlg::Open() {
    cltCommonLogic* client = ClientLogic();
    // Both slots must be set, and -1 fails the test just as 0 does.
    if (!client || m_siBoxSlot < 1 || m_siKeySlot < 1) return;
    if (CStaticText* status = Control<CStaticText>(ID_STATUS)) status->SetText(GetTxtFromMgr(kOpeningText), TEXTFORMAT_KEEP);
    ShowClosedBox(0);
    m_clSendTimer.uiEnabled = m_clFrameTimer.uiEnabled = 1;
    // Both stamps start at the current clock so that the intervals count from this click. Opened
    // at 10000, the picture first flips at about 10200 and the request is due at about 13000.
    // Another click during the wait sets the stamps again and the delay starts over.
    m_clSendTimer.uiLastStamp = m_clFrameTimer.uiLastStamp = client->CurrentClock;
}

void CNOpenBigItemBoxDlg::SendOpen() {
    const cltItem* box = OwnItem(m_siBoxSlot);
    const cltItem* key = OwnItem(m_siKeySlot);
    // a box or key moved away meanwhile ends the opening silently
    if (!box || !key || box->siUnique != kBox || !IsKey(key->siUnique)) return;
    sMsgOpenBigItemBox body{};
    body.siBoxSlot = m_siBoxSlot;
    body.clBox = *box;
    // The message carries its own copies with a count of 1, as one box and one key are spent per
    // opening. A stack of 5 in the inventory is sent as 1 and keeps its own count here.
    body.clBox.siItemNum = 1;
    body.siKeySlot = m_siKeySlot;
    body.clKey = *key;
    body.clKey.siItemNum = 1;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_OPENBIGITEMBOX>(body);
}

void CNOpenBigItemBoxDlg::Action() {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    const UI64 now = client->CurrentClock;
    // The picture goes on flipping after the request is sent, until ShowResult turns this timer
    // off.
    if (m_clFrameTimer.CheckAndStamp(now, true))
        if (CImageStatic* result = Control<CImageStatic>(ID_RESULT)) result->m_siImageFrame = result->m_siImageFrame == 0 ? 1 : 0;
    if (m_clSendTimer.CheckAndStamp(now, false)) SendOpen();
}

void CNOpenBigItemBoxDlg::ShowResult(SI32 unique, SI32 count) {
    // The timer has to stop before a prize is shown, or Action would go on changing the frame of
    // the item's picture.
    m_clFrameTimer.uiEnabled = 0;
    CStaticText* status = Control<CStaticText>(ID_STATUS);
    // Both values must be 0 or less to count as empty; a unique of 500 with a count of 3 takes the
    // prize path below.
    if (unique <= 0 && count <= 0) {
        ShowClosedBox(1);
        if (status) status->SetText(GetTxtFromMgr(kEmptyText), TEXTFORMAT_KEEP);
        return;
    }
    cltCommonLogic* client = ClientLogic();
    const cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    const char* name = items ? items->GetName(unique) : nullptr;
    char text[256] = {};
    // A failed format leaves an empty text, and a missing item name is shown as an empty one.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(kPrizeText), {name ? name : "", count})) text[0] = '\0';
    if (status) status->SetText(text, TEXTFORMAT_KEEP);
    questdialogs::ShowItemPicture(Control<CImageStatic>(ID_RESULT), unique);
    const SI16 boxSlot = m_siBoxSlot, keySlot = m_siKeySlot;
    // If the slot no longer holds a box, SetBox leaves the view empty and the slot at -1, so Open
    // refuses until a new box is set. The key below is handled the same way.
    if (const cltItem* box = OwnItem(boxSlot)) SetBox(boxSlot, *box);
    if (const cltItem* key = OwnItem(keySlot)) SetKey(keySlot, *key);
}

void CNOpenBigItemBoxDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) return DeleteDialog();
    // Removing the key only empties the view and forgets the slot; the item in the inventory is
    // not touched.
    if (controlId == ID_KEY && event == EVENT_LISTVIEW_RBUTTONUP) return ClearKey();
    if (controlId == ID_OPEN && event == EVENT_BUTTON_CLICKED) Open();
}

/*
 * Runs the taking of bought items from the mall storage into the inventory. A click on the mall
 * button opens the storage window and requests page 1; that window draws from the person record,
 * which its two Show methods copy into m_clStorage and m_clInventory. Take checks the selected
 * item and asks for confirmation. RetMsgBox then sends the request at once or, for a hat or dress,
 * opens the status dialog, whose own confirmation sends it. Both ways end in SendTake, with the
 * entry, count and slot fixed when the question was asked.
 */
#include "dialogs/mall/itemmall/ItemMallStorage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListView.h"

namespace {

constexpr const char kButtonSprite[] = "ItemMall/itemmall.SPR";
constexpr const char kPictureSprite[] = "ItemMall/explain2.SPR";
constexpr UI32 kBlinkInterval = 200;

// An icon of an item with a known picture and name; false when it has neither.
bool MakeIcon(const cltItem& item, SI16 slot, sListViewItem* icon) {
    const cltItemManager* items = MainManager<cltItemManager>();
    SI32 file = 0, frame = 0;
    const char* name = items ? items->GetName(item.siUnique) : nullptr;
    // The manager is tested again before GetItemGImgNum, so the short circuit keeps a missing
    // manager from being used. On false the icon is left untouched and the callers add nothing to
    // their list.
    if (!items || !name || !items->GetItemGImgNum(item.siUnique, file, frame)) return false;
    char explain[512] = {};
    // GetExplain is called through a const_cast because the manager is held here by a const
    // pointer.
    const_cast<cltItemManager*>(items)->GetExplain(&item, std::span<char>(explain, sizeof explain), 0, false, false, 0,
                                                   false);
    icon->Set(static_cast<SI16>(file), static_cast<SI16>(frame), slot, static_cast<UI16>(item.siItemNum), name, explain,
              0, 0);
    return true;
}

// Decides in RetMsgBox whether the take goes through the status dialog first.
bool IsHatOrDress(SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>();
    const SI32 type = items ? items->GetItemType(unique) : 0;
    return type == ITEMTYPE_HAT || type == ITEMTYPE_DRESS;
}

// The confirmation's data: the entry number, the count and the slot.
struct sTakeData {
    // These values pass through the message box as raw bytes and are copied back in RetMsgBox, so
    // both ends must agree on the layout; the assertion below pins it to three 4-byte fields
    // without padding.
    SI32 siEntry;
    SI32 siCount;
    SI32 siSlot;
};
static_assert(sizeof(sTakeData) == 12);

}  // namespace

// ---- the mall button ----

const sMallLayout& CNItemMallDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NItemMall/DLG_NItemMall.ddf", "dialog_NItemMall",
                                    {{"button", "button_NItemMall", ID_BUTTON}}};
    return layout;
}

void CNItemMallDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    m_bActionTimer = true;
    m_uiActionInterval = kBlinkInterval;
    m_siX = 342;
    m_siY = 48;
    if (CControllerObj* button = GetControl(ID_BUTTON)) {
        SetControlFileName(button, kButtonSprite);
        button->m_siImageFrame = 0;
        button->Refresh();
    }
    SetTopMost(true);
}

void CNItemMallDlg::Action() {
    // Frames 0 and 1 alternate while the flag set through SetFlag is on; with the flag off the
    // picture is not touched.
    if (!m_bBlink) return;
    m_siFrame = m_siFrame == 0 ? 1 : 0;
    if (CControllerObj* button = GetControl(ID_BUTTON)) {
        button->m_siImageFrame = static_cast<SI16>(m_siFrame);
        button->Refresh();
    }
}

void CNItemMallDlg::OnEvent(SI32 event, SI32 id) {
    cltCommonLogic* c = ClientLogic();
    // An open storage window makes the click do nothing, so its current page is not replaced by
    // page 1.
    if (event != EVENT_BUTTON_CLICKED || id != ID_BUTTON || !c || DialogHost().GetDialog(DLG_ITEMMALLMANAGER1)) return;
    // The window is created before the list is requested: it first shows what the person record
    // already holds, and the answer then has a window to refresh.
    DialogHost().CreateInterface(DLG_ITEMMALLMANAGER1, false);
    DialogHost().SendRequest<GAMEMSG_REQUEST_ITEMMALLITEMLIST>(sItemMallNumberRequest{1});
}

// ---- the storage window ----

const sMallLayout& CNItemMallManager1Dlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NItemMall/DLG_NItemMallManager1.ddf",
                                    "dialog_ItemMall",
                                    {{"statictext", "statictext_NItemMall1", ID_CAPTION1},
                                     {"statictext", "statictext_NItemMall2", ID_CAPTION2},
                                     {"statictext", "statictext_NItemMall5", ID_CAPTION5},
                                     {"statictext", "statictext_NItemMall6", ID_CAPTION6},
                                     {"statictext", "statictext_NItemMall7", ID_HIDDENTEXT},
                                     {"statictext", "statictext_NItemMall8", ID_PICTURE},
                                     {"statictext", "statictext_NItemMall9", ID_PAGE},
                                     {"button", "button_NItemMall1", ID_REFRESH},
                                     {"button", "button_NItemMall2", ID_TAKE},
                                     {"button", "button_NItemMall3", ID_HIDDENBUTTON},
                                     {"button", "button_NItemMall4", ID_PREV},
                                     {"button", "button_NItemMall5", ID_NEXT},
                                     {"listview", "listview_NItemMall1", ID_STORAGE},
                                     {"listview", "listview_NItemMall2", ID_INVENTORY},
                                     {"editbox", "editbox_NItemMall", ID_COUNT}}};
    return layout;
}

void CNItemMallManager1Dlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    m_bActionTimer = true;
    m_uiActionInterval = 200;
    ShowControl(ID_HIDDENBUTTON, false);
    ShowControl(ID_HIDDENTEXT, false);
    SetFormat(ID_CAPTION6, kMallTextLeft);
    SetFormat(ID_PAGE, kMallTextCentre);
    if (CControllerObj* picture = GetControl(ID_PICTURE)) {
        SetControlFileName(picture, kPictureSprite);
        picture->m_siImageFrame = 0;
        picture->Refresh();
    }
    // Take reads this box with atoi, so signs and letters are kept from being typed.
    if (auto* count = Get<CEditBox>(ID_COUNT)) count->SetDigitsOnly(true);
    ShowInventory();
    ShowStorage();
    m_siX = 350;
    m_siY = 50;
    SetTopMost(true);
}

// Redraws the page from the person record and takes over its page numbers. Without a person the
// list is left empty and the page, its buttons and the selection stay as they were.
void CNItemMallManager1Dlg::ShowStorage() {
    const cltPersonInfo* person = MallPerson();
    auto* view = Get<CListView>(ID_STORAGE);
    if (view) view->Clear();
    if (!person) return;
    const cltItemMallBox& box = person->clItemMall;
    for (SI32 i = 0; i < kPageItems; ++i) {
        m_clStorage[i] = box.GetStorageItem(i);
        cltItem item = m_clStorage[i];
        // An empty slot is still copied into m_clStorage, which clears what an earlier page had
        // there, but it gets no icon.
        if (item.siUnique <= 0) continue;
        // The date is cleared in the local copy used for the icon; m_clStorage keeps the item with
        // its date.
        item.uiDateYear = item.uiDateMonth = item.uiDateDay = 0;
        sListViewItem icon;
        // The icon carries the storage slot, since its place in the list can differ: with slot 0
        // empty, the item of slot 1 is the first icon.
        if (view && MakeIcon(item, static_cast<SI16>(i), &icon)) view->AddItem(&icon);
    }
    m_siPage = box.siPage[1];
    // siPage[0] is used as the number of stored items over all pages and siPage[1] as the page
    // shown; a negative number counts as none.
    const SI32 stored = box.siPage[0] > 0 ? box.siPage[0] : 0;
    // Rounds up, and an empty storage still has one page: with eight items a page, 16 items give
    // (16 + 7) / 8 = 2 pages and 17 give 3.
    m_siPageCount = stored == 0 ? 1 : (stored + kPageItems - 1) / kPageItems;
    EnableControl(ID_PREV, m_siPage > 1);
    EnableControl(ID_NEXT, m_siPage < m_siPageCount);
    char text[128] = {};
    const char* format = GetTxtFromMgr(2084);
    // If the text is missing or cannot be formatted, the bare page number is shown.
    if (!format || !FormatDataText(text, sizeof text, format, {m_siPage})) std::snprintf(text, sizeof text, "%d", m_siPage);
    // The class name is needed because this class's own SetText(const char*) hides the base
    // versions that take a control id.
    CMallDialog::SetText(ID_PAGE, text);
    // After a redraw a slot may hold another item, so the old selection is dropped and Take does
    // nothing until a new one is made.
    m_siSelected = -1;
}

// Draws the inventory and also renews m_clInventory, the snapshot that Action compares with the
// person record.
void CNItemMallManager1Dlg::ShowInventory() {
    const cltPersonInfo* person = MallPerson();
    auto* view = Get<CListView>(ID_INVENTORY);
    if (view) view->Clear();
    if (!person) return;
    for (SI32 s = kFirstSlot; s < MAX_ITEM_PER_PERSON; ++s) {
        m_clInventory[s] = person->clCharItem.clItem[s];
        sListViewItem icon;
        // The snapshot is indexed by the full slot number, but the icons count from kFirstSlot:
        // slot 15 becomes icon slot 0 and slot 20 becomes 5.
        if (view && m_clInventory[s].siUnique > 0 && MakeIcon(m_clInventory[s], static_cast<SI16>(s - kFirstSlot), &icon))
            view->AddItem(&icon);
    }
}

void CNItemMallManager1Dlg::Action() {
    const cltPersonInfo* person = MallPerson();
    if (!person) return;
    // Compares the slots from kFirstSlot up byte by byte and redraws on a difference.
    // ShowInventory brings the snapshot up to date, so the next call finds them equal again.
    // ShowStorage also drops the selection, so a change in the inventory ends a choice made in the
    // storage list.
    if (std::memcmp(&m_clInventory[kFirstSlot], &person->clCharItem.clItem[kFirstSlot],
                    sizeof(cltItem) * (MAX_ITEM_PER_PERSON - kFirstSlot)) == 0)
        return;
    ShowInventory();
    ShowStorage();
}

// Asks for the neighbouring page, at most once per kAskInterval of the client's clock; the list
// itself changes when ShowStorage next runs.
void CNItemMallManager1Dlg::TurnPage(SI32 step) {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    const UI32 now = c->CurrentClock;
    // m_bAsked lets the first request through whatever the clock reads. The unsigned subtraction
    // stays right when the clock wraps: from 4294967000 to 200 it gives 496, which is below 1000
    // and still waits.
    if (m_bAsked && now - m_siLastAsk < kAskInterval) return;
    if (step < 0 && m_siPage <= 1) return;
    // Set after both checks, so a refused step does not start a new waiting time.
    m_bAsked = true;
    m_siLastAsk = now;
    // The page is moved ahead of the answer; ShowStorage later replaces it with the page in the
    // person record.
    m_siPage += step;
    DialogHost().SendRequest<GAMEMSG_REQUEST_ITEMMALLITEMLIST>(sItemMallNumberRequest{m_siPage});
}

// Chooses a storage slot and prepares the count box. A slot off the page empties the box but keeps
// the earlier selection.
void CNItemMallManager1Dlg::SelectStorage(SI32 slot) {
    auto* box = Get<CEditBox>(ID_COUNT);
    if (box) box->Clear();
    if (slot < 0 || slot >= kPageItems) return;
    m_siSelected = static_cast<SI16>(slot);
    const cltItem& item = m_clStorage[slot];
    if (!box) return;
    const cltItemManager* items = MainManager<cltItemManager>();
    // Object items can be taken in part, so the box is open for typing and starts with the whole
    // stack; for others the count is fixed at 1.
    if (items && items->IsObjectItem(item.siUnique)) {
        box->SetReadOnly(false);
        box->SetText(std::to_string(item.siItemNum).c_str());
    } else {
        box->SetReadOnly(true);
        box->SetText("1");
    }
}

// Checks the selected item and puts the question; nothing is sent from here. RetMsgBox carries on
// when the player agrees.
void CNItemMallManager1Dlg::Take() {
    if (m_siSelected < 0 || m_siSelected >= kPageItems) return;
    const cltPersonInfo* person = MallPerson();
    if (!person) return;
    const cltItem& item = m_clStorage[m_siSelected];
    const SI32 count = std::atoi(TextOf(ID_COUNT).c_str());
    // For a stack of 5, a typed 6 ends here with a notice, while 5 goes on.
    if (count > item.siItemNum) {
        MallNotify(0, 3877);
        return;
    }
    // MallSexRefusal returns the number of the refusal text, which is passed straight to the
    // notice; zero means that the item may be taken.
    if (const SI32 refusal = MallSexRefusal(MainManager<cltItemManager>(), item.siUnique, person->clBI.GetKind())) {
        MallNotify(0, refusal);
        return;
    }
    const cltItemManager* items = MainManager<cltItemManager>();
    const char* name = items ? items->GetName(item.siUnique) : nullptr;
    const std::string number = std::to_string(count);
    char text[512] = {}, tail[256] = {};
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(3878) ? GetTxtFromMgr(3878) : "", "item", name ? name : "", "num",
                     number.c_str());
    if (const char* format = GetTxtFromMgr(3874); format && FormatDataText(tail, sizeof tail, format, {name ? name : ""}))
        std::strncat(text, tail, sizeof text - std::strlen(text) - 1);
    // Entry, count and slot are noted now because a redraw may clear m_siSelected while the
    // question is open.
    const sTakeData data{person->clItemMall.GetStorageEntry(m_siSelected), count, m_siSelected};
    Ask(GetTxtFromMgr(3728), text, 1, kTakeQuestion, &data, sizeof data);
}

// Static, so that the status dialog can send a request without a pointer to the storage window.
void CNItemMallManager1Dlg::SendTake(SI32 entry, SI32 slot, SI32 count, const SI16 (&status)[6]) {
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = MallPerson();
    if (!c || !person || slot < 0 || slot >= kPageItems) return;
    sItemMallTakeRequest body = {};
    body.siEntry = entry;
    body.siSlot = slot;
    // The item is read from the person record, not from m_clStorage, and only its number is
    // replaced by the count asked for.
    body.clItem = person->clItemMall.GetStorageItem(slot);
    body.clItem.siItemNum = static_cast<SI16>(count);
    std::memcpy(body.siStatus, status, sizeof body.siStatus);
    DialogHost().SendRequest<GAMEMSG_REQUEST_ITEMMALLGETITEM>(body);
}

void CNItemMallManager1Dlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // the answer carries what was asked; a short one or a slot off the page sends nothing
    if (!ok || msgNumber != kTakeQuestion || !data || dataLength < static_cast<SI16>(sizeof(sTakeData))) return;
    sTakeData take;
    // The answer is a plain byte buffer, so it is copied into a local structure, which avoids any
    // demand on its alignment.
    std::memcpy(&take, data, sizeof take);
    if (take.siSlot < 0 || take.siSlot >= kPageItems) return;
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = MallPerson();
    if (!c || !person) return;
    // A hat or dress is not sent yet: the same three values go to the status dialog, which sends
    // them once its points are spent and confirmed.
    if (IsHatOrDress(person->clItemMall.GetStorageItem(take.siSlot).siUnique)) {
        if (auto* status = DialogHost().OpenDialogAs<CNItemMallGiveStatusDlg>(DLG_ITEMMALLGIVESTATUS))
            status->Open(take.siEntry, take.siCount, take.siSlot);
        return;
    }
    // The empty braces stand for six zero status values, as no bonus is chosen for these items.
    SendTake(take.siEntry, take.siSlot, take.siCount, {});
    // Clearing the selection keeps another press of the take button from asking again about the
    // same slot.
    m_siSelected = -1;
}

void CNItemMallManager1Dlg::OnEvent(SI32 event, SI32 id) {
    cltCommonLogic* c = ClientLogic();
    // The list is handled before the button test below, because its mouse event is not a button
    // click and would be dropped there.
    if (id == ID_STORAGE) {
        const auto* view = Get<CListView>(ID_STORAGE);
        const sListViewItem* icon = view ? view->GetItem(static_cast<SI16>(view->GetSelectedIndex())) : nullptr;
        // The slot comes from the icon and not from the selected index, as empty storage slots
        // have no icon and shift the list.
        if (event == EVENT_LISTVIEW_LBUTTONDOWN && icon) SelectStorage(icon->siSlot);
        return;
    }
    if (event != EVENT_BUTTON_CLICKED || !c) return;
    if (id == ID_REFRESH) DialogHost().SendRequest<GAMEMSG_REQUEST_ITEMMALLITEMLIST>(sItemMallNumberRequest{m_siPage});
    else if (id == ID_PREV) TurnPage(-1);
    else if (id == ID_NEXT) TurnPage(1);
    else if (id == ID_TAKE) Take();
    else if (id == 0) DeleteDialog();
}

// ---- the give-status dialog ----

const sMallLayout& CNItemMallGiveStatusDlg::Layout() {
    // The captions, plus buttons, minus buttons and value boxes each follow the order of the STR
    // to LUK constants. OnEvent and ShowValues rely on it: button 1313 minus ID_PLUS1 (1311) is 2,
    // which is DEX.
    static const sMallLayout layout{
        "NInterface/Data/NItemMall/DLG_NItemMallGiveStatus.ddf",
        "dialog_itemmallgivestatus",
        {{"statictext", "statictext_itemimage", ID_IMAGE},    {"editbox", "editbox_itemexplain", ID_EXPLAIN},
         {"editbox", "editbox_statusexpain", ID_STATUSEXPLAIN}, {"statictext", "statictext_Str", ID_CAPTION1},
         {"statictext", "statictext_Vit", ID_CAPTION1 + 1},   {"statictext", "statictext_Dex", ID_CAPTION1 + 2},
         {"statictext", "statictext_Hnd", ID_CAPTION1 + 3},   {"statictext", "statictext_Mag", ID_CAPTION1 + 4},
         {"statictext", "statictext_Luk", ID_CAPTION1 + 5},   {"button", "button_OK", ID_OK},
         {"button", "button_Cancel", ID_CANCEL},              {"outline", "outline_NONAME1", ID_OUTLINE},
         {"button", "button_Str_Plus", ID_PLUS1},             {"button", "button_Vit_Plus", ID_PLUS1 + 1},
         {"button", "button_Dex_Plus", ID_PLUS1 + 2},         {"button", "button_Hnd_Plus", ID_PLUS1 + 3},
         {"button", "button_Mag_Plus", ID_PLUS1 + 4},         {"button", "button_Luk_Plus", ID_PLUS1 + 5},
         {"button", "button_Str_Minus", ID_MINUS1},           {"button", "button_Vit_Minus", ID_MINUS1 + 1},
         {"button", "button_Dex_Minus", ID_MINUS1 + 2},       {"button", "button_Hnd_Minus", ID_MINUS1 + 3},
         {"button", "button_Mag_Minus", ID_MINUS1 + 4},       {"button", "button_Luk_Minus", ID_MINUS1 + 5},
         {"statictext", "statictext_bonus", ID_BONUSCAPTION}, {"editbox", "editbox_Str", ID_VALUE1},
         {"editbox", "editbox_Vit", ID_VALUE1 + 1},           {"editbox", "editbox_Dex", ID_VALUE1 + 2},
         {"editbox", "editbox_Hnd", ID_VALUE1 + 3},           {"editbox", "editbox_Mag", ID_VALUE1 + 4},
         {"editbox", "editbox_Luk", ID_VALUE1 + 5},           {"editbox", "editbox_bonus", ID_BONUS}}};
    return layout;
}

void CNItemMallGiveStatusDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    SetText(ID_STATUSEXPLAIN, GetTxtFromMgr(6109));
    for (SI16 id = ID_CAPTION1; id < ID_CAPTION1 + STATUSES; ++id) SetFormat(id, kMallTextLeft);
    SetFormat(ID_BONUSCAPTION, kMallTextLeft);
    ShowValues();
    // The dialog stays hidden until Open has found an item to show.
    Show(false);
}

void CNItemMallGiveStatusDlg::ShowValues() {
    for (SI32 s = 0; s < STATUSES; ++s) SetText(static_cast<SI16>(ID_VALUE1 + s), std::to_string(m_siValue[s]));
    SetText(ID_BONUS, std::to_string(m_siBonus));
}

// Takes over the values of the confirmed question and shows the item they point to. An empty slot
// or a missing person returns false before anything is drawn or shown.
bool CNItemMallGiveStatusDlg::Open(SI32 entry, SI32 count, SI32 slot) {
    m_siEntry = entry;
    m_siCount = count;
    m_siSlot = slot;
    const cltPersonInfo* person = MallPerson();
    const cltItem item = person ? person->clItemMall.GetStorageItem(slot) : cltItem{};
    if (item.siUnique <= 0) return false;
    char explain[512] = {};
    if (cltCommonLogic* c = ClientLogic())
        if (cltItemManager* items = MainManager<cltItemManager>(c))
            items->GetExplain(&item, std::span<char>(explain, sizeof explain), 0, false, false, 0, false);
    SetText(ID_EXPLAIN, explain);
    SetItemImage(ID_IMAGE, item.siUnique);  // its picture stands where the dialog drew it
    Show(true);
    return true;
}

// Moves one step of points from the bonus to a status. The six values and the bonus together stay
// at kBonus: two presses of 5 use up the 10, and a third is refused.
void CNItemMallGiveStatusDlg::Plus(SI32 status) {
    if (status < 0 || status >= STATUSES || m_siBonus < kStep) return;
    m_siBonus -= kStep;
    m_siValue[status] += kStep;
    ShowValues();
}

void CNItemMallGiveStatusDlg::Minus(SI32 status) {
    // A bonus of 10 means that nothing has been spent, and a status below one step has nothing to
    // give back; either way the press is ignored.
    if (status < 0 || status >= STATUSES || m_siBonus > kBonus - 1 || m_siValue[status] < kStep) return;
    m_siBonus += kStep;
    m_siValue[status] -= kStep;
    ShowValues();
}

void CNItemMallGiveStatusDlg::Confirm() {
    // With points left the box is only a notice, as RetMsgBox ignores kSpendAll; the question that
    // can lead to sending appears when the bonus is 0.
    if (m_siBonus > 0) Ask(GetTxtFromMgr(836), GetTxtFromMgr(6110), 0, kSpendAll);
    else Ask(GetTxtFromMgr(3889), GetTxtFromMgr(6111), 1, kConfirm);
}

void CNItemMallGiveStatusDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok || msgNumber != kConfirm) return;
    // The request has another order than the controls: strength, dexterity, magic, vitality, hand,
    // luck. Points in VIT, index 1 here, go to status[3], so the array cannot be copied straight
    // across.
    const SI16 status[6] = {static_cast<SI16>(m_siValue[STR]), static_cast<SI16>(m_siValue[DEX]),
                            static_cast<SI16>(m_siValue[MAG]), static_cast<SI16>(m_siValue[VIT]),
                            static_cast<SI16>(m_siValue[HND]), static_cast<SI16>(m_siValue[LUK])};
    // The stored entry, slot and count are read before the dialog is closed.
    CNItemMallManager1Dlg::SendTake(m_siEntry, m_siSlot, m_siCount, status);
    DeleteDialog();
}

void CNItemMallGiveStatusDlg::OnEvent(SI32 event, SI32 id) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (id >= ID_PLUS1 && id < ID_PLUS1 + STATUSES) Plus(id - ID_PLUS1);
    else if (id >= ID_MINUS1 && id < ID_MINUS1 + STATUSES) Minus(id - ID_MINUS1);
    else if (id == ID_OK) Confirm();
    else if (id == ID_CANCEL || id == 0) DeleteDialog();
}

/*
 * Shows the lists held by the post office manager and turns clicks on them into requests. Opening
 * a tab sends a list request; the answer reaches the manager along with a flag, and Action sees
 * the flag and rebuilds the rows. Selecting a row writes its details to the message box, and on
 * the receive tab it also stores the entry's kind and id in the manager, where TakeOut picks them
 * up. Rows stand for manager data that may change before the next redraw, so a selection is looked
 * up there again instead of being trusted by position alone.
 */
#include "dialogs/structures/postoffice/CNPostOfficeRecvPages.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/records/DialogIndexMenus.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/SentBodies.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltPostOfficeManager.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/structures/postoffice/CNPostOfficeDlg.h"
#include "dialogs/structures/postoffice/CNPostOfficeSendPages.h"
#include "dialogs/structures/postoffice/PostOfficeBodies.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

namespace {

// These are text numbers for GetTxtFromMgr. The receive list and the record list use different
// date formats, while kDetailText is shared by the message boxes of both tabs.
constexpr SI32 kDateText = 1508, kRecordDateText = 5088, kDetailText = 1719, kFromText = 1718, kToText = 7506;
constexpr SI32 kOneWayText = 1712, kOtherWayText = 1713;
constexpr SI32 kItemRecordText = 1714, kMsgRecordText = 1715, kMoneyRecordText = 1716;
// Indexed directly by the entry's kind, 1 to 3. Place 0 is a filler, so a kind must be checked
// against that range before it is used here.
constexpr SI32 kTakeCaption[4] = {0, 1720, 1721, 1722};


cltDate Date(SI32 packed) {
    cltDate date;
    date.MakeFromWord(static_cast<UI32>(packed));
    return date;
}

// The format text receives year, month and day as three integers in that order, so a replacement
// text must take them the same way.
void DateText(SI32 format, SI32 packed, char* out, size_t size) {
    const cltDate d = Date(packed);
    FormatDataText(out, size, GetTxtFromMgr(format),
                   {static_cast<SI32>(d.uiYear), static_cast<SI32>(d.uiMonth), static_cast<SI32>(d.uiDay)});
}

// Each pair holds the number passed on to SetColumn and then the text number of that column. A
// control that is missing or not a list box arrives as null and is skipped.
void SetColumns(CListBox* list, const std::pair<SI16, SI32> (&columns)[3]) {
    if (!list) return;
    for (SI16 c = 0; c < 3; ++c) list->SetColumn(c, columns[c].first, GetTxtFromMgr(columns[c].second));
    list->Refresh();
}

// Gives -1 when there is no list as well as when no row is selected. Callers rely on this: once
// the row is 0 or more, they use the list without a null check of its own.
SI16 SelectedRow(const CListBox* list) {
    SI16 row = -1, column = -1;
    if (list) list->GetSelectedIndex(&row, &column);
    return row;
}

// One record entry of answer 2020 as the tab reads it.
struct sRecord {
    // Direction 1 picks kOneWayText and, in the detail text, kToText; any other value picks
    // kOtherWayText and kFromText.
    SI16 siKind, siDirection, siUnique, siCount;
    char szName[21];
    SI64 siMoney;
    SI32 siDate;
};

// Decodes a record by fixed byte offsets; the last field, the date, ends at byte 48. The fields
// are copied one by one, so the raw bytes need no alignment and sRecord may be laid out
// differently. The zeroed result leaves a terminator behind a name that fills its whole field.
sRecord ReadRecord(const UI8* raw) {
    sRecord r{};
    std::memcpy(&r.siKind, raw, 2);
    std::memcpy(&r.siDirection, raw + 8, 2);
    std::memcpy(r.szName, raw + 10, kPostNameSize);
    std::memcpy(&r.siUnique, raw + 30, 2);
    std::memcpy(&r.siCount, raw + 32, 2);
    std::memcpy(&r.siMoney, raw + 36, 8);
    std::memcpy(&r.siDate, raw + 44, 4);
    return r;
}

// The record's description; empty for an unknown kind.
std::string Describe(const sRecord& r) {
    const char* way = GetTxtFromMgr(r.siDirection == 1 ? kOneWayText : kOtherWayText);
    char text[512] = {};
    if (r.siKind == cltPostOfficeManager::kKindItem) {
        const cltItemManager* items = MainManager<cltItemManager>();
        // An item number of 0 or less is not looked up, and an item without a name gives an empty
        // string in the text.
        const char* name = items && r.siUnique > 0 ? items->GetName(r.siUnique) : nullptr;
        FormatDataText(text, sizeof text, GetTxtFromMgr(kItemRecordText),
                       {way, name ? name : "", static_cast<SI32>(r.siCount)});
    } else if (r.siKind == cltPostOfficeManager::kKindLetter) {
        FormatDataText(text, sizeof text, GetTxtFromMgr(kMsgRecordText), {way});
    } else if (r.siKind == cltPostOfficeManager::kKindMoney) {
        char money[64] = {};
        FormatNumberWithCommas(r.siMoney, money, sizeof money);
        // This text is filled by named places, unlike the item and letter texts, which take their
        // values by position.
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(kMoneyRecordText), "recv", way, "money", money);
    }
    return text;
}

}  // namespace

// ---- receiving ----

void CNPostOfficeRecvDlg::InitDlg() {
    SetControlMap(MAP_LIST, "listbox_recvlist");
    SetControlMap(MAP_MESSAGE, "editbox_msg");
    SetControlMap(MAP_REFRESH, "button_recv");
    SetControlMap(MAP_TAKE, "button_recvok");
    // The reply button is mapped only when this country switch is on; NotifyEvent tests for the
    // mapped control before it compares ids.
    if (pclClient && pclClient->IsCountrySwitch(Switch_reply)) SetControlMap(MAP_REPLY, "button_reply");
    SetColumns(dynamic_cast<CListBox*>(GetMapped(MAP_LIST)), {{92, 1717}, {100, 1718}, {144, 1565}});
    if (cltPostOfficeManager* post = MainManager<cltPostOfficeManager>()) {
        // Forgets the choice of an earlier visit, so the take button does nothing until a row is
        // selected.
        post->siSelectedKind = post->siSelectedId = 0;
        post->bBoxChanged = false;
    }
    RequestList();
}

// Returns at once. The rows change later, when Action finds the flags set by the answer.
void CNPostOfficeRecvDlg::RequestList() { DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_RECVLIST>(SI32{0}); }

void CNPostOfficeRecvDlg::Action() {
    const cltPostOfficeManager* post = MainManager<cltPostOfficeManager>();
    if (!post) return;
    // A changed box is drawn first, even while some of the three lists are still missing.
    // Otherwise nothing is drawn until all three have come, so the tab never fills up list by
    // list.
    if (post->bBoxChanged) Redraw(true);
    else if (post->bReceived[0] && post->bReceived[1] && post->bReceived[2]) Redraw(false);
}

void CNPostOfficeRecvDlg::Redraw(bool forced) {
    cltPostOfficeManager* post = MainManager<cltPostOfficeManager>();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    if (!post) return;
    // A forced redraw leaves these flags alone, so lists that have already come still count
    // towards the full set and the normal redraw follows later.
    if (!forced) post->bReceived[0] = post->bReceived[1] = post->bReceived[2] = false;
    post->bBoxChanged = false;
    if (list) list->Clear();
    using Entry = cltPostOfficeManager::sEntry;
    constexpr SI32 n = cltPostOfficeManager::kEntries;
    // newest first, empty places last; entries of one day keep the order they arrived in
    SI32 order[n];
    // Sorts positions instead of entries, because each entry has a parcel at the same index in a
    // second array and both must move alike.
    for (SI32 i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order, order + n, [post](SI32 a, SI32 b) {
        const Entry &x = post->clEntry[a], &y = post->clEntry[b];
        // An empty place is never ahead of anything, and two empty places compare as equal. The
        // sort needs this consistent order; the dates of empty places are not looked at.
        if (x.siKey == 0 || y.siKey == 0) return x.siKey != 0 && y.siKey == 0;
        return Date(x.siDate).GetDateVary() > Date(y.siDate).GetDateVary();
    });
    // The new order is built in copies first. Writing straight into the manager's arrays would
    // overwrite entries that later steps still have to read.
    auto entries = std::make_unique<Entry[]>(n);
    auto parcels = std::make_unique<UI8[][cltPostOfficeManager::kItemParcelSize]>(n);
    for (SI32 i = 0; i < n; ++i) {
        entries[i] = post->clEntry[order[i]];
        std::memcpy(parcels[i], post->uiItemParcel[order[i]], cltPostOfficeManager::kItemParcelSize);
    }
    for (SI32 i = 0; i < n; ++i) {
        post->clEntry[i] = entries[i];
        std::memcpy(post->uiItemParcel[i], parcels[i], cltPostOfficeManager::kItemParcelSize);
    }
    // The manager's arrays are sorted by now, even if there is no list control to show them.
    if (!list) return;
    for (const Entry& e : post->clEntry) {
        if (e.siKey == 0) continue;
        sListBoxItem row;
        char date[64] = {}, sender[21] = {}, text[32] = {};
        DateText(kDateText, e.siDate, date, sizeof date);
        // The sender field may have no terminator of its own; the zeroed buffer supplies it.
        std::memcpy(sender, e.szSender, sizeof e.szSender);
        // The row shows just the start of the text, as much as fits in 32 bytes. Selecting the row
        // shows more of it.
        CopyStringN(text, e.szText, sizeof text);
        row.SetText(0, date);
        row.SetText(1, sender);
        row.SetText(2, text);
        // The key ties the row to its entry: the kind is in the upper part and the id in the low
        // 16 bits. Key 0x20005, for example, means kind 2 and id 5.
        row.siData[0] = e.siKey;
        if (e.siKey / 0x10000 == cltPostOfficeManager::kKindLetter)
            for (UI32& color : row.clrText) color = kMessageColor;
        list->AddItem(&row);
    }
    list->Refresh();
}

void CNPostOfficeRecvDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    cltPostOfficeManager* post = MainManager<cltPostOfficeManager>();
    if (event == EVENT_LISTBOX_SELECTION && controlId == GetMappedId(MAP_LIST)) {
        const SI16 row = SelectedRow(list);
        if (row < 0 || !post) return;
        // The entry is found by the key kept in the row, not by the row number, because empty
        // places are skipped and the manager's list may have changed since the rows were built.
        const SI32 key = list->GetItemData(row, 0);
        const SI32 kind = key / 0x10000;
        for (const auto& e : post->clEntry) {
            if (e.siKey != key) continue;
            char whole[201] = {}, text[512] = {};
            CopyStringN(whole, e.szText, sizeof whole);
            FormatDataText(text, sizeof text, GetTxtFromMgr(kDetailText),
                           {static_cast<const char*>(whole), GetTxtFromMgr(kFromText), list->GetText(row, 1),
                            list->GetText(row, 0)});
            SetControlText(MAP_MESSAGE, text);
            break;
        }
        // The range test protects the index into kTakeCaption; with any other kind the button
        // keeps its caption.
        if (auto* take = dynamic_cast<CStaticText*>(GetMapped(MAP_TAKE)); take && kind >= 1 && kind <= 3)
            take->SetText(GetTxtFromMgr(kTakeCaption[kind]), BUTTON_FORMAT);
        // Stored even if no entry matched the key. TakeOut works from these two values and not
        // from the row.
        post->siSelectedKind = kind;
        post->siSelectedId = key & 0xFFFF;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == GetMappedId(MAP_REFRESH)) return RequestList();
    if (controlId == GetMappedId(MAP_TAKE)) return TakeOut();
    if (GetMapped(MAP_REPLY) && controlId == GetMappedId(MAP_REPLY)) {
        const SI16 row = SelectedRow(list);
        if (row < 0) return;
        // The sender's name is taken from the row's second column and put in the item tab's
        // receiver box before tab 0 is shown.
        char name[kPostNameSize + 1] = {};
        CopyStringN(name, list->GetText(row, 1), kPostNameSize + 1);
        auto* frame = dynamic_cast<CNPostOfficeDlg*>(GetFrame());
        if (CNPostOfficeSendItemDlg* send = frame ? frame->GetSendItemPage() : nullptr) send->SetReceiverName(name);
        if (frame) frame->ShowTab(0);
    }
}

void CNPostOfficeRecvDlg::TakeOut() {
    cltPostOfficeManager* post = MainManager<cltPostOfficeManager>();
    cltCommonLogic* client = ClientLogic();
    if (!post || !client) return;
    const SI32 id = post->siSelectedId;
    // Kind 0, as InitDlg leaves it, falls to the default and sends nothing.
    switch (post->siSelectedKind) {
        case cltPostOfficeManager::kKindItem:
            // The request carries the whole item as well as the id, so nothing is sent when the
            // manager holds no parcel item for that id.
            if (const cltItem* item = post->FindParcelItem(id)) {
                sPostGetItem body{};
                body.siId = id;
                body.clItem = *item;
                DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_GETITEM>(body);
                // the inventory's own open refreshes its cells as it shows them
                CDialogController* inventory = DialogHost().GetDialog(DLG_NEWINVENTORY0);
                // A missing inventory window is created, a hidden one is opened, and one already
                // on screen is left as it is.
                if (!inventory) DialogHost().CreateInterface(DLG_NEWINVENTORY0, false);
                else if (!inventory->IsShown())
                    if (auto* face = DialogHost().GetDialogFace<cltNewInventoryFace>(DLG_NEWINVENTORY0)) face->Open();
            }
            break;
        case cltPostOfficeManager::kKindLetter: {
            auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
            if (SelectedRow(list) < 0) break;
            // Clearing the selection keeps a second click from asking for the same letter again:
            // it finds no selected row and stops above.
            list->ClearSelection();
            DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_GETMSG>(id);
            break;
        }
        case cltPostOfficeManager::kKindMoney: DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_GETMONEY>(id); break;
        default: break;
    }
}

// ---- the record ----

void CNPostOfficeRecordDlg::InitDlg() {
    SetControlMap(MAP_LIST, "listbox_recordlist");
    SetControlMap(MAP_MESSAGE, "editbox_msg");
    SetControlMap(MAP_REFRESH, "button_record");
    SetColumns(dynamic_cast<CListBox*>(GetMapped(MAP_LIST)), {{92, 1564}, {90, 1556}, {154, 1565}});
    if (cltPostOfficeManager* post = MainManager<cltPostOfficeManager>()) {
        // Drops the records of an earlier visit, so the tab stays empty until the new answer sets
        // bSendChanged.
        post->siSendCount = 0;
        post->bSendChanged = false;
    }
    RequestList();
}

void CNPostOfficeRecordDlg::RequestList() { DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_RECORDLIST>(SI32{0}); }

void CNPostOfficeRecordDlg::Action() {
    cltPostOfficeManager* post = MainManager<cltPostOfficeManager>();
    if (!post || !post->bSendChanged) return;
    // Cleared before drawing, so one change leads to one redraw.
    post->bSendChanged = false;
    Redraw();
}

void CNPostOfficeRecordDlg::Redraw() {
    const cltPostOfficeManager* post = MainManager<cltPostOfficeManager>();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    if (!post || !list) return;
    list->Clear();
    // Runs backwards to put the last record on top. With 5 records, row 0 shows record 4 and row 4
    // shows record 0; NotifyEvent undoes the same mapping.
    for (SI32 i = post->siSendCount - 1; i >= 0; --i) {
        const sRecord r = ReadRecord(post->uiSendRecord[i]);
        sListBoxItem row;
        char date[64] = {};
        DateText(kRecordDateText, r.siDate, date, sizeof date);
        row.SetText(0, date);
        row.SetText(1, r.szName);
        row.SetText(2, Describe(r).c_str());
        row.siData[0] = i;
        list->AddItem(&row);
    }
    list->Refresh();
}

void CNPostOfficeRecordDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    if (event == EVENT_BUTTON_CLICKED && controlId == GetMappedId(MAP_REFRESH)) return RequestList();
    if (event != EVENT_LISTBOX_SELECTION || controlId != GetMappedId(MAP_LIST)) return;
    const cltPostOfficeManager* post = MainManager<cltPostOfficeManager>();
    auto* list = dynamic_cast<CListBox*>(GetMapped(MAP_LIST));
    const SI16 row = SelectedRow(list);
    if (!post || row < 0) return;
    // Turns the row back into a record index: with 5 records, row 1 gives 5 - 1 - 1 = 3. If the
    // count has dropped to 0 while old rows are still shown, the result is negative and is refused
    // below.
    const SI32 entry = post->siSendCount - 1 - row;
    if (entry < 0 || entry >= post->siSendCount) return;
    const sRecord r = ReadRecord(post->uiSendRecord[entry]);
    char name[kPostNameSize + 1] = {}, date[33] = {}, text[512] = {};
    // Name and date are taken from the row as displayed, while the description is built again from
    // the record.
    CopyStringN(name, list->GetText(row, 1), sizeof name);
    CopyStringN(date, list->GetText(row, 0), sizeof date);
    const std::string description = Describe(r);
    FormatDataText(text, sizeof text, GetTxtFromMgr(kDetailText),
                   {description.c_str(), GetTxtFromMgr(r.siDirection == 1 ? kToText : kFromText),
                    static_cast<const char*>(name), static_cast<const char*>(date)});
    SetControlText(MAP_MESSAGE, text);
}

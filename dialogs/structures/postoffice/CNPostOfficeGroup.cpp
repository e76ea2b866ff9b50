/*
 * Sends one item stack or one text to a whole list of names. The group window's list box is the
 * store of those names, filled by hand or from incoming bodies, while the group tab holds the
 * inventory, the amount and the message. Showing the tab opens the window, and hiding or
 * destroying the tab destroys it, so the names last no longer than the tab is on view. A send
 * button checks the input and asks a question; the OK answer comes back through RetMsgBox, which
 * has the group window collect the names and send the request.
 */
#include "dialogs/structures/postoffice/CNPostOfficeGroup.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/base/structure/CItemListSelection.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/postoffice/CNPostOfficeSendPages.h"
#include "dialogs/structures/postoffice/PostOfficeBodies.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "platform/CodePage.h"

namespace {

enum : SI32 { KIND_BUTTON = 0, KIND_STATIC = 1, KIND_LIST = 8, KIND_EDIT = 11 };
constexpr SI32 kNoGroupText = 1725, kNoItemText = 1726, kBadCountText = 1727, kItemTitleText = 1729;
constexpr SI32 kRareQuestionText = 8681, kItemQuestionText = 8682, kMsgQuestionText = 8683, kMsgTitleText = 1731;
constexpr SI32 kShortTitleText = 5614, kShortText = 8684;
constexpr SI16 kConnectedFrame = 12, kAwayFrame = 11;

// Turns null into an empty string so that strcmp, atoi and the copies below get a valid pointer.
const char* Text(const char* t) { return t ? t : ""; }

// Equal but for the case of ASCII letters; the second byte of a double-byte character compares as it is.
bool EqualNoCase(const char* a, const char* b) {
    // Walks both strings a character at a time. "Bob" equals "bOB", while "Bob" and "Bobby" part
    // at the fourth byte, where zero meets 'b'.
    for (;; ++a, ++b) {
        const auto ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
        if (platform::IsLeadByte(ca)) {
            // Reading the second byte stays in bounds: the lead byte is not zero, so at least the
            // terminator follows it, and b[1] is read once b has shown the same lead byte.
            if (ca != cb || a[1] != b[1]) return false;
            // A lead byte cut off by the end of both strings. Returning here keeps the step below
            // from passing the terminator.
            if (!a[1]) return true;
            // Together with the loop's own step this moves two bytes, over the whole character.
            ++a, ++b;
            continue;
        }
        const auto la = ca >= 'A' && ca <= 'Z' ? ca + 32 : ca, lb = cb >= 'A' && cb <= 'Z' ? cb + 32 : cb;
        if (la != lb) return false;
        // Both have ended, since the bytes were just found equal.
        if (!ca) return true;
    }
}

// Empty without a character, and then no listed name matches it, so nobody is taken for the
// player.
const char* OwnName() {
    const cltCharCommon* me = strpages::OwnChar();
    return me ? Text(me->GetName()) : "";
}


}  // namespace

// ---- the group window ----

void CNPostOfficeGroupListDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNPostOfficeGroupListDlg*>(dialog)) self->NotifyEvent(event, controlId);
}

void CNPostOfficeGroupListDlg::Create() {
    // A second call on a built window does nothing. The flag is set once CreateDialog has
    // succeeded, so a failed attempt can be repeated.
    if (m_bBuilt) return;
    CInterfaceFactory factory;
    if (!factory.LoadFile(kLayoutFile)) return;
    // The flag is put on the loaded layout entry, so it has to be set before CreateDialog builds
    // the window from that entry.
    if (sDdfEntry* entry = factory.GetEntry(factory.FindEntry(kDialogName))) entry->bClosable = true;
    else return;
    if (!factory.CreateDialog(this, kIndex, kDialogName, &Callback, false)) return;
    m_bBuilt = true;
    static constexpr struct {
        SI32 kind;
        SI16 id;
        const char* name;
    } kControls[] = {
        {KIND_LIST, ID_LIST, "listbox_user_list"},        {KIND_STATIC, ID_NAME_LABEL, "statictext_recv_name"},
        {KIND_EDIT, ID_NAME, "editbox_recv_user"},        {KIND_BUTTON, ID_ADD, "button_add"},
        {KIND_BUTTON, ID_DEL, "button_del"},              {KIND_STATIC, ID_GROUP_LABEL, "statictext_request_group"},
        {KIND_BUTTON, ID_FRIENDS, "button_ friend"},      {KIND_BUTTON, ID_GUILD, "button_guild"},
        {KIND_BUTTON, ID_VILLAGE, "button_village"},
    };
    // A control that cannot be created is passed over, which is why the code below tests the list
    // and the name box for null.
    for (const auto& c : kControls)
        if (CControllerObj* control = CreateControllerByKind(&m_controls, c.kind, c.id, this))
            factory.CreateController(control, c.id, c.name, 0);
    if (CListBox* list = GetList()) {
        // The column order is the one AddRow fills: 0 name, 1 level, 2 village.
        list->SetColumn(0, 130, GetTxtFromMgr(1556));
        list->SetColumn(1, 70, GetTxtFromMgr(1506));
        list->SetColumn(2, 110, GetTxtFromMgr(3101));
        list->Refresh();
    }
}

CListBox* CNPostOfficeGroupListDlg::GetList() const { return Get<CListBox>(ID_LIST); }

// Zero without a list box. The tab uses this number to refuse an empty group and to work out the
// message cost.
SI32 CNPostOfficeGroupListDlg::GetUserCount() const {
    const CListBox* list = GetList();
    return list ? list->GetRowCount() : 0;
}

void CNPostOfficeGroupListDlg::NotifyEvent(SI32 event, SI32 controlId) {
    CListBox* list = GetList();
    auto* box = Get<CEditBox>(ID_NAME);
    // Closing is handled first and returns at once, so the list is not touched after DeleteDialog.
    if (controlId == 0) {
        if (event == EVENT_BUTTON_CLICKED) DeleteDialog();
        return;
    }
    if (controlId == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        SI16 row = -1, column = -1;
        if (list) list->GetSelectedIndex(&row, &column);
        // Picking a row copies its name into the box, so the delete button then acts on that name.
        if (row >= 0 && box) box->SetText(list->GetText(row, 0));
        return;
    }
    if (event != EVENT_BUTTON_CLICKED || !list) return;
    // One byte more than the name field, which leaves room for the terminator after a full-length
    // name.
    char name[kPostNameSize + 1] = {};
    CopyStringN(name, box ? Text(box->GetText()) : "", kPostNameSize + 1);
    switch (controlId) {
        case ID_ADD: {
            if (!name[0] || EqualNoCase(name, OwnName())) return;
            // This test is exact, while AddUser ignores case: with "Bob" listed, typing "bob"
            // still sends a request, but an answer naming either spelling adds no second row.
            for (SI16 r = 0; r < list->GetRowCount(); ++r)
                if (std::strcmp(Text(list->GetText(r, 0)), name) == 0) return;
            char body[kPostNameSize] = {};
            // The request carries a fixed-size field, so a name of full length goes without a
            // terminator. No row is added here; that happens in AddUser.
            std::memcpy(body, name, kPostNameSize);
            DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_GROUPMEMBER>(body);
            return;
        }
        case ID_DEL: {
            // With an empty name box the selected row goes; otherwise the first row that matches
            // the typed name exactly.
            if (!name[0]) {
                SI16 row = -1, column = -1;
                list->GetSelectedIndex(&row, &column);
                if (row >= 0) list->RemoveItem(row);
            } else {
                for (SI16 r = 0; r < list->GetRowCount(); ++r) {
                    if (std::strcmp(Text(list->GetText(r, 0)), name) != 0) continue;
                    list->RemoveItem(r);
                    // Stops at once because removing a row changes the row count and the numbers
                    // of the rows after it.
                    break;
                }
            }
            list->Refresh();
            if (box) box->Clear();
            return;
        }
        case ID_FRIENDS:
        case ID_GUILD:
        case ID_VILLAGE:
            // Emptied before the request goes out, so the names of an earlier choice cannot be
            // sent to while the new list is awaited.
            list->Clear();
            list->Refresh();
            // The kind of group is the button's distance from ID_FRIENDS, which itself gives 0, so
            // the three ids must keep their order and spacing.
            DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_GROUPLIST>(static_cast<SI16>(controlId - ID_FRIENDS));
            return;
        default: return;
    }
}

// Returns false when there is no list, when it already holds kMaxNames rows or when the list box
// refuses the row. Duplicates are not looked for here; that is left to the callers.
bool CNPostOfficeGroupListDlg::AddRow(const char* name, SI32 level, SI32 village, bool connected) {
    CListBox* list = GetList();
    if (!list || list->GetRowCount() >= kMaxNames) return false;
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    // A village number of zero or less, or one without a name, leaves the column empty.
    const char* villageName = villages && village > 0 ? villages->GetName(village) : nullptr;
    sListBoxItem row;
    row.SetText(0, name);
    row.siImageKind[0] = 0;
    row.siImageFrame[0] = connected ? kConnectedFrame : kAwayFrame;
    row.SetText(1, std::to_string(level).c_str());
    row.SetText(2, Text(villageName));
    return list->AddItem(&row) >= 0;
}

// Replaces the whole list from a body of parallel arrays: names from 0, levels at 2000, villages
// at 2200 and connected flags at 2400. Entry 3 thus has its level at 2006, its village at 2206 and
// its flag at 2403.
void CNPostOfficeGroupListDlg::SetUserList(const UI8* body, UI32 size) {
    CListBox* list = GetList();
    // The size test keeps the fixed offsets below within the body. A shorter body leaves the
    // present list as it was.
    if (!list || !body || size < kListBodySize) return;
    list->Clear();
    const char* own = OwnName();
    for (SI32 i = 0; i < kMaxNames; ++i) {
        // The extra zero byte ends a name that fills its whole field.
        char name[kPostNameSize + 1] = {};
        std::memcpy(name, body + i * kPostNameSize, kPostNameSize);
        // The first empty name ends the list; entries after it are not read.
        if (!name[0]) break;
        // The player is left out, so a row number can be lower than the entry's number in the
        // body.
        if (EqualNoCase(name, own)) continue;
        SI16 level = 0, village = 0;
        // Copied bytewise because nothing guarantees that the body is aligned for SI16.
        std::memcpy(&level, body + 2000 + i * 2, sizeof level);
        std::memcpy(&village, body + 2200 + i * 2, sizeof village);
        AddRow(name, level, village, body[2400 + i] != 0);
    }
    list->Refresh();
}

// Adds one name from a record with the name at 0, level at 24, village at 26 and connected flag at
// 28.
void CNPostOfficeGroupListDlg::AddUser(const UI8* body, UI32 size) {
    CListBox* list = GetList();
    if (!list || !body) return;
    UI8 record[29] = {};
    // Copies at most 29 bytes into a zeroed record, so a short body reads as level 0, no village
    // and not connected, and a longer one cannot overrun it.
    std::memcpy(record, body, size < sizeof record ? size : sizeof record);
    char name[kPostNameSize + 1] = {};
    std::memcpy(name, record, kPostNameSize);
    // An empty name adds nothing.
    if (!name[0]) return;
    for (SI16 r = 0; r < list->GetRowCount(); ++r)
        if (EqualNoCase(Text(list->GetText(r, 0)), name)) return;
    SI16 level = 0, village = 0;
    std::memcpy(&level, record + 24, sizeof level);
    std::memcpy(&village, record + 26, sizeof village);
    AddRow(name, level, village, record[28] != 0);
    list->Refresh();
}

// Fills the array in row order and returns false for an empty or absent list, on which both
// senders stop without a request.
bool CNPostOfficeGroupListDlg::CollectNames(char (&names)[kMaxNames][kPostNameSize]) const {
    const CListBox* list = GetList();
    // The whole array goes into the request, so the unused entries must be zero.
    std::memset(names, 0, sizeof names);
    const SI32 rows = list ? list->GetRowCount() : 0;
    for (SI32 r = 0; r < rows && r < kMaxNames; ++r)
        CopyStringN(names[r], Text(list->GetText(static_cast<SI16>(r), 0)), kPostNameSize);
    return rows > 0;
}

void CNPostOfficeGroupListDlg::SendItemToGroup(SI32 position, SI32 unique, SI32 count) {
    sPostGroupItem body{};
    if (!CollectNames(body.szNames)) return;
    const cltPersonInfo* person = strpages::OwnPerson();
    const bool slot = person && position >= 0 && position < MAX_ITEM_PER_PERSON;
    // The count is for each name, so 3 items for 4 names need 12 in the slot, and with 11 the
    // notice appears and nothing is sent. SI64 keeps the product from overflowing.
    const SI64 needed = static_cast<SI64>(count) * GetUserCount();
    // The slot test comes first because it guards the index into the item array and the person
    // pointer.
    if (!slot || person->clCharItem.clItem[position].siItemNum < needed) {
        if (cltClient* client = ClientObject()) ShowNotifyText(*client, kShortTitleText, GetTxtFromMgr(kShortText));
        return;
    }
    body.siPos = static_cast<SI16>(position);
    body.siUnique = unique;
    body.siCount = static_cast<SI16>(count);
    DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_GROUPITEM>(body);
}

// The text must lie in a buffer of at least kPostTextSize bytes, since that many are copied
// whatever its length; a short literal would be read past its end.
void CNPostOfficeGroupListDlg::SendMessageToGroup(const char* text) {
    sPostGroupMsg body{};
    if (!text || !CollectNames(body.szNames)) return;
    std::memcpy(body.szText, text, kPostTextSize);
    // Forces an end even when the text fills the buffer.
    body.szText[kPostTextSize - 1] = 0;
    DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_GROUPMSG>(body);
}

// ---- the group tab ----

CNPostOfficeSendItem2Dlg::CNPostOfficeSendItem2Dlg() : m_pSelection(std::make_unique<CItemListSelection>()) {}

// Covers a tab that is destroyed while shown, which would otherwise leave the group window open
// without its owner.
CNPostOfficeSendItem2Dlg::~CNPostOfficeSendItem2Dlg() { DestroyGroup(); }

// Looked up afresh for each use, because the player can close the group window on its own and a
// stored pointer would then dangle. Null means it is not open.
CNPostOfficeGroupListDlg* CNPostOfficeSendItem2Dlg::Group() const {
    cltClient* client = ClientObject();
    return client ? DialogHost().GetDialogAs<CNPostOfficeGroupListDlg>(CNPostOfficeGroupListDlg::kIndex) : nullptr;
}

void CNPostOfficeSendItem2Dlg::DestroyGroup() {
    if (CNPostOfficeGroupListDlg* group = Group()) DialogHost().DestroyInterface(group);
}

void CNPostOfficeSendItem2Dlg::InitDlg() {
    static constexpr const char* kNames[] = {"statictext_NONAME1", "editbox_playername",   "editbox_itemname",
                                             "editbox_amount",     "editbox_receivername", "editbox_msg",
                                             "listview_myinventory", "button_senditem",    "button_sendmsg"};
    // A name's place in the array is its map number, so the order here must follow the MAP_
    // constants.
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    if (auto* box = dynamic_cast<CEditBox*>(GetMapped(MAP_MESSAGE))) box->SetBufferSize(128);
    if (auto* box = dynamic_cast<CEditBox*>(GetMapped(MAP_RECEIVER))) box->SetBufferSize(21);
    // Receivers come from the group window, so the single-receiver box and its label from the
    // shared layout are hidden.
    for (SI32 map : {MAP_LABEL, MAP_RECEIVER})
        if (CControllerObj* control = GetMapped(map)) control->Show(false);
    const cltPersonInfo* person = strpages::OwnPerson();
    // The selection is given the player's own item array, or null without a person, in which case
    // the list is not filled.
    m_pSelection->SetItems(CItemListSelection::kItemSlots, dynamic_cast<CListView*>(GetMapped(MAP_INVENTORY)),
                           person ? person->clCharItem.clItem : nullptr, CItemListSelection::MODE_ITEMS);
    if (person) m_pSelection->FillFromInventory(false);
    if (auto* amount = dynamic_cast<CEditBox*>(GetMapped(MAP_AMOUNT))) amount->SetDigitsOnly(true);
}

void CNPostOfficeSendItem2Dlg::Show() {
    CNStrTabDlg::Show();
    cltClient* client = ClientObject();
    if (!client) return;
    CNPostOfficeGroupListDlg* group = DialogHost().OpenDialogAs<CNPostOfficeGroupListDlg>(CNPostOfficeGroupListDlg::kIndex);
    const CDialogController* frame = GetFrame();
    // Without a frame the window stays where it opened. With a frame at x 100 and 300 wide it is
    // placed at x 400.
    if (!group || !frame) return;
    // beside the window even where that runs past the screen's edge
    group->m_siX = static_cast<SI16>(frame->m_siX + frame->m_siWidth);
    group->m_siY = frame->m_siY;
}

// Destroys the group window with its list, so names gathered before switching tabs have to be
// entered again.
void CNPostOfficeSendItem2Dlg::Hide() {
    CNStrTabDlg::Hide();
    DestroyGroup();
}

void CNPostOfficeSendItem2Dlg::Action() {
    // The inventory list is refilled when the items have changed, while the receiver line is
    // rebuilt on each call and so follows the message as it is typed.
    if (m_pSelection->IsInventoryChanged()) m_pSelection->FillFromInventory(false);
    char line[128] = {};
    postpages::ReceiverLine(GetControlText(MAP_RECEIVER), GetControlText(MAP_MESSAGE), line, sizeof line);
    SetControlText(MAP_TOLINE, line);
}

void CNPostOfficeSendItem2Dlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    const cltItemManager* items = MainManager<cltItemManager>();
    if (event == EVENT_LISTVIEW_LBUTTONDOWN && controlId == GetMappedId(MAP_INVENTORY)) {
        // Has to run before GetSelectedItem, which otherwise still gives the earlier choice.
        m_pSelection->UpdateSelection();
        const cltItem& item = m_pSelection->GetSelectedItem();
        // Offers the whole stack as the amount, though the amount is per name: 10 items left at 10
        // with two names would need 20, and SendItemToGroup refuses that.
        SetControlText(MAP_AMOUNT, std::to_string(item.siItemNum).c_str());
        SetControlText(MAP_ITEMNAME, Text(items && item.siUnique > 0 ? items->GetName(item.siUnique) : nullptr));
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    const CNPostOfficeGroupListDlg* group = Group();
    // A closed group window counts as an empty group, so both lead to the same text.
    const SI32 names = group ? group->GetUserCount() : 0;
    if (controlId == GetMappedId(MAP_SENDITEM)) {
        const cltItem& item = m_pSelection->GetSelectedItem();
        if (m_pSelection->GetSelectedIndex() < 0 || item.siUnique == 0)
            return SetMainExplain(GetTxtFromMgr(kNoItemText));
        if (names == 0) return SetMainExplain(GetTxtFromMgr(kNoGroupText));
        const SI32 count = std::atoi(Text(GetControlText(MAP_AMOUNT)));
        // Checks the amount for a single name; the total for the group is checked in
        // SendItemToGroup after the answer.
        if (count < 1 || count > item.siItemNum) return SetMainExplain(GetTxtFromMgr(kBadCountText));
        const char* name = Text(items ? items->GetName(item.siUnique) : nullptr);
        const std::string num = std::to_string(count);
        char text[512] = {};
        // The question for a rare item is filled without a fee rate.
        if (postpages::IsRareItem(item.siUnique)) {
            FillTextTemplate(text, sizeof text, GetTxtFromMgr(kRareQuestionText), "item", name, "num", num.c_str());
        } else {
            const cltPostOfficePart* part = postpages::OpenPart();
            const SI32 rate = part ? part->clItemFee.siFeeRate : 0;
            // The rate is in tenths of a percent: 37 gives "3.7" and 5 gives "0.5". Without an
            // open part it shows "0.0".
            const std::string feerate = std::to_string(rate / 10) + "." + std::to_string(rate % 10);
            FillTextTemplate(text, sizeof text, GetTxtFromMgr(kItemQuestionText), "item", name, "num", num.c_str(),
                             "feerate", feerate.c_str());
        }
        // The question carries just the count; RetMsgBox takes the position and item from the
        // selection when the answer arrives.
        postpages::Ask(this, kItemTitleText, text, MSG_GROUP_ITEM, &count, sizeof count);
    } else if (controlId == GetMappedId(MAP_SENDMSG)) {
        // Zeroed and passed on at full size, because RetMsgBox ignores a message answer shorter
        // than kPostTextSize.
        char message[kPostTextSize] = {};
        CopyStringN(message, Text(GetControlText(MAP_MESSAGE)), sizeof message);
        if (!postpages::MessageIsClean(message)) return;
        if (names == 0) return SetMainExplain(GetTxtFromMgr(kNoGroupText));
        char total[64] = {}, text[512] = {};
        // The total shown is the cost of one message times the number of names listed at this
        // moment.
        FormatNumberWithCommas(CNPostOfficeGroupListDlg::kMessageCost * names, total, sizeof total);
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(kMsgQuestionText), "totalmoney", total);
        postpages::Ask(this, kMsgTitleText, text, MSG_GROUP_MSG, message, sizeof message);
    }
}

void CNPostOfficeSendItem2Dlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    CNPostOfficeGroupListDlg* group = Group();
    // Nothing is sent on a refusal, on empty data or when the group window was closed while the
    // question stood open, since the names went with it.
    if (!ok || !data || dataLength < 1 || !group) return;
    if (msgNumber == MSG_GROUP_ITEM && dataLength >= static_cast<SI16>(sizeof(SI32))) {
        SI32 count = 0;
        std::memcpy(&count, data, sizeof count);
        group->SendItemToGroup(m_pSelection->GetSelectedIndex(), m_pSelection->GetSelectedItem().siUnique, count);
    } else if (msgNumber == MSG_GROUP_MSG && dataLength >= kPostTextSize) {
        char text[kPostTextSize];
        // Copies the full buffer, which gives SendMessageToGroup the kPostTextSize bytes it reads.
        std::memcpy(text, data, sizeof text);
        group->SendMessageToGroup(text);
    }
}

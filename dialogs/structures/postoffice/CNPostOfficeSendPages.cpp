/*
 * Checks what the player typed on the post office's sending and fee tabs and turns it into
 * requests. On a sending tab a click validates the input, packs the receiver with the count,
 * amount or text into a block of bytes, and hands that block to a message box. The answer comes
 * back to RetMsgBox with the same block, which is checked for length, unpacked and sent. The
 * writer and the reader of a block must therefore agree on its layout. The fee tab asks no
 * question and sends its request directly. Fees and rates are read from the open structure's
 * record in the post office manager.
 */
#include "dialogs/structures/postoffice/CNPostOfficeSendPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/GachaQueries.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltPostOfficeManager.h"
#include "dialogs/base/structure/CItemListSelection.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/postoffice/PostOfficeBodies.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"

namespace {

constexpr SI32 kNoReceiverText = 1725, kNoItemText = 1726, kBadCountText = 1727;
constexpr SI32 kItemQuestionText = 1728, kRareQuestionText = 20084, kItemTitleText = 1729;
constexpr SI32 kMsgQuestionText = 1730, kMsgTitleText = 1731;
constexpr SI32 kTooLittleText = 1733, kTooMuchText = 1734, kMoneyQuestionText = 1735, kMoneyTitleText = 1736;
constexpr SI32 kBadRateText = 1709;
constexpr SI32 kFilterTitleText = 1853, kFilterText = 1854;
// Lengths without the terminator; LimitBox adds the byte for it.
constexpr SI32 kNameLimit = 20, kMessageLimit = 127;
constexpr size_t kAmountDigits = 125;
constexpr const char* kMoneyLimit = "GV_PostOfficeMoneyLimit";


// The buffer size includes the terminator: a limit of 127 gives a buffer of 128 bytes, the size of
// the text field in the message block. A control that is not an edit box is skipped.
void LimitBox(CControllerObj* control, SI32 limit) {
    if (auto* box = dynamic_cast<CEditBox*>(control)) box->SetBufferSize(limit + 1);
}

// Control texts and item names may be null, while strlen, atoi and the text templates here need a
// real string.
const char* Text(const char* t) { return t ? t : ""; }

// Without a client the limit is 0, so every positive amount counts as too much.
SI64 MoneyLimit() { return pclClient ? pclClient->GetGlobalValue(kMoneyLimit) : 0; }

// The question of box 1 or 3: the receiver in 32 bytes and the text in 128.
struct sMsgBoxData {
    // The block travels as plain bytes, so it must hold the characters themselves and no pointers.
    char szName[32];
    char szText[kPostTextSize];
};
// Fixes the layout that AskMessage writes and SendMessage reads: 32 bytes of name and 128 of text.
static_assert(sizeof(sMsgBoxData) == 160);

// The message question of both send tabs, or the refusal.
void AskMessage(CNStrTabDlg* page, SI32 receiverMap, SI32 messageMap, SI16 number) {
    sMsgBoxData data{};
    // The name is limited to kPostNameSize, not to the 32 bytes available, because CopyName later
    // takes just that many bytes into the request.
    CopyStringN(data.szName, Text(page->GetControlText(receiverMap)), kPostNameSize);
    CopyStringN(data.szText, Text(page->GetControlText(messageMap)), sizeof data.szText);
    if (!data.szName[0]) return page->SetMainExplain(GetTxtFromMgr(kNoReceiverText));
    // Returns without an explanation of its own, since MessageIsClean has already shown the
    // notice.
    if (!postpages::MessageIsClean(data.szText)) return;
    // The fee is there for the question's wording; it reads 0 when there is no manager. The
    // request itself carries no fee.
    const cltPostOfficePart* part = postpages::OpenPart();
    char text[512] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(kMsgQuestionText),
                   {static_cast<const char*>(data.szName), part ? part->siMsgFee : SI64{0}});
    postpages::Ask(page, kMsgTitleText, text, number, &data, sizeof data);
}

// Box 1 or 3 answered: 2004 with the receiver and the text.
void SendMessage(const UI8* data) {
    // Callers must have passed the data through Confirmed with this struct's size, because a full
    // struct is copied here.
    sMsgBoxData box;
    std::memcpy(&box, data, sizeof box);
    sPostSendMsg body{};
    postpages::CopyName(body.szName, box.szName);
    std::memcpy(body.szText, box.szText, sizeof body.szText);
    // The text always ends inside its field, even if all 128 bytes came filled.
    body.szText[kPostTextSize - 1] = 0;
    DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_SENDMSG>(body);
}

bool Confirmed(bool ok, const UI8* data, SI16 length, size_t needed) {
    // The sign is tested before the cast: a length of -1 turned into size_t would be a huge number
    // and pass the size check. A cancelled box or missing data also ends here.
    return ok && data && length >= 1 && static_cast<size_t>(length) >= needed;
}

}  // namespace

namespace postpages {

// Points into the manager's own record, so it must not be kept or freed. It is null when there is
// no manager, and callers then show a fee of 0.
const cltPostOfficePart* OpenPart() {
    const cltPostOfficeManager* post = MainManager<cltPostOfficeManager>();
    return post ? &post->clOpenStrInfo.uiKindPart.clPostOffice : nullptr;
}

// The count is in bytes, so a character stored in several bytes counts several times. Receiver Ann
// with the message hello gives "To [Ann] (5/126)bytes".
void ReceiverLine(const char* receiver, const char* message, char* out, size_t size) {
    char name[32] = {};
    CopyStringN(name, Text(receiver), sizeof name);
    std::snprintf(out, size, "To [%s] (%d/126)bytes", name, static_cast<int>(std::strlen(Text(message))));
}

// More than a test: a bad word also opens the notify window, so callers just stop on false.
// Without a client or a filter every message passes.
bool MessageIsClean(const char* message) {
    cltCommonLogic* client = ClientLogic();
    const CWordFilter* filter = client ? MainManager<CWordFilter>(client) : nullptr;
    if (!filter || !filter->HasBadWord(message)) return true;
    DialogHost().ShowNotifyText(kFilterTitleText, GetTxtFromMgr(kFilterText));
    return false;
}

void Ask(CNStrTabDlg* page, SI32 title, const char* text, SI16 number, const void* data, SI32 length) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sMsgBox box{};
    // The box belongs to the frame that holds the tab, or to the page itself if it has no frame.
    // The number is what RetMsgBox later uses to tell the questions apart.
    box.Set(page->GetFrame() ? static_cast<CDialogController*>(page->GetFrame()) : page, GetTxtFromMgr(title), text,
            1, number);
    DialogHost().PushMsgBox(&box, static_cast<const UI8*>(data), length);
}

bool IsRareItem(SI32 unique) { return MainService<cltGachaQueries>().IsRareItem(unique); }

// Reads kPostNameSize bytes whatever the name's length, so the source must be a buffer of at least
// that size and not a short string. The last byte is overwritten with the terminator.
void CopyName(char* out, const char* name) {
    std::memcpy(out, name, kPostNameSize);
    out[kPostNameSize - 1] = 0;
}

}  // namespace postpages

// ---- sending an item ----

CNPostOfficeSendItemDlg::CNPostOfficeSendItemDlg() : m_pSelection(std::make_unique<CItemListSelection>()) {}
// Defined here because unique_ptr needs the complete CItemListSelection type to delete it.
CNPostOfficeSendItemDlg::~CNPostOfficeSendItemDlg() = default;

void CNPostOfficeSendItemDlg::InitDlg() {
    // The order matters: a name's position is the map number it is registered under, so this array
    // and the MAP_ values must change together.
    static constexpr const char* kNames[] = {"editbox_playername", "editbox_itemname",     "editbox_amount",
                                             "editbox_receivername", "editbox_msg",        "listview_myinventory",
                                             "button_senditem",    "button_sendmsg"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    LimitBox(GetMapped(MAP_RECEIVER), kNameLimit);
    LimitBox(GetMapped(MAP_MESSAGE), kMessageLimit);
    const cltPersonInfo* person = strpages::OwnPerson();
    // The selection needs its list view and item array before it can be filled. Without a person
    // it gets no items and stays unfilled.
    m_pSelection->SetItems(CItemListSelection::kItemSlots, dynamic_cast<CListView*>(GetMapped(MAP_INVENTORY)),
                           person ? person->clCharItem.clItem : nullptr, CItemListSelection::MODE_ITEMS);
    if (person) m_pSelection->FillFromInventory(false);
    if (auto* amount = dynamic_cast<CEditBox*>(GetMapped(MAP_AMOUNT))) amount->SetDigitsOnly(true);
}

void CNPostOfficeSendItemDlg::Action() {
    // The list is refilled only after an inventory change, while the receiver line below is
    // written anew on each call.
    if (m_pSelection->IsInventoryChanged()) m_pSelection->FillFromInventory(false);
    char line[128] = {};
    postpages::ReceiverLine(GetControlText(MAP_RECEIVER), GetControlText(MAP_MESSAGE), line, sizeof line);
    SetControlText(MAP_TOLINE, line);
}

void CNPostOfficeSendItemDlg::SetReceiverName(const char* name) { SetControlText(MAP_RECEIVER, name); }

void CNPostOfficeSendItemDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    if (event == EVENT_LISTVIEW_LBUTTONDOWN && controlId == GetMappedId(MAP_INVENTORY)) {
        // Must come first: the selected item read below is the one this call picks up from the
        // list view.
        m_pSelection->UpdateSelection();
        const cltItem& item = m_pSelection->GetSelectedItem();
        // Offers the whole stack as the amount: selecting a stack of 30 writes 30, which the
        // player may lower.
        SetControlText(MAP_AMOUNT, std::to_string(item.siItemNum).c_str());
        const cltItemManager* items = MainManager<cltItemManager>();
        const char* name = items && item.siUnique > 0 ? items->GetName(item.siUnique) : nullptr;
        SetControlText(MAP_ITEMNAME, Text(name));
        return;
    }
    // one question per click: a double click raises other events too
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == GetMappedId(MAP_SENDMSG)) return AskMessage(this, MAP_RECEIVER, MAP_MESSAGE, MSG_SEND_MSG);
    if (controlId != GetMappedId(MAP_SENDITEM)) return;
    char receiver[kPostNameSize] = {};
    CopyStringN(receiver, Text(GetControlText(MAP_RECEIVER)), sizeof receiver);
    if (!receiver[0]) return SetMainExplain(GetTxtFromMgr(kNoReceiverText));
    const cltItem& item = m_pSelection->GetSelectedItem();
    // Both tests are needed, since an item can be read from the selection even when no row is
    // chosen, and a chosen slot may be empty.
    if (m_pSelection->GetSelectedIndex() < 0 || item.siUnique == 0) return SetMainExplain(GetTxtFromMgr(kNoItemText));
    // An empty box or text without leading digits reads as 0 and is refused by the next line. For
    // a stack of 30, the counts 1 to 30 pass while 0 and 31 do not.
    const SI32 count = std::atoi(Text(GetControlText(MAP_AMOUNT)));
    if (count < 1 || count > item.siItemNum) return SetMainExplain(GetTxtFromMgr(kBadCountText));

    const cltItemManager* items = MainManager<cltItemManager>();
    const char* name = Text(items ? items->GetName(item.siUnique) : nullptr);
    const std::string num = std::to_string(count);
    char text[512] = {};
    // The question for a rare item mentions no fee rate; the other one does.
    if (postpages::IsRareItem(item.siUnique)) {
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(kRareQuestionText), "user", receiver, "item", name, "num",
                         num.c_str());
    } else {
        const cltPostOfficePart* part = postpages::OpenPart();
        char rate[32] = {};
        // The rate is kept in tenths and split by hand: 25 becomes 25 / 10 = 2 and 25 % 10 = 5,
        // shown as 2.5.
        std::snprintf(rate, sizeof rate, "%d.%d", (part ? part->clItemFee.siFeeRate : 0) / 10,
                      (part ? part->clItemFee.siFeeRate : 0) % 10);
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(kItemQuestionText), "user", receiver, "item", name, "num",
                         num.c_str(), "feerate", rate);
    }
    // The block is the receiver's name followed directly by the count. RetMsgBox reads it back at
    // the same offsets.
    UI8 data[kPostNameSize + sizeof(SI32)] = {};
    std::memcpy(data, receiver, kPostNameSize);
    std::memcpy(data + kPostNameSize, &count, sizeof count);
    postpages::Ask(this, kItemTitleText, text, MSG_SEND_ITEM, data, sizeof data);
}

void CNPostOfficeSendItemDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The number is checked together with the length, because each question has a block of its own
    // layout.
    if (msgNumber == MSG_SEND_ITEM && Confirmed(ok, data, dataLength, kPostNameSize + sizeof(SI32))) {
        sPostSendItem body{};
        postpages::CopyName(body.szName, reinterpret_cast<const char*>(data));
        SI32 count = 0;
        // Copied bytewise, as the count need not be aligned behind the name.
        std::memcpy(&count, data + kPostNameSize, sizeof count);
        body.siPos = static_cast<SI16>(m_pSelection->GetSelectedIndex());
        body.siUnique = m_pSelection->GetSelectedItem().siUnique;
        body.siCount = static_cast<SI16>(count);
        DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_SENDITEM>(body);
    } else if (msgNumber == MSG_SEND_MSG && Confirmed(ok, data, dataLength, sizeof(sMsgBoxData))) {
        SendMessage(data);
    }
}

// ---- sending money ----

void CNPostOfficeSendMoneyDlg::InitDlg() {
    // As on the item tab, the position in this array is the map number.
    static constexpr const char* kNames[] = {"editbox_playername", "editbox_currentmoney", "editbox_money",
                                             "editbox_money_unit", "editbox_fee",          "editbox_feerate",
                                             "editbox_msg",        "editbox_receivername", "button_sendmoney",
                                             "button_sendmsg"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    LimitBox(GetMapped(MAP_RECEIVER), kNameLimit);
    LimitBox(GetMapped(MAP_MESSAGE), kMessageLimit);
}

void CNPostOfficeSendMoneyDlg::Action() {
    // One buffer serves every line below, so each text must reach its control before the next one
    // is written.
    char text[128] = {};
    const cltPersonInfo* person = strpages::OwnPerson();
    strpages::MoneyText(person ? person->clIP.siMoney : 0, text, sizeof text);
    SetControlText(MAP_CURRENTMONEY, text);
    const SI64 amount = strpages::ReadInt64(GetControlText(MAP_MONEY), kAmountDigits);
    strpages::MoneyText(amount, text, sizeof text);
    SetControlText(MAP_MONEY_UNIT, text);
    cltFee fee;  // a copy: the raised rate stays out of the shown record
    if (const cltPostOfficePart* part = postpages::OpenPart()) fee = part->clMoneyFee;
    // Read before CalcFee works on the copy, so the rate shown is the one on record.
    const SI32 rate = fee.siFeeRate;
    strpages::MoneyText(fee.CalcFee(amount, 1000), text, sizeof text);
    SetControlText(MAP_FEE, text);
    strpages::RateText(rate, text, sizeof text);
    SetControlText(MAP_FEERATE, text);
    postpages::ReceiverLine(GetControlText(MAP_RECEIVER), GetControlText(MAP_MESSAGE), text, sizeof text);
    SetControlText(MAP_TOLINE, text);
}

void CNPostOfficeSendMoneyDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (controlId == 0) return;
    if (event == EVENT_EDITBOX_CHANGE && controlId == GetMappedId(MAP_MONEY)) {
        const SI64 limit = MoneyLimit();
        // An amount over the limit is replaced by the limit itself. That value no longer exceeds
        // the limit, so a further change event would leave it alone.
        if (strpages::ReadInt64(GetControlText(MAP_MONEY), kAmountDigits) > limit)
            SetControlText(MAP_MONEY, Int64ToText(limit, 10));
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == GetMappedId(MAP_SENDMSG)) return AskMessage(this, MAP_RECEIVER, MAP_MESSAGE, MSG_SEND_MSG);
    if (controlId != GetMappedId(MAP_SENDMONEY)) return;
    char receiver[kPostNameSize] = {};
    CopyStringN(receiver, Text(GetControlText(MAP_RECEIVER)), sizeof receiver);
    if (!receiver[0]) return SetMainExplain(GetTxtFromMgr(kNoReceiverText));
    const SI64 amount = strpages::ReadInt64(GetControlText(MAP_MONEY), kAmountDigits);
    if (amount < kLeastAmount) return SetMainExplain(GetTxtFromMgr(kTooLittleText));
    // Checked again at the click, so the question does not depend on the change event having
    // corrected the box.
    if (amount > MoneyLimit()) return SetMainExplain(GetTxtFromMgr(kTooMuchText));
    cltFee fee;
    if (const cltPostOfficePart* part = postpages::OpenPart()) fee = part->clMoneyFee;
    const SI64 charge = fee.CalcFee(amount, 1000);
    char money[64] = {}, feeText[64] = {}, total[64] = {};
    FormatNumberWithCommas(amount, money, sizeof money);
    // Without a charge both the fee and the total stay empty in the question. With an amount of
    // 10000 and a charge of 250 the total is 10250, written with commas.
    if (charge != 0) {
        FormatNumberWithCommas(charge, feeText, sizeof feeText);
        FormatNumberWithCommas(amount + charge, total, sizeof total);
    }
    char text[512] = {};
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(kMoneyQuestionText), "user", receiver, "money", money, "fee",
                     feeText, "total", total);
    UI8 data[kPostNameSize + sizeof(SI64)] = {};
    std::memcpy(data, receiver, kPostNameSize);
    // The amount is fixed here. Typing in the money box while the question is open does not alter
    // what is sent.
    std::memcpy(data + kPostNameSize, &amount, sizeof amount);
    postpages::Ask(this, kMoneyTitleText, text, MSG_SEND_MONEY, data, sizeof data);
}

void CNPostOfficeSendMoneyDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The block must hold the name and 8 more bytes for the amount, which is wider than the item
    // tab's count.
    if (msgNumber == MSG_SEND_MONEY && Confirmed(ok, data, dataLength, kPostNameSize + sizeof(SI64))) {
        sPostSendMoney body{};
        postpages::CopyName(body.szName, reinterpret_cast<const char*>(data));
        std::memcpy(&body.siMoney, data + kPostNameSize, sizeof body.siMoney);
        DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_SENDMONEY>(body);
    } else if (msgNumber == MSG_SEND_MSG && Confirmed(ok, data, dataLength, sizeof(sMsgBoxData))) {
        SendMessage(data);
    }
}

// ---- the chief's fees ----

void CNPostOfficeChiefDlg::InitDlg() {
    static constexpr const char* kNames[] = {"editbox_feerate_money", "editbox_feerate_item", "editbox_fee_msg",
                                             "button_setup"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
}

void CNPostOfficeChiefDlg::NotifyEvent(SI32 event, SI32 controlId, CControllerObj*) {
    if (event != EVENT_BUTTON_CLICKED || controlId == 0 || controlId != GetMappedId(MAP_SETUP)) return;
    // Anyone but the chief gets an explanation, and the boxes are not even read.
    if (!strpages::IsChief(GetStrManager()))
        return SetMainExplain(GetTxtFromMgr(strpages::NotChiefText(GetStrManager())));
    // Filled step by step and sent at the end, so a bad value in any box means that none of the
    // three fees is changed.
    sPostFeeInfo body{};
    // the item rate first, then the money rate
    for (auto [map, fee] : {std::pair{MAP_ITEMRATE, &body.clItemFee}, std::pair{MAP_MONEYRATE, &body.clMoneyFee}}) {
        SI64 tenths = 0;
        // The bounds are in tenths: 10 to 100 stands for rates from 1.0 to 10.0. Text that cannot
        // be read, or a rate that SetFeeRate rejects, gets the same refusal.
        if (!strpages::ReadTenths(GetControlText(map), tenths) || tenths < 10 || tenths > 100 ||
            !fee->SetFeeRate(static_cast<SI32>(tenths)))
            return SetMainExplain(GetTxtFromMgr(kBadRateText));
    }
    // a negative fee would pay the sender
    body.siMsgFee = std::atoi(Text(GetControlText(MAP_MSGFEE)));
    // An empty box reads as 0 and is accepted, which sets a message fee of 0.
    if (body.siMsgFee < 0) return SetMainExplain(GetTxtFromMgr(kBadRateText));
    DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_SETFEE>(body);
}

/*
 * Takes a mall present from choice to request in two windows: the first gathers product,
 * recipient, count and message, the second shows a summary and sends it. The first is filled by
 * SetProduct, or by SetHeader and then SetVariants. AskRecipient has the server check the typed
 * name, and SetRecipient stores the answer and unlocks the send button. Send packs the gathered
 * members into one request record, hands it to the summary and closes its own window. The summary
 * sends the record, or in the China area passes it to the second-password window.
 */
#include "dialogs/mall/itemmall/PresentWindows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/CWordFilter.h"
#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MallHost.h"
#include "common/records/PersonLists.h"
#include "dialogs/base/side/SidePlacement.h"
#include "dialogs/mall/itemmall/BuyWindows.h"
#include "dialogs/mall/itemmall/ChargePages.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

// Channels are numbered from 1 to 4 for the server and the name look-up, while the combo box
// counts its entries from 0.
constexpr SI32 kChannels = 4;
// In these areas a present carries no typed message: Create hides the message box, its caption and
// the length counter.
constexpr UI32 kNoMessageAreas = ConstServiceArea_Korea | ConstServiceArea_USA;

// False as long as there is no client logic, so the callers then take the branch for the areas
// outside the mask.
bool Area(UI32 mask) {
    cltCommonLogic* c = ClientLogic();
    return c && c->IsWhereServiceArea(mask);
}

// The control table holds bare char pointers, so the built names are parked in the layout's static
// vector. The pointer stays good only while that vector does not reallocate, which is why the
// callers reserve room first.
const char* Name(std::vector<std::string>& names, const std::string& name) {
    names.push_back(name);
    return names.back().c_str();
}

}  // namespace

// ---- the present window ----

const sMallLayout& CNPresentWindowDlg::Layout() {
    static std::vector<std::string> names;
    static const sMallLayout layout = [] {
        // 38 names are pushed below (6 buttons, 3 radio buttons, 29 texts). If the table grows
        // past 64 built names, this number must grow too, or earlier pointers would dangle.
        names.reserve(64);
        sMallLayout l{"NInterface/Data/NNewItemMallDlg/DLG_PresentWindow.ddf", "dialog_presentwindow", {}};
        for (SI16 i = 0; i < 6; ++i)
            l.controls.push_back({"button", Name(names, "button_NONAME" + std::to_string(i + 1)), static_cast<SI16>(ID_CHECKNAME + i)});
        for (SI16 i = 0; i < kVariants; ++i)
            l.controls.push_back(
                {"radiobutton", Name(names, "radiobutton_NONAME" + std::to_string(i + 1)), static_cast<SI16>(ID_RADIO1 + i)});
        // The ids run without a gap from 216 to 244, so the text with number n has the id 215 + n;
        // the named ids in the header are offsets into this run.
        for (SI16 i = 0; i < 29; ++i)
            l.controls.push_back({"statictext", Name(names, "statictext_NONAME" + std::to_string(i + 1)), static_cast<SI16>(ID_TEXT1 + i)});
        l.controls.push_back({"editbox", "editbox_NONAME1", ID_NAMEBOX});
        l.controls.push_back({"editbox", "editbox_NONAME2", ID_MESSAGE});
        l.controls.push_back({"editbox", "editbox_NONAME3", ID_COUNT});
        l.controls.push_back({"editbox", "editbox_NONAME4", ID_EXPLAIN});
        l.controls.push_back({"combobox", "combobox_NONAME1", ID_CHANNEL});
        return l;
    }();
    return layout;
}

CNPresentWindowDlg::CNPresentWindowDlg() {
    for (sItemMallProduct& v : m_clVariant) v.Init();
}

// Works as a toggle: called on an open window it closes it and builds nothing.
void CNPresentWindowDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    // The buy, product information and summary dialogs make way first, even when the layout then
    // fails to load.
    for (SI32 index : {DLG_BUYWINDOW, DLG_NEWITEMMALLINFO, DLG_PRESENTINFOWINDOW}) MallCloseDialog(index);
    if (!Build(kIndex, Layout())) return;
    cltCommonLogic* c = ClientLogic();
    PlaceFromCentre(-105, -270);
    // Sending stays locked until SetRecipient has stored a recipient the server has answered for.
    EnableControl(ID_SEND, false);
    SetFormat(ID_NAME, kMallTextCentre);
    for (SI16 id : {ID_TOTAL, ID_BUDGET, ID_AFTER}) SetFormat(id, kMallTextRight);
    if (auto* explain = Get<CEditBox>(ID_EXPLAIN)) explain->SetTextTags(true);
    // Matches the initial value of m_siCount; setting the text here keeps the box and the member
    // in step from the start.
    if (auto* count = Get<CEditBox>(ID_COUNT)) count->SetText("1");
    // one byte short of the message field, so that the sent text stays terminated
    if (auto* message = Get<CEditBox>(ID_MESSAGE)) message->SetBufferSize(ITEMMALL_PRESENTTEXT_SIZE);
    if (auto* channel = Get<CComboBox>(ID_CHANNEL); channel && c) {
        // Only the Japan area lets the player choose among channels; channels without a name text
        // are left out of the list.
        if (Area(ConstServiceArea_Japan)) {
            for (SI32 n = 1; n <= kChannels; ++n)
                if (const char* name = MallHost().GetKindTextByArea(n)) {
                    sComboBoxItem item{};
                    item.Set(n, name);
                    channel->AddItem(&item);
                }
            // the player's own channel, from the account's suffix
            const SI32 own = GetAccountChannel(MallHost().GetAccount()) - 1;
            // The account's channel counts from 1 and the list from 0, so channel 3 selects entry
            // 2. A channel outside the list falls back to the first entry.
            channel->SetCurSel(static_cast<SI16>(own >= 0 && own < kChannels && own < channel->GetCount() ? own : 0),
                               false);
        } else {
            // Outside Japan the box is disabled. It shows the name of the selected world, except
            // in the China area, where it gets no entry.
            if (!Area(ConstServiceArea_China)) {
                sComboBoxItem item{};
                item.Set(0, MallHost().GetSelectedWorldName());
                channel->AddItem(&item);
                channel->SetCurSel(0, false);
            }
            channel->Enable(false);
        }
    }
    if (Area(kNoMessageAreas))
        for (SI16 id : {ID_MESSAGE, ID_MESSAGECAPTION, ID_LENGTH}) ShowControl(id, false);
    SetTopMost(true);
    m_bActionTimer = true;
}

// Rebuilds the message length display from the edit box, so no edit event is needed for it. The
// length is in bytes, so a double-byte character counts as two. If text 6123 is missing or cannot
// be formatted, the plain form is used, such as 12/200.
void CNPresentWindowDlg::Action() {
    const std::string message = TextOf(ID_MESSAGE);
    const SI32 length = static_cast<SI32>(message.size());
    char text[128] = {};
    const char* format = GetTxtFromMgr(6123);
    if (!format || !FormatDataText(text, sizeof text, format, {length, kMaxMessage}))
        std::snprintf(text, sizeof text, "%d/%d", length, kMaxMessage);
    // 200 bytes still show in the normal colour, 201 in the warning colour. The colour is only a
    // hint; the text in the box is not cut here.
    if (CControllerObj* c = GetControl(ID_LENGTH)) c->m_uiTextColor = length > kMaxMessage ? kLongMessageColour : 0;
    SetText(ID_LENGTH, text);
}

void CNPresentWindowDlg::ShowName(const char* name) { SetProductName(ID_NAME, name); }

// In the China area event money does not count towards what can be spent on a present; elsewhere
// it is added to the balance.
void CNPresentWindowDlg::SetBudget(SI32 balance, SI32 eventMoney) {
    m_siBudget = Area(ConstServiceArea_China) ? balance : balance + eventMoney;
}

// The total is computed in 64 bits, since count times price can exceed 32. With a count of 3, a
// price of 1200 and a budget of 5000 it shows 3600 and leaves 1400. The remainder may be negative
// here; Send is what refuses it.
void CNPresentWindowDlg::ShowTotals() {
    const SI64 total = static_cast<SI64>(m_siCount) * m_siPrice;
    SetText(ID_TOTAL, MallCommas(total));
    SetText(ID_BUDGET, MallCommas(m_siBudget));
    SetText(ID_AFTER, MallCommas(m_siBudget - total));
}

// Fills the window for a product sold in a single form. The variant slots are emptied and their
// controls hidden, and the unit price is shown instead. Price and budget must be stored before
// ShowTotals, which reads them from the members. The count is left as it is.
void CNPresentWindowDlg::SetProduct(const sItemMallProduct& product, SI32 balance, SI32 eventMoney) {
    for (sItemMallProduct& v : m_clVariant) v.Init();
    for (SI16 i = 0; i < kVariants; ++i) {
        ShowControl(static_cast<SI16>(ID_RADIO1 + i), false);
        ShowControl(static_cast<SI16>(ID_VARIANTPRICE1 + i), false);
    }
    SetText(ID_EXPLAIN, MallProductExplain(product.szExplain));
    // The name is kept in a member as well as shown, because Send copies it into the request.
    MallCopyText(m_szProductName, sizeof m_szProductName, product.szName);
    ShowName(m_szProductName);
    SetItemImage(ID_IMAGE, product.siImageUnique);
    m_siProductKey = product.siProductKey;
    m_siPrice = product.siPrice;
    m_siImageUnique = product.siImageUnique;
    SetBudget(balance, eventMoney);
    SetText(ID_UNITPRICE, MallCommas(m_siPrice));
    ShowTotals();
}

// First half of filling the window for a product with variants: name, explanation, picture and
// budget. Key, price and totals follow in SetVariants, which needs the budget set here, so the
// order of the two calls matters.
void CNPresentWindowDlg::SetHeader(const char* name, const char* explain, SI32 image, SI32 balance, SI32 eventMoney) {
    char text[ITEMMALL_EXPLAIN_SIZE] = {};
    // The same buffer serves both texts, but the name is held to its own smaller size.
    MallCopyText(text, ITEMMALL_NAME_SIZE, name);
    ShowName(text);
    MallCopyText(text, sizeof text, explain);
    SetText(ID_EXPLAIN, text);
    if (CControllerObj* c = GetControl(ID_IMAGE)) {
        // The value goes straight in as the frame number of the picture control, whereas
        // SetProduct looks the picture up by the item's unique.
        c->m_siImageFrame = static_cast<SI16>(image);
        c->Refresh();
    }
    m_siImageUnique = image;
    // Each variant has a price text of its own, so the single unit price is hidden.
    ShowControl(ID_UNITPRICE, false);
    SetBudget(balance, eventMoney);
}

// Keys of 1 and below mark an unused variant, whose slot stays as Init left it. The first slot
// becomes the current product. The slots are filled before the radio button is selected, so a
// change event raised by Select would find its product in place.
void CNPresentWindowDlg::SetVariants(const sItemMallProduct (&variants)[kVariants]) {
    for (sItemMallProduct& v : m_clVariant) v.Init();
    for (SI32 i = 0; i < kVariants; ++i)
        if (variants[i].siProductKey > 1) m_clVariant[i].Set(variants[i]);
    if (auto* first = Get<CRadioButton>(ID_RADIO1)) first->Select();
    m_siProductKey = m_clVariant[0].siProductKey;
    m_siPrice = m_clVariant[0].siPrice;
    for (SI16 i = 0; i < kVariants; ++i) SetText(static_cast<SI16>(ID_VARIANTPRICE1 + i), MallCommas(m_clVariant[i].siPrice));
    ShowTotals();
}

// A button that is not checked is passed over, so the event of the button losing its mark cannot
// replace the new choice. The count is kept, and the totals are worked out again with the new
// price.
void CNPresentWindowDlg::SelectVariant(SI32 k) {
    if (k < 0 || k >= kVariants) return;
    const auto* radio = Get<CRadioButton>(static_cast<SI16>(ID_RADIO1 + k));
    if (radio && !radio->m_bChecked) return;
    m_siProductKey = m_clVariant[k].siProductKey;
    m_siPrice = m_clVariant[k].siPrice;
    MallCopyText(m_szProductName, sizeof m_szProductName, m_clVariant[k].szName);
    ShowName(m_szProductName);
    ShowTotals();
}

void CNPresentWindowDlg::SetRecipient(const char*, const char* name3, UI16 channel, const char* name1) {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    std::string shown = name1 ? name1 : "";
    // In the Japan area the channel's name is shown in brackets after the recipient's. An answer
    // with a channel that has no name is dropped before anything is stored, so an earlier
    // recipient stays in force.
    if (c->IsWhereServiceArea(ConstServiceArea_Japan)) {
        const char* channelName = MallHost().GetKindTextByArea(channel);
        if (!channelName) return;
        shown += std::string(" (") + channelName + ")";
    }
    MallCopyText(m_szRecipient3, sizeof m_szRecipient3, name3);
    MallCopyText(m_szRecipient1, sizeof m_szRecipient1, name1);
    m_siRecipientChannel = static_cast<SI16>(channel);
    SetText(ID_RECIPIENT, shown);
    EnableControl(ID_SEND, true);
}

void CNPresentWindowDlg::AskRecipient() {
    cltCommonLogic* c = ClientLogic();
    const std::string typed = TextOf(ID_NAMEBOX);
    if (!c || typed.size() > kNameLength) return;
    const auto* channel = Get<CComboBox>(ID_CHANNEL);
    sNewItemMallCheckNameRequest body = {};
    // Turns the list position into a channel number: entry 1 is channel 2. Without a combo box the
    // channel sent is 0.
    body.siChannel = static_cast<SI16>((channel ? channel->m_siSelected : -1) + 1);
    MallCopyText(body.szName, sizeof body.szName, typed.c_str());
    DialogHost().SendRequest<GAMEMSG_REQUEST_NEWITEMMALL_CHECKNAME>(body);
}

// Counts from the number last typed and then forces it into 1 to 10: a typed 25 followed by a plus
// click gives 10, and minus at 1 stays at 1.
void CNPresentWindowDlg::ChangeCount(SI32 step) {
    m_siCount = std::clamp(m_siCount + step, 1, kMaxCount);
    if (auto* box = Get<CEditBox>(ID_COUNT)) box->SetText(std::to_string(m_siCount).c_str());
    ShowTotals();
}

// Sends nothing to the server itself; it hands the finished record to the summary window.
void CNPresentWindowDlg::Send() {
    cltCommonLogic* c = ClientLogic();
    // A typed count is not limited on entry, so it is checked here: 0 or 11 makes the click do
    // nothing, and the window stays open.
    if (!c || m_siProductKey < 1 || m_siPrice < 1 || m_siCount < 1 || m_siCount > kMaxCount) return;
    // Spending the budget to the last unit is allowed: 3 at 1000 pass with 3000 and bring up the
    // notice with 2999.
    if (static_cast<SI64>(m_siBudget) - static_cast<SI64>(m_siPrice) * m_siCount < 0) {
        MallNotify(6127, 5950);
        return;
    }
    sNewItemMallPresentRequest present = {};
    MallCopyText(present.szRecipient3, sizeof present.szRecipient3, m_szRecipient3);
    present.siProductKey = m_siProductKey;
    present.siCount = m_siCount;
    present.siPrice = m_siPrice;
    MallCopyText(present.szMessage, sizeof present.szMessage, TextOf(ID_MESSAGE).c_str());
    // The filter works on the copy in the request, so the text in the edit box stays as typed.
    // Without a filter manager the message goes on unfiltered.
    if (const CWordFilter* filter = MainManager<CWordFilter>(c)) filter->Filter(present.szMessage);
    MallCopyText(present.szName, sizeof present.szName, m_szProductName);
    present.siChannel = m_siRecipientChannel;
    MallCopyText(present.szRecipient1, sizeof present.szRecipient1, m_szRecipient1);
    present.siImageUnique = m_siImageUnique;
    // A summary already open is not filled again. The recipient text is read from this window's
    // control, so closing has to come last.
    if (!DialogHost().GetDialog(DLG_PRESENTINFOWINDOW))
        if (auto* info = DialogHost().OpenDialogAs<CNPresentInfoWindowDlg>(DLG_PRESENTINFOWINDOW))
            info->Set(TextOf(ID_RECIPIENT).c_str(), present);
    DeleteDialog();
}

void CNPresentWindowDlg::OnEvent(SI32 event, SI32 id) {
    cltCommonLogic* c = ClientLogic();
    if (id >= ID_RADIO1 && id < ID_RADIO1 + kVariants) {
        if (event == EVENT_RADIOBUTTON_CHANGED) SelectVariant(id - ID_RADIO1);
        return;
    }
    if (id == ID_COUNT) {
        if (event != EVENT_EDITBOX_CHANGE) return;
        auto* box = Get<CEditBox>(ID_COUNT);
        // The USA area sells presents one at a time, so whatever is typed is put back to 1 before
        // the count is read.
        if (box && Area(ConstServiceArea_USA)) box->SetText("1");
        // An empty box or plain letters give 0. The totals then keep their last figures while the
        // player is typing, and Send refuses the count.
        m_siCount = std::atoi(TextOf(ID_COUNT).c_str());
        if (m_siCount > 0) ShowTotals();
        return;
    }
    // From here on only clicks count. Id 0 is the close button, and plus and minus are ignored in
    // the USA area, where the count is fixed.
    if (event != EVENT_BUTTON_CLICKED) return;
    if (id == ID_CHECKNAME) AskRecipient();
    else if (id == ID_CHARGE && c) OpenChargePage(*c, eChargeWindow::Present);
    else if (id == ID_SEND) Send();
    else if (id == ID_CANCEL || id == 0) DeleteDialog();
    else if (id == ID_PLUS && !Area(ConstServiceArea_USA)) ChangeCount(1);
    else if (id == ID_MINUS && !Area(ConstServiceArea_USA)) ChangeCount(-1);
}

// ---- the present confirmation ----

const sMallLayout& CNPresentInfoWindowDlg::Layout() {
    static std::vector<std::string> names;
    static const sMallLayout layout = [] {
        // Twelve names are built below; the reserve keeps their pointers valid, as in the present
        // window's layout.
        names.reserve(16);
        sMallLayout l{"NInterface/Data/NNewItemMallDlg/DLG_PresentInfoWindow.ddf", "dialog_presentinfo", {}};
        for (SI16 i = 0; i < 12; ++i)
            l.controls.push_back({"statictext", Name(names, "statictext_NONAME" + std::to_string(i + 1)), static_cast<SI16>(ID_TEXT1 + i)});
        l.controls.push_back({"button", "button_NONAME1", ID_SEND});
        l.controls.push_back({"button", "button_NONAME2", ID_CANCEL});
        return l;
    }();
    return layout;
}

void CNPresentInfoWindowDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    if (!Build(kIndex, Layout())) return;
    PlaceFromCentre(-255, -300);
    sideplace::KeepInView(this);  // its top lies above the small screen's
    SetTopMost(true);
}

void CNPresentInfoWindowDlg::Set(const char* recipientText, const sNewItemMallPresentRequest& present) {
    // The record is copied whole, then the last byte of each of its four texts is zeroed, so they
    // end inside their fields whatever was passed in.
    m_clPresent = present;
    m_clPresent.szRecipient3[sizeof m_clPresent.szRecipient3 - 1] = 0;
    m_clPresent.szRecipient1[sizeof m_clPresent.szRecipient1 - 1] = 0;
    m_clPresent.szMessage[sizeof m_clPresent.szMessage - 1] = 0;
    m_clPresent.szName[sizeof m_clPresent.szName - 1] = 0;
    // The password field starts blank, and nothing in this window fills it.
    std::memset(m_clPresent.szSecondPassword, 0, sizeof m_clPresent.szSecondPassword);
    SetItemImage(ID_IMAGE, present.siImageUnique);
    SetText(ID_NAME, m_clPresent.szName);
    SetText(ID_COUNT, std::to_string(present.siCount));
    SetText(ID_TOTAL, std::to_string(static_cast<SI64>(present.siCount) * present.siPrice));
    SetText(ID_RECIPIENT, recipientText);
}

void CNPresentInfoWindowDlg::Send() {
    cltCommonLogic* c = ClientLogic();
    // This refers to the member, not a copy, so it has to be used up before the dialog is deleted
    // at the end.
    const sNewItemMallPresentRequest& p = m_clPresent;
    // An incomplete record, for instance one without a recipient, leaves the window open and sends
    // nothing.
    if (!c || !p.szRecipient3[0] || p.siProductKey <= 0 || p.siPrice <= 0 || p.siCount <= 0) return;
    // In the China area the request is not sent from here: the record goes to the second-password
    // window. In both cases the summary closes.
    if (c->IsWhereServiceArea(ConstServiceArea_China)) {
        if (auto* second = DialogHost().OpenDialogAs<CNBuySecondWindowDlg>(DLG_BUYSECONDWINDOW)) second->SetPresent(p);
    } else {
        DialogHost().SendRequest<GAMEMSG_REQUEST_NEWITEMMALL_PRESENT>(p);
    }
    DeleteDialog();
}

void CNPresentInfoWindowDlg::OnEvent(SI32 event, SI32 id) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (id == ID_SEND) Send();
    else if (id == ID_CANCEL || id == 0) DeleteDialog();
}

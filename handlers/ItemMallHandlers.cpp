/*
 * Turns the server's item mall, name and kind change, portal and gacha messages into changes of
 * the player's own record and of the dialogs on screen. The table at the end ties each message to
 * a handler, which reads the body through MsgView and leaves early when the record or the player
 * is missing. What must outlast a window goes into the person record, mainly its clItemMall box;
 * the rest goes straight to a dialog looked up at that moment. A purchase empties the box and asks
 * the server about the mall again, and that answer comes back through the same table.
 */
#include "handlers/ItemMallHandlers.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NBase64.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NUrlEncode.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/ServiceArea.h"
#include "client/cltClient.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/protocol/MsgView.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/mall/gacha/BoxGacha.h"
#include "dialogs/mall/gacha/GachaMachine.h"
#include "dialogs/mall/itemmall/BuyWindows.h"
#include "dialogs/mall/itemmall/CNNewItemMallDlg.h"
#include "dialogs/mall/itemmall/CNNewItemMallInfoDlg.h"
#include "dialogs/mall/itemmall/ItemMallStorage.h"
#include "dialogs/mall/itemmall/PresentWindows.h"
#include "dialogs/quest/summon/CNMySummonDlg.h"
#include "graphics/CWebPageDlg.h"
#include "platform/UrlOpener.h"
#include "handlers/HandlerDialogs.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr SI32 kWebPageWidth = 818;
constexpr SI32 kPortalWidth = 800;
constexpr SI32 kPageHeight = 600;
// Compared with the result of a buy or a present, and only in the China area; elsewhere -6 is
// handled like other failures.
constexpr SI32 kCashRefused = -6;
// A single bit, so it can be joined with the named service areas in one mask.
constexpr UI32 kArea32 = 32;
constexpr char kGameSlotPath[] = "/playgame/slot/index.aspx";
// Also the width of the token field in the portal page message, where the path starts at byte
// 1024. Changing it moves the place the path is read from, not just the buffer sizes.
constexpr size_t kTokenSize = 1024;
constexpr size_t kAddressSize = 2048;

// Texts are keyed by the number in decimal, so 838 is looked up as "838".
const char* Txt(SI32 number) {
    const std::string key = std::to_string(number);
    return g_clTextMgr.GetText(key.c_str());
}
// A missing title or text drops the whole notice, which lets callers pass the results of Txt on
// unchecked.
void Notify(cltClient* client, const char* title, const char* text) {
    if (!title || !text) return;
    ShowNotify(client, title, text);
}
void NotifyTexts(cltClient* client, SI32 title, SI32 text) { Notify(client, Txt(title), Txt(text)); }
// Acts on the notice that exists at this moment, so it has to come after the Notify call it is
// meant for.
void KeepNoticeOnTop(cltClient* client) {
    if (CDialogBase* notify = client->GetDialog(DLG_NOTIFYMSG)) notify->SetTopMost(true);
}
// Null until the character manager and the player's own character exist, so callers must check.
// Look the record up for each message instead of keeping the pointer: entering a map deletes all
// characters.
cltPersonInfo* MyPerson(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}
bool China(const cltClient* client) { return client->IsWhereServiceArea(ConstServiceArea_China); }

// ---- the mall and gacha dialogs ----
void GachaList(cltClient* client, SI32 dialog, const sMsgGachaProductList& m) {
    // The index decides which class the window is cast to. A lineup for a window that is not open
    // is dropped.
    if (dialog == CNGachaNewDlg::kIndex) {
        if (auto* gacha = client->GetDialogAs<CNGachaNewDlg>(dialog)) gacha->SetLineup(m.clItem, m.uiValue);
    } else if (auto* machine = client->GetDialogAs<CGachaMachine>(dialog)) machine->SetLineup(m.clItem, m.uiValue);
}
void GachaResult(cltClient* client, SI32 dialog, const cltItem& prize, UI16 counter, UI8 rare) {
    if (dialog == CNRecievedItemDlg::kIndex) {
        // This window is created on demand because the prize arrives before there is anything to
        // show it in. The machine below is not created, and without it the result goes unshown.
        if (!client->GetDialog(dialog)) client->CreateInterface(CNRecievedItemDlg::kIndex, false);
        if (auto* received = client->GetDialogAs<CNRecievedItemDlg>(dialog)) received->SetResult(prize, counter, rare);
    } else if (auto* machine = client->GetDialogAs<CGachaMachine>(dialog)) machine->SetResult(prize, counter, rare);
}
bool KindChangeBlocked(const cltPersonInfo&) {
    NotBuilt("cltPersonInfo::IsKindChangeBlocked");
    return false;
}

// The balances of the mall window; a negative value keeps the one shown.
void SetBalances(cltClient* client, SI32 cash, SI32 second) {
    auto* mall = client->GetDialogAs<CNNewItemMallDlg>(DLG_NEWITEMMALL);
    if (!mall) return;
    // Zero is a real balance and is shown; just negative values are skipped. With 30 shown as
    // event money, cash 500 and second -1 give 500 and 30.
    mall->SetBalance(cash < 0 ? mall->GetBalance() : cash, second < 0 ? mall->GetEventMoney() : second);
}

void OnItemMallExistence(cltClient* client, const UI8* msg) {
    const UI8 flag = MsgView(msg).Get<UI8>(0);
    // Recorded before the area check, so China keeps the flag too although its button dialog is
    // left alone.
    if (cltPersonInfo* person = MyPerson(client)) person->clItemMall.uiFlag = flag;
    if (China(client)) return;
    if (auto* button = client->OpenDialogAs<CNItemMallDlg>(DLG_ITEMMALL)) button->SetFlag(flag != 0);
}

void OnItemMallItemList(cltClient* client, const UI8* msg) {
    sMsgItemMallItemList m{};
    if (!MsgView(msg).Read(0, &m)) return;
    cltPersonInfo* person = MyPerson(client);
    if (!person) return;
    cltItemMallBox& box = person->clItemMall;
    // The size comes from the box, so the message's item array must be at least as large and laid
    // out the same way.
    std::memcpy(static_cast<void*>(box.clItem), m.clItem, sizeof box.clItem);
    static_assert(sizeof box.siValue == sizeof m.uiExtra);
    std::memcpy(box.siValue, m.uiExtra, sizeof box.siValue);
    // A negative first count is stored as 0, while the second is kept as it comes.
    box.siPage[0] = m.siCount < 0 ? 0 : m.siCount;
    box.siPage[1] = m.siSecond;
    // Replaces the flag from the existence answer: a count of 3 gives 1, a count of 0 or -1 gives
    // 0.
    box.uiFlag = box.siPage[0] > 0 ? 1 : 0;
    if (auto* storage = client->GetDialogAs<CNItemMallManager1Dlg>(DLG_ITEMMALLMANAGER1)) storage->ShowStorage();
}

// The item goes into an inventory slot; the first storage page is asked again a second later by
// the pass clock, without holding the main thread.
void OnItemMallGetItem(cltClient* client, const UI8* msg) {
    sMsgItemMallGetItem m{};
    if (!MsgView(msg).Read(0, &m)) return;
    // Slots 0 to 14 are refused, as is an item without a positive unique or count. Nothing is
    // changed or reloaded then.
    if (m.siSlot < 15 || m.siSlot >= MAX_ITEM_PER_PERSON || m.clItem.siUnique <= 0 || m.clItem.siItemNum <= 0) return;
    const cltItemManager* items = MainManager<cltItemManager>(client);
    // An item that is not an object item must come with a count of exactly 1. Without an item
    // manager each item is treated that way, so a count of 5 is dropped.
    if (!(items && items->IsObjectItem(m.clItem.siUnique)) && m.clItem.siItemNum != 1) return;
    cltPersonInfo* person = MyPerson(client);
    if (!person) return;
    person->clCharItem.clItem[m.siSlot] = m.clItem;
    client->StartMallReload(client->CurrentClock);
}

void OnChangeName(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char name[MAX_PLAYER_NAME + 1];
    body.Text(4, MAX_PLAYER_NAME, name, sizeof name);
    // Success needs both result 1 and a name that is not empty; otherwise the failure notice is
    // shown and the old name stays.
    if (body.Get<SI32>(0) == 1 && name[0]) {
        if (cltPersonInfo* person = MyPerson(client)) person->clBI.SetName(name);
        NotifyTexts(client, 838, 837);
    } else {
        NotifyTexts(client, 839, 840);
    }
}

void OnChangeCharKind(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) {
        NotifyTexts(client, 839, 845);
        return;
    }
    const SI16 kind = body.Get<SI16>(4);
    cltPersonInfo* person = MyPerson(client);
    // The current kind sent again ends here without a notice. The value arrives signed and is cast
    // the same way here and when stored, so -1 would count as 65535 in both places.
    if (!person || person->clBI.GetKind() == static_cast<UI16>(kind)) return;
    if (KindChangeBlocked(*person)) {
        NotifyTexts(client, 841, 842);
        return;
    }
    person->clBI.SetKind(static_cast<UI16>(kind));
    NotifyTexts(client, 844, 843);
}

void OnItemMallService(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Three values at 0, 4 and 8; the second is a single byte, and bytes 5 to 7 are not read.
    const SI32 service = body.Get<SI32>(0);
    cltPersonInfo* person = MyPerson(client);
    // the service is kept where the server keeps it
    if (!person || !person->clBI.SetService(service, body.Get<UI8>(4), body.Get<SI32>(8))) return;
    // Done after SetService has accepted the values, so the summon list is redrawn from the new
    // state.
    if (service == 4)
        if (auto* mine = client->GetDialogAs<CNMySummonDlg>(DLG_MYSUMMON)) mine->RefreshList();
}

void OnNewMallProductList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The result is looked at alone first, so a refusal does not need the whole product record
    // behind it.
    if (body.Get<SI32>(0) != 1) return;
    sMsgNewItemMallProductList m{};
    if (!body.Read(0, &m)) return;
    if (auto* mall = client->GetDialogAs<CNNewItemMallDlg>(DLG_NEWITEMMALL)) mall->ShowPage(m.siPage, m.siPageCount, m.clProduct);
}

// The variants of a product group for the buy or the present window, whichever is open.
void OnNewMallProductInfo(cltClient* client, const UI8* msg) {
    sMsgNewItemMallProductInfo m{};
    if (!MsgView(msg).Read(0, &m) || m.siResult != 1) return;
    if (auto* buy = client->GetDialogAs<CNBuyWindowDlg>(DLG_BUYWINDOW)) buy->SetVariants(m.clProduct);
    if (auto* present = client->GetDialogAs<CNPresentWindowDlg>(DLG_PRESENTWINDOW)) present->SetVariants(m.clProduct);
}

void OnNewMallMyCash(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    SetBalances(client, body.Get<SI32>(4), body.Get<SI32>(8));
}

void CashRefused(cltClient* client) {
    NotifyTexts(client, 5951, 7549);
    KeepNoticeOnTop(client);
}

// The byte count of all fields before szText. It serves both the copy and the table row, so a
// field the handler needs must stay in front of the text.
constexpr UI32 kNewMallBuyRead = offsetof(sMsgNewItemMallBuy, szText);

void OnNewMallBuy(cltClient* client, const UI8* msg) {
    // the client reads up to the balances; the server's text after them is not shown
    sMsgNewItemMallBuy m{};
    if (!MsgView(msg).Copy(0, &m, kNewMallBuyRead)) return;
    // Has to precede the general check below, which would drop this refusal without a word.
    if (China(client) && m.siResult == kCashRefused) {
        CashRefused(client);
        return;
    }
    if (m.siResult != 1) return;
    if (auto* info = client->OpenDialogAs<CNNewItemMallInfoDlg>(DLG_NEWITEMMALLINFO)) info->Show(m.clProduct, m.siValue);
    SetBalances(client, m.siCash, m.siSecondCash);
    // The stored mall contents no longer hold after a purchase. The box is emptied before the
    // request goes out, and the answer sets its flag again in OnItemMallExistence.
    if (cltPersonInfo* person = MyPerson(client)) person->clItemMall.Init();
    const SI32 zero = 0;
    cltMsg ask = RequestMsg<GAMEMSG_REQUEST_ITEMMALLEXISTENCE>(zero);
    client->SendMsg(ask);
}

void OnNewMallPresent(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 result = body.Get<SI32>(offsetof(sMsgNewItemMallPresent, siResult));
    if (China(client) && result == kCashRefused) {
        CashRefused(client);
        return;
    }
    if (result == 1) {
        char recipient[33], product[51];
        body.Text(offsetof(sMsgNewItemMallPresent, szRecipient), sizeof(sMsgNewItemMallPresent::szRecipient), recipient,
                  sizeof recipient);
        body.Text(offsetof(sMsgNewItemMallPresent, szProduct), 50, product, sizeof product);
        // Balances are updated before the notice is made, so they are right even when the text is
        // missing or does not fit.
        SetBalances(client, body.Get<SI32>(offsetof(sMsgNewItemMallPresent, siCash)),
                    body.Get<SI32>(offsetof(sMsgNewItemMallPresent, siSecondCash)));
        char text[512];
        const char* format = Txt(5954);
        if (format && FormatDataText(text, sizeof text, format, {recipient, product})) Notify(client, Txt(5953), text);
    } else if (client->IsWhereServiceArea(kArea32)) {
        // Reason 20 has its own text; for other reasons text 6127 serves as both title and body.
        const bool noCash = body.Get<SI32>(offsetof(sMsgNewItemMallPresent, siReason)) == 20;
        Notify(client, Txt(6127), noCash ? Txt(8647) : Txt(6127));
    }
    KeepNoticeOnTop(client);
}

void OnNewMallCheckName(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 result = body.Get<SI32>(0);
    const UI16 kind = body.Get<UI16>(4);
    char name[21], text1[21], text2[21];
    body.Text(offsetof(sMsgNewItemMallCheckName, szName), 20, name, sizeof name);
    body.Text(offsetof(sMsgNewItemMallCheckName, szText1), 20, text1, sizeof text1);
    body.Text(offsetof(sMsgNewItemMallCheckName, szText2), 20, text2, sizeof text2);
    const bool japan = client->IsWhereServiceArea(ConstServiceArea_Japan);
    const char* kindText = nullptr;
    if (japan) {
        kindText = client->GetKindTextByArea(kind);
        // A kind without a text ends the whole handling here, so the present window gets no
        // recipient either.
        if (!kindText) return;
    }
    const bool byName =
        client->IsWhereServiceArea(ConstServiceArea_Korea | ConstServiceArea_China | kArea32);
    const SI32 title = result == 1 ? 6094 : 6092;
    const char* format = Txt(result == 1 ? 6095 : 6093);
    char text[512] = {};
    bool made = false;
    // Japan's format takes the kind and then the name, the byName areas' format the name alone.
    // Elsewhere result 1 shows the bare name, and a failure shows the format text as it is. The
    // bare name also stands in when result 1 has no format.
    if (format && japan) made = FormatDataText(text, sizeof text, format, {kindText, name});
    else if (format && byName) made = FormatDataText(text, sizeof text, format, {name});
    else if (result == 1) made = (CopyStringN(text, name, sizeof text), true);
    else if (format) made = (CopyStringN(text, format, sizeof text), true);  // left open: the plain text
    if (made) Notify(client, Txt(title), text);
    // Does not depend on the notice: the present window takes the recipient even if no text could
    // be made.
    if (result == 1)
        if (auto* present = client->GetDialogAs<CNPresentWindowDlg>(DLG_PRESENTWINDOW))
            present->SetRecipient(text1, text2, kind, name);
    KeepNoticeOnTop(client);
}

// Only web addresses open in the window; anything else the server sends is dropped.
void OnOpenWebPage(cltClient* client, const UI8* msg) {
    (void)client;
    const MsgView body(msg);
    char address[CWebPageDlg::kAddressSize];
    body.Text(0, body.Size(), address, sizeof address);
    if (!platform::IsWebUrl(address)) return;
    g_WebPageDlg.Open(address, kWebPageWidth, kPageHeight, CWebPageDlg::CALLER_DEFAULT, nullptr);
}

void OpenPortal(const cltClient* client, const char* path, const char* token) {
    char address[kAddressSize];
    // An address that cannot be built or does not fit opens no window.
    if (!MakePortalAddress(client->strPortalLoginAddress.c_str(), path, token, address, sizeof address)) return;
    g_WebPageDlg.Open(address, kPortalWidth, kPageHeight, CWebPageDlg::CALLER_DEFAULT, nullptr);
}
void OnPortalGameSlot(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char token[kTokenSize];
    body.Text(0, body.Size(), token, sizeof token);
    OpenPortal(client, kGameSlotPath, token);
}
void OnPortalPage(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char token[kTokenSize], path[kTokenSize];
    // The token fills a fixed field of 1024 bytes; what follows it is the path.
    body.Text(0, kTokenSize, token, sizeof token);
    body.Text(kTokenSize, body.Size(), path, sizeof path);
    OpenPortal(client, path, token);
}

void OnGachaProductList(cltClient* client, const UI8* msg, bool second) {
    sMsgGachaProductList m{};
    if (!MsgView(msg).Copy(0, &m, kGachaProductListBody)) return;
    const bool reform = client->IsCountrySwitch(Switch_Gacha_Reform);
    // A first list goes to the window that matches the reform switch. If that one is closed, it
    // falls through to the second gacha's window like a second list, and with neither open it is
    // dropped.
    if (!second && reform && client->GetDialog(DLG_GACHANEW)) GachaList(client, 351, m);
    else if (!second && !reform && client->GetDialog(DLG_GACHA)) GachaList(client, 275, m);
    else if (client->GetDialog(DLG_GACHA2)) GachaList(client, 377, m);
}
// Table handlers take just the client and the body, so these two wrappers supply which list it is.
void OnGachaList(cltClient* client, const UI8* msg) { OnGachaProductList(client, msg, false); }
void OnGacha2List(cltClient* client, const UI8* msg) { OnGachaProductList(client, msg, true); }

// The prize, its counter and the rare flag.
void OnGachaBuy(cltClient* client, const UI8* msg) {
    sMsgGachaBuy m{};
    if (!MsgView(msg).Copy(0, &m, kGachaBuyBody)) return;
    // An open second gacha window takes precedence under the reform. Without the reform, the older
    // machine gets the result if it is open; all other cases go to 377.
    if (client->IsCountrySwitch(Switch_Gacha_Reform) && !client->GetDialog(DLG_GACHA2)) {
        // The box window is closed first so that the prize window takes its place.
        if (CDialogBase* box = client->GetDialog(DLG_OPENBOX)) client->DestroyInterface(box);
        GachaResult(client, 354, m.clItem, m.uiCounter, m.uiRare);
    } else if (!client->IsCountrySwitch(Switch_Gacha_Reform) && client->GetDialog(DLG_GACHA)) {
        GachaResult(client, 275, m.clItem, m.uiCounter, m.uiRare);
    } else {
        GachaResult(client, 377, m.clItem, m.uiCounter, m.uiRare);
    }
}

// Gives a message that needs no action a row of its own.
void OnIgnored(cltClient*, const UI8*) {}

// The last number follows the bytes a handler counts on: 12 for the cash message covers three SI32
// values at 0, 4 and 8. It is 0 where the body is plain text or ignored. Keep it in step when a
// handler starts to read further.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_ITEMMALLEXISTENCE, "GAMEMSG_RESPONSE_ITEMMALLEXISTENCE", &OnItemMallExistence, 1},
    {GAMEMSG_RESPONSE_ITEMMALLITEMLIST, "GAMEMSG_RESPONSE_ITEMMALLITEMLIST", &OnItemMallItemList,
     sizeof(sMsgItemMallItemList)},
    {GAMEMSG_RESPONSE_ITEMMALLGETITEM, "GAMEMSG_RESPONSE_ITEMMALLGETITEM", &OnItemMallGetItem,
     sizeof(sMsgItemMallGetItem)},
    {GAMEMSG_RESPONSE_CHANGENAME, "GAMEMSG_RESPONSE_CHANGENAME", &OnChangeName, 4},
    {GAMEMSG_RESPONSE_CHANGECHARKIND, "GAMEMSG_RESPONSE_CHANGECHARKIND", &OnChangeCharKind, 4},
    {GAMEMSG_RESPONSE_ITEMMALLSERVICE, "GAMEMSG_RESPONSE_ITEMMALLSERVICE", &OnItemMallService, 12},
    {GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTLIST, "GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTLIST", &OnNewMallProductList, 4},
    {GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTINFO, "GAMEMSG_RESPONSE_NEWITEMMALL_PRODUCTINFO", &OnNewMallProductInfo,
     sizeof(sMsgNewItemMallProductInfo)},
    {GAMEMSG_RESPONSE_NEWITEMMALL_MYCASH, "GAMEMSG_RESPONSE_NEWITEMMALL_MYCASH", &OnNewMallMyCash, 12},
    {GAMEMSG_RESPONSE_NEWITEMMALL_BUY, "GAMEMSG_RESPONSE_NEWITEMMALL_BUY", &OnNewMallBuy, kNewMallBuyRead},
    {GAMEMSG_RESPONSE_NEWITEMMALL_PRESENT, "GAMEMSG_RESPONSE_NEWITEMMALL_PRESENT", &OnNewMallPresent,
     sizeof(sMsgNewItemMallPresent)},
    {GAMEMSG_RESPONSE_NEWITEMMALL_CHECKNAME, "GAMEMSG_RESPONSE_NEWITEMMALL_CHECKNAME", &OnNewMallCheckName, 6},
    {GAMEMSG_RESPONSE_OPENWEBPAGE, "GAMEMSG_RESPONSE_OPENWEBPAGE", &OnOpenWebPage, 0},
    {GAMEMSG_RESPONSE_IGNORED6835, "GAMEMSG_RESPONSE_IGNORED6835", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_PORTALLOGIN_GAMESLOT, "GAMEMSG_RESPONSE_PORTALLOGIN_GAMESLOT", &OnPortalGameSlot, 0},
    {GAMEMSG_RESPONSE_PORTALLOGIN_PAGE, "GAMEMSG_RESPONSE_PORTALLOGIN_PAGE", &OnPortalPage, 0},
    {GAMEMSG_RESPONSE_GACHA_PRODUCTLIST, "GAMEMSG_RESPONSE_GACHA_PRODUCTLIST", &OnGachaList, kGachaProductListBody},
    {GAMEMSG_RESPONSE_GACHA_BUY, "GAMEMSG_RESPONSE_GACHA_BUY", &OnGachaBuy, kGachaBuyBody},
    {GAMEMSG_RESPONSE_GACHA2_PRODUCTLIST, "GAMEMSG_RESPONSE_GACHA2_PRODUCTLIST", &OnGacha2List,
     kGachaProductListBody},
};

}  // namespace

bool MakePortalAddress(const char* login, const char* path, const char* token, char* out, size_t outSize) {
    if (!out || outSize == 0) return false;
    // Emptied before anything can fail, so a false result leaves an empty string and not old
    // contents.
    out[0] = 0;
    const size_t length = path ? std::strlen(path) : 0;
    // Base64 writes 4 characters for every 3 bytes begun, plus one for the terminator. The game
    // slot path has 25 bytes: (25 + 2) / 3 is 9, so 36 characters and a buffer of 37.
    std::string encoded((length + 2) / 3 * 4 + 1, '\0');
    const SI32 n = EncodeBase64(reinterpret_cast<const UI8*>(path), length, encoded.data(), encoded.size());
    if (n < 0) return false;
    encoded.resize(static_cast<size_t>(n));
    // Base64 can contain '+', '/' and '=', which have meanings of their own in an address, so the
    // encoded path is percent-encoded as well.
    const std::string address = std::string(login ? login : "") + PercentEncode(encoded.c_str()) + "&q=" +
                                PercentEncode(token);
    // An equal size is refused too, because the terminator needs a byte: a buffer of 2048 holds at
    // most 2047 characters.
    if (address.size() >= outSize) return false;
    std::memcpy(out, address.c_str(), address.size() + 1);
    return true;
}

ClientHandlerRows ItemMallHandlerRows() { return kRows; }

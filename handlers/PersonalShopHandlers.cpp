/*
 * Handles the server's messages about personal shops: banners over characters, the shop and make
 * shop windows, trade results and searches. The banner message writes the shop's flags and texts
 * to the character, and the window code later reads its title from there. Shop records of mode 1
 * or 2 go to CNPersonalShopNewDlg and those of mode 3 to CNManufactureDlg. An update first notes
 * whether the window already shows that shop, since this decides if the owner's copy is renewed.
 * Stopping a shop reads the character's shop kind before it clears the banner.
 */
#include "handlers/PersonalShopHandlers.h"

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/TradeDialogRoutines.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/CharRecords.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/MsgView.h"
#include "dialogs/trade/make/CNManufactureDlg.h"
#include "dialogs/trade/make/CNPersonalShopSearchDlg.h"
#include "dialogs/trade/make/ShopSearchList.h"
#include "dialogs/trade/personal/CNPersonalShopNewDlg.h"
#include "platform/CodePage.h"
#include "handlers/HandlerDialogs.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr SI32 kBannerStyle = 4;
constexpr SI32 kTitledBannerStyle = 5;
constexpr const char* kLetterSound = "SOUND_EFFECT_LETTER";

// Both structs are filled straight from message bytes, so a size that differs from the protocol's
// must stop the build.
static_assert(sizeof(sPersonShopData) == sPersonalShopStartMsg::kShopSize);
static_assert(sizeof(sPersonShopView) == kShopSummarySize);

// Turns the unique number of a message into a character. The result is null for a number of 0 or
// less, for one that is unknown here and for an id the manager does not accept, so callers need a
// single test.
cltCharClient* CharOfUnique(cltClient* client, SI32 unique) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (!chars || unique <= 0) return nullptr;
    const SI32 id = chars->CharIdFromUnique(unique);
    return id > 0 && chars->IsValidCharId(id) ? chars->GetCharClient(id) : nullptr;
}

cltCharClient* OwnChar(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    return chars && chars->IsValidCharId(PLAYER_CHAR_ID) ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

bool IsOwnUnique(cltClient* client, SI32 unique) {
    const cltCharClient* me = OwnChar(client);
    // The test for a positive number keeps a message with 0 from matching a character whose own
    // number is still 0.
    return me && unique > 0 && me->GetCharUnique() == unique;
}

CNPersonalShopNewDlg* ShopDialog(cltClient* client) {
    return client->GetDialogAs<CNPersonalShopNewDlg>(CNPersonalShopNewDlg::kIndex);
}

void PlaySound(cltClient* client, const char* name) { client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0); }

// The banner off the character: its balloon, both flags, both texts and the shop kind.
void ClearBanner(cltCharClient* who) {
    // Only a fixed balloon is hidden; one that is visible but not fixed stays up.
    if (who->clHeadChat.IsVisible() && who->clHeadChat.IsFixed()) who->clHeadChat.Hide();
    // The first flag says that a shop is open and the second holds its mode. Whoever still needs
    // the mode has to read it before this call.
    who->uiPersonalShop[0] = who->uiPersonalShop[1] = 0;
    who->clState.uiShopKind = 0;
    who->szShopTitle[0] = 0;
    who->szShopNote[0] = 0;
}

// The item's full name of a record of the unique (low 16 bits) and count; empty when unknown.
std::string ItemName(cltClient* client, SI32 unique, SI32 count) {
    cltItem item;
    item.Init();
    // Only the low half identifies the item: 0x00010005 gives item 5. The count is set as well,
    // because the name is asked for the item as a whole.
    item.siUnique = static_cast<SI16>(unique & 0xFFFF);
    item.SetItemNum(count);
    char name[128] = {};
    const cltItemManager* items = MainManager<cltItemManager>(client);
    if (!items || !item.GetFullName(items, name, sizeof name)) return "";
    return name;
}

// ---- banners ----

// 7001: a character's shop banner goes up or comes down.
void OnShopBanner(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = CharOfUnique(client, body.Get<SI16>(0));
    if (!who) return;
    // A value below 1 takes the banner down, and such a message needs no summary.
    if (body.Get<SI16>(2) < 1) {
        ClearBanner(who);
        return;
    }
    sPersonShopView summary;
    // The summary has no usable content until this read succeeds. If it fails, the character keeps
    // the banner it had.
    if (!body.Read(kShopBannerSummaryAt, &summary)) return;
    // the shop text is built from a record that holds the summary's fields
    sPersonShopData shop;
    shop.siShopMode = summary.uiShopMode;
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
        shop.clItem[i].siUnique = summary.siItemUnique[i];
        shop.siPrice[i] = summary.siPrice[i];
    }
    shop.siValue1 = summary.siValue1;
    shop.siValue2 = summary.siValue2;
    // The title may fill its field without a terminator, so the last byte is set to 0 afterwards.
    // A title of full length loses its final character.
    std::memcpy(shop.szTitle, summary.szTitle, sizeof shop.szTitle);
    shop.szTitle[sizeof shop.szTitle - 1] = 0;
    shop.uiTitleFlag = summary.uiTitleFlag;
    who->uiPersonalShop[0] = 1;
    who->uiPersonalShop[1] = summary.uiShopMode;
    // Only a title flag of exactly 1 makes a titled banner. It selects the style below and whether
    // the note is shown.
    who->clState.uiShopKind = summary.uiTitleFlag == 1 ? 1 : 0;
    who->szShopTitle[0] = 0;
    who->szShopNote[0] = 0;
    char text[SHOP_TEXT_SIZE] = {};
    char title[MAX_SHOP_TITLE] = {};
    shop.GetText(MainManager<cltItemManager>(client), text, title);
    // The names cross here: szShopTitle receives the text built from the goods, and szShopNote
    // receives the shop's own title.
    platform::CopyText(who->szShopTitle, sizeof who->szShopTitle, text);
    platform::CopyText(who->szShopNote, sizeof who->szShopNote, title);
    const bool titled = who->clState.uiShopKind == 1;
    // The note is passed for a titled banner only, and the plain style gets null. The balloon
    // takes its text from the character's fields, so they have to be filled before this call.
    who->clHeadChat.SetText(client->GetChatSurface(), who->szShopTitle, true, titled ? kTitledBannerStyle : kBannerStyle,
                            who->siShopTextColor, titled ? who->szShopNote : nullptr);
}

// ---- the shop dialog ----

// The record of a shop answer into the shop dialog (built when missing), then the shop shown.
CNPersonalShopNewDlg* ShowShop(cltClient* client, SI16 unique, const sPersonShopData& shop) {
    if (!ShopDialog(client)) client->CreateInterface(CNPersonalShopNewDlg::kIndex, false);
    // Looked up again because the window may only now have been created; a null after that means
    // that it could not be.
    CNPersonalShopNewDlg* dialog = ShopDialog(client);
    if (!dialog) return nullptr;
    // The owner may be missing here, unlike in ShowMakeShop. The shop is then shown with an empty
    // character name and as not open.
    const cltCharClient* owner = CharOfUnique(client, unique);
    dialog->SetRecord(shop);
    if (owner) dialog->SetShopText(owner->szShopTitle);
    // The buffer is one byte longer than the name and starts as zeros, so a name that fills its
    // field still ends properly.
    char ownerText[MAX_PLAYER_NAME + 1] = {};
    std::memcpy(ownerText, shop.szName, MAX_PLAYER_NAME);
    dialog->ShowShop(unique, shop.siValue, shop.siShopMode, owner ? owner->GetName() : "", ownerText,
                     owner && owner->uiPersonalShop[0] == 1);
    return dialog;
}

CNManufactureDlg* MakeShopDialog(cltClient* client) {
    return client->GetDialogAs<CNManufactureDlg>(CNManufactureDlg::kIndex);
}

// A make shop's record in its window (built when missing); an update of the shown shop also
// reaches the owner character's copy. A shop whose character is not here is ignored.
void ShowMakeShop(cltClient* client, SI16 unique, const sPersonShopData& shop, bool update) {
    cltCharClient* owner = CharOfUnique(client, unique);
    if (!owner) return;
    const CNManufactureDlg* before = MakeShopDialog(client);
    // Has to be worked out before SetRecord and Open, since Open makes the window show this very
    // shop and the answer would then mean nothing.
    const bool shown = before && before->IsShopShown() && before->GetOwnerCharId() == unique;
    if (!before) client->CreateInterface(CNManufactureDlg::kIndex, false);
    CNManufactureDlg* dialog = MakeShopDialog(client);
    if (!dialog) return;
    dialog->SetRecord(shop);
    dialog->SetShopText(owner->szShopTitle);
    if (update) dialog->ShowNumbers();
    char ownerText[MAX_PLAYER_NAME + 1] = {};
    std::memcpy(ownerText, shop.szName, MAX_PLAYER_NAME);
    dialog->Open(unique, shop.siValue, shop.siShopMode, owner->GetName(), ownerText, owner->uiPersonalShop[0] == 1);
    // The owner's copy is renewed only by an update, only if the window was already showing this
    // shop, and not for a closed shop.
    if (update && shown && shop.siShopMode != 0)
        std::memcpy(static_cast<void*>(&owner->clShopData), &shop, sizeof owner->clShopData);
}

// 7003: a shop's record, the answer to looking at a shop.
void OnShopData(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    sPersonShopData shop;
    if (!body.Read(kShopAnswerRecordAt, &shop)) return;
    const SI16 unique = body.Get<SI16>(0);
    // Mode 3 is a make shop and has its own window. The shop window is deleted first, so the two
    // are not open side by side; the branch for modes 1 and 2 does the reverse.
    if (shop.siShopMode == 3) {
        if (CDialogBase* own = client->GetDialog(CNPersonalShopNewDlg::kIndex)) own->DeleteDialog();
        ShowMakeShop(client, unique, shop, false);
        return;
    }
    // Other modes are ignored before any window is touched, and mode 0, a closed shop, is one of
    // them.
    if (shop.siShopMode != 1 && shop.siShopMode != 2) return;
    if (CDialogBase* make = client->GetDialog(CNManufactureDlg::kIndex)) make->DeleteDialog();
    ShowShop(client, unique, shop);
}

// 7005: a trade changed a shop; the owner is told of it in a letter.
void OnShopUpdate(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    sPersonShopData shop;
    if (!body.Read(kShopAnswerRecordAt, &shop)) return;
    const SI16 unique = body.Get<SI16>(0);
    // A make shop's update ends here, so the letter below is written for the shop modes 0 to 2
    // only.
    if (shop.siShopMode == 3) {
        ShowMakeShop(client, unique, shop, true);
        return;
    }
    if (shop.siShopMode < 0 || shop.siShopMode > 2) return;
    const CNPersonalShopNewDlg* before = ShopDialog(client);
    // Tested before ShowShop, which turns the dialog to this shop. Asked afterwards, the answer
    // would be yes for every open shop, and the letter would go out for shops that were not being
    // watched.
    const bool shown = before && before->IsShopShown() && before->GetOwnerCharId() == unique;
    // a closed shop changes nothing of a dialog that shows another
    if (shop.siShopMode != 0) ShowShop(client, unique, shop);
    if (!shown) return;
    if (shop.siShopMode == 0) {
        // A closed shop sends no record to the dialog. CreateInterface is called for it instead,
        // and the owner's copy of the shop stays as it was.
        if (ShopDialog(client)) client->CreateInterface(CNPersonalShopNewDlg::kIndex, false);
    } else if (cltCharClient* owner = CharOfUnique(client, unique)) {
        owner->clShopData = shop;
    }
    const SI32 itemUnique = body.Get<SI32>(kShopUpdateUniqueAt);
    const SI32 count = body.Get<SI32>(kShopUpdateCountAt);
    const SI64 money = body.Get<SI64>(kShopUpdateMoneyAt);
    const bool bought = body.Get<SI32>(kShopUpdateBoughtAt) != 0;
    // When the low 16 bits are 0 there is no item to look up, and the letter carries the word NULL
    // in the place of the name.
    const std::string name = (itemUnique & 0xFFFF) == 0 ? std::string("NULL") : ItemName(client, itemUnique, count);
    char money64[64] = {};
    FormatNumberWithCommas(money, money64, sizeof money64);
    char text[kTokenTextSize] = {};
    // The text is copied to a local buffer because the tokens are replaced in place. The bought
    // flag selects text 5763 with title 5764, or else 5761 with 5762.
    platform::CopyText(text, sizeof text, GetTxtFromMgr(bought ? 5763 : 5761));
    ReplaceAllTokens(text, "#itemname#", name.c_str());
    ReplaceAllTokens(text, "#itemnum#", IntToText(count));
    ReplaceAllTokens(text, "#money#", money64);
    PlaySound(client, kLetterSound);
    AddLetter(client, DLG_LETTER1, text, bought ? 5764 : 5762);
}

// ---- start and stop ----

// 7007: the answer to opening a shop; a refusal takes the shop marks off the character.
void OnShopStarted(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = CharOfUnique(client, body.Get<SI16>(0));
    if (!who) return;
    const SI16 result = body.Get<SI16>(2);
    if (result > 0) {
        // Only the open flag is set on success. The mode, the kind and the texts come with the
        // banner message.
        who->uiPersonalShop[0] = 1;
        ShowNotifyText(*client, 1343, GetTxtFromMgr(body.Get<UI8>(4) == 1 ? 6631 : 1344));
        return;
    }
    // A result below -4 has no text, and it leaves the banner alone too.
    if (result < -4) return;
    ClearBanner(who);
    // The text number follows from the result: 0 gives 1346, -1 gives 1347 and -4 gives 1350.
    ShowNotifyText(*client, 1345, GetTxtFromMgr(1346 - result));
}

// 7009: a shop closed: closed by its owner (1), sold out (2) or for another reason (3).
void OnShopStopped(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI16 unique = body.Get<SI16>(0);
    const SI32 shownOwner = body.Get<SI32>(4);
    const SI16 reason = body.Get<SI16>(8);
    cltCharClient* who = CharOfUnique(client, unique);
    if (!who || reason < 1) return;
    // Read now because ClearBanner sets this flag to 0 further down, while the texts still depend
    // on it.
    const SI32 kind = who->uiPersonalShop[1];
    CNPersonalShopNewDlg* dialog = ShopDialog(client);
    const bool owner = IsOwnUnique(client, unique);
    // A viewer is someone whose dialog stands on the owner named by the second number in the body,
    // not by the first.
    const bool viewer = dialog && dialog->GetOwnerCharId() == shownOwner;
    if (dialog) {
        // The owner gets no notice when he closed the shop himself. With the other two reasons
        // both the owner and a viewer are told.
        if (reason == 1 && !owner && viewer) {
            ShowNotifyText(*client, 1351, GetTxtFromMgr(1352));
        } else if (reason == 2 && (owner || viewer)) {
            // the owner reads the side he traded on, a viewer the other
            const bool sellSide = (kind == 2) == owner;
            // For kind 2 the owner gets 5766 and a viewer 5768. For any other kind it is the
            // reverse: the owner gets 5768 and a viewer 5766.
            PlaySound(client, kLetterSound);
            AddLetter(client, DLG_LETTER1, GetTxtFromMgr(sellSide ? 5766 : 5768), sellSide ? 5765 : 5767);
        } else if (reason == 3 && (owner || viewer)) {
            ShowNotifyText(*client, 1351, GetTxtFromMgr(kind == 2 ? 1359 : 1360));
        }
    }
    // Done even when no dialog exists, since the banner belongs to the character and not to the
    // window.
    ClearBanner(who);
    // The viewer flag is true only with a dialog, so the pointer needs no test of its own. The
    // deletion comes last because the dialog is used above.
    if (viewer && dialog->IsShopShown()) dialog->DeleteDialog();
}

// ---- trade results ----

// The text of a result of 7011, 7013 or 7017 (row 0, 1, 2 of the table), with the owner's name.
std::string ResultText(cltClient* client, SI32 row, SI16 result, SI32 unique, SI32 count, const char* owner) {
    // Column 0 is success, and columns 1 to 7 stand for the results 0 down to -6. The first two
    // rows differ only in the success text.
    static constexpr SI32 kTexts[3][8] = {
        {1361, 1362, 1363, 1364, 1365, 1366, 1367, 1368},
        {3771, 1362, 1363, 1364, 1365, 1366, 1367, 1368},
        {1369, 1370, 1363, 1371, 1365, 1372, 1373, 1374},
    };
    // Marks the texts that take the owner's name. It has the same shape as kTexts, so a text moved
    // there has to be moved here too.
    static constexpr bool kNamed[3][8] = {
        {false, false, true, false, true, true, false, false},
        {false, false, true, false, true, true, false, false},
        {false, false, true, false, true, true, false, false},
    };
    if (result > 1 || result < -6) return "";
    // A result of 1 gives column 0, 0 gives 1, -1 gives 2 and -6 gives 7. The range test above
    // keeps the index inside the table. For row 0 and result -1 this means text 1363, which is
    // formatted with the owner's name.
    const SI32 column = result == 1 ? 0 : 1 - result;
    const char* format = GetTxtFromMgr(kTexts[row][column]);
    char out[kTokenTextSize] = {};
    if (column == 0) {
        const std::string name = ItemName(client, unique, count);
        // The success text of a make order is a format with arguments, while those of buying and
        // selling contain tokens to replace.
        if (row == 2) {
            if (!FormatDataText(out, sizeof out, format, {name.c_str(), count})) return "";
            return out;
        }
        platform::CopyText(out, sizeof out, format);
        ReplaceAllTokens(out, "#item#", name.c_str());
        ReplaceAllTokens(out, "#num#", IntToText(count));
        return out;
    }
    if (!kNamed[row][column]) return format;
    if (!FormatDataText(out, sizeof out, format, {owner ? owner : ""})) return "";
    return out;
}

// The three result messages share one body: the character at 0, the result at 2, the item at 4 and
// the count at 8. The table instantiates the handler once per message, and kRow selects the texts
// as well as the window.
template <SI32 kRow>
void OnShopResult(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI16 result = body.Get<SI16>(2);
    const SI32 unique = body.Get<SI32>(4);
    // a make order's count is 16 bits wide; what follows it is not part of the count
    const SI32 count = kRow == 2 ? body.Get<SI16>(8) : body.Get<SI32>(8);
    if (kRow == 2) {
        CNManufactureDlg* make = MakeShopDialog(client);
        // A make result also needs its character to be present, which the other two do not ask
        // for.
        if (!make || !CharOfUnique(client, body.Get<SI16>(0))) return;
        const std::string text = ResultText(client, kRow, result, unique, count, make->GetOwnerName());
        // The make window is told only success or failure, whereas the shop dialog below gets the
        // result number itself.
        make->ShowResult(result > 0, text.c_str());
        return;
    }
    CNPersonalShopNewDlg* dialog = ShopDialog(client);
    if (!dialog) return;
    const std::string text = ResultText(client, kRow, result, unique, count, dialog->GetOwnerName());
    dialog->ShowResult(result, text.c_str());
}

// 7015: a shop search's result for the search dialog.
void OnShopSearch(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* search = client->GetDialogAs<CNPersonalShopSearchDlg>(CNPersonalShopSearchDlg::kIndex);
    if (!OwnChar(client) || !search) return;
    sShopSearchList list;
    // The list reaches the dialog only when the whole answer could be read. ReadAnswer is given
    // the real body size, as the row states just 8 bytes.
    if (shopsearch::ReadAnswer(body.Body(), body.Size(), &list)) search->SetResult(list);
}

// The 5 bytes for starting a shop are the character, the result and the one byte that selects the
// success text.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_PERSONALSHOPBANNER, "GAMEMSG_RESPONSE_PERSONALSHOPBANNER", &OnShopBanner, kShopBannerBodySize},
    {GAMEMSG_RESPONSE_PERSONALSHOPDATA, "GAMEMSG_RESPONSE_PERSONALSHOPDATA", &OnShopData, kShopDataBodySize},
    {GAMEMSG_RESPONSE_PERSONALSHOPUPDATE, "GAMEMSG_RESPONSE_PERSONALSHOPUPDATE", &OnShopUpdate, kShopUpdateBodySize},
    {GAMEMSG_RESPONSE_STARTPERSONALSHOP, "GAMEMSG_RESPONSE_STARTPERSONALSHOP", &OnShopStarted, 5},
    {GAMEMSG_RESPONSE_STOPPERSONALSHOP, "GAMEMSG_RESPONSE_STOPPERSONALSHOP", &OnShopStopped, kShopStopBodySize},
    {GAMEMSG_RESPONSE_BUYPERSONALSHOP, "GAMEMSG_RESPONSE_BUYPERSONALSHOP", &OnShopResult<0>, kShopResultBodySize},
    {GAMEMSG_RESPONSE_SELLPERSONALSHOP, "GAMEMSG_RESPONSE_SELLPERSONALSHOP", &OnShopResult<1>, kShopResultBodySize},
    {GAMEMSG_RESPONSE_SEARCHPERSONALSHOP, "GAMEMSG_RESPONSE_SEARCHPERSONALSHOP", &OnShopSearch, 8},
    {GAMEMSG_RESPONSE_MAKEPERSONALSHOP, "GAMEMSG_RESPONSE_MAKEPERSONALSHOP", &OnShopResult<2>, kShopResultBodySize},
};

}  // namespace

ClientHandlerRows PersonalShopHandlerRows() { return kRows; }

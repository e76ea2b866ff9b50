/*
 * Takes the server's answers about prize boxes, roulettes, questions, elixirs and the new market,
 * and carries them into dialogs, character records and notices. kRows ties each message type to a
 * handler, and BoxHandlerRows hands that table out. A typical handler copies the body into a local
 * struct through MsgView, gives up when that fails, and then looks up the character or dialog
 * concerned. The choice of lookup matters: GetDialogAs finds a dialog that is already open, so the
 * answer is dropped for a closed one, while OpenDialogAs creates it when missing.
 */
#include "handlers/BoxHandlers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharParam.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300ItemUseRequests.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/Msg8100BoxRequests.h"
#include "common/protocol/MsgView.h"
#include "common/records/FixedText.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/mall/events/CNYesOrNoDlg.h"
#include "dialogs/mall/events/ElixirDialogs.h"
#include "dialogs/mall/gacha/CNAmberBoxDlg.h"
#include "dialogs/mall/gacha/CNNewSelectBoxDlg.h"
#include "dialogs/mall/gacha/Roulettes.h"
#include "dialogs/mall/events/HelperDialogs.h"
#include "common/records/DialogIndexCore.h"

namespace {

constexpr SI32 kGiftItemUnique = 2781;
// The level must be above this: 100 itself does not show the delete button.
constexpr SI32 kQuestionDeleteLevel = 100;

cltCharManager* Chars(cltClient* client) { return MainManager<cltCharManager>(client); }
// Null without a character manager, so callers test the result before using it.
cltCharClient* OwnChar(cltClient* client) {
    auto* chars = Chars(client);
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}
// idOut is written before the id is checked, so it may hold an invalid id when the result is null.
// Without a manager it is not written at all. Callers therefore test the returned pointer first
// and use the id afterwards.
cltCharClient* CharOfUnique(cltClient* client, SI32 unique, SI32* idOut = nullptr) {
    auto* chars = Chars(client);
    if (!chars) return nullptr;
    const SI32 id = chars->CharIdFromUnique(unique);
    if (idOut) *idOut = id;
    return chars->IsValidCharId(id) ? chars->GetCharClient(id) : nullptr;
}
const char* ItemName(cltClient* client, SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const char* name = items ? items->GetName(unique) : nullptr;
    // An unknown item becomes an empty text, so the result can go straight into Replace.
    return name ? name : "";
}

// These boxes never write slot 0: slots 1..79 only.
void PutBoxItem(cltClient* client, SI16 slot, const cltItem& item) {
    cltCharClient* me = OwnChar(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // Any other slot is dropped silently, so in an answer with two items a slot of 0 leaves that
    // item out while the other is still stored.
    if (person && slot >= 1 && slot < MAX_ITEM_PER_PERSON) person->clCharItem.clItem[slot] = item;
}

// ---- the dialogs not built yet: the new market's pages (384, 385) ----

// The new market's sell page takes the 1,152-byte record; its buy page the page count and the offers.
void SetNewMarketSellInfo(cltClient*, const UI8*) { NotBuilt("CNNewMarketUserSellDlg::SetInfo"); }
void SetNewMarketList(cltClient*, SI16, const UI8*) { NotBuilt("CNNewMarketUserBuySubDlg::SetList"); }

// The amber box built anew with its prize table, read as the server writes it.
static_assert(kAmberBoxListBody == sizeof(sMsgRouletteBoxList) && sizeof(sAmberBoxPrize) == sizeof(sRoulettePrize) &&
              kAmberBoxCountAt == offsetof(sMsgRouletteBoxList, siCount) &&
              kAmberBoxUniqueAt == offsetof(sMsgRouletteBoxList, siBoxUnique));
void OnAmberBoxList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    sAmberBoxPrize prizes[MAX_AMBERBOX_PRIZE] = {};
    // Copied before the old dialog is destroyed, so an answer that cannot be read leaves the open
    // box as it was.
    if (!body.Copy(0, prizes, sizeof prizes)) return;
    // OpenDialogAs would otherwise find the box that is already open, and the new table would meet
    // the state of the earlier round.
    if (CDialogBase* old = client->GetDialog(DLG_AMBERBOX)) client->DestroyInterface(old);
    if (auto* box = client->OpenDialogAs<CNAmberBoxDlg>(DLG_AMBERBOX))
        box->SetPrizeTable(prizes, body.Get<SI32>(kAmberBoxCountAt),
                           static_cast<SI16>(body.Get<SI32>(kAmberBoxUniqueAt)));
}

// The amber box (created when missing) takes its three slots.
void OnAmberBoxSelect(cltClient* client, const UI8* msg) {
    sAmberBoxSlot slots[MAX_AMBERBOX_SLOT] = {};
    // The slots are copied as one block, so sAmberBoxSlot has to keep the layout of the message.
    if (!MsgView(msg).Copy(0, slots, sizeof slots)) return;
    if (auto* box = client->OpenDialogAs<CNAmberBoxDlg>(DLG_AMBERBOX)) box->SetSlots(slots);
}

void OnAmberBoxGet(cltClient* client, const UI8* msg) {
    sMsgTwoItems m{};
    if (!MsgView(msg).Read(0, &m)) return;
    // The items reach the inventory whether or not the box is still open; only then is the box
    // closed.
    PutBoxItem(client, m.siSlot1, m.clItem1);
    PutBoxItem(client, m.siSlot2, m.clItem2);
    client->CloseDialog(DLG_AMBERBOX);
}

// A roulette starts turning for its character (the player's own dialog takes the entries it holds)
// or stops.
void OnCharRoulette(cltClient* client, const UI8* msg) {
    sMsgCharRoulette m{};
    SI32 id = 0;
    if (!MsgView(msg).Read(0, &m)) return;
    cltCharClient* who = CharOfUnique(client, m.siCharUnique, &id);
    if (!who) return;
    // The turning flag belongs to the character, so other players' roulettes set and clear it too.
    // A kind that is neither stop nor start changes nothing.
    if (m.uiKind == ROULETTE_STOP) who->clState.uiRoulette = 0;
    if (m.uiKind != ROULETTE_START) return;
    who->clState.uiRoulette = 1;
    // Entries matter only to the player's own dialog; for other characters the flag is all there
    // is to keep.
    if (id != PLAYER_CHAR_ID) return;
    // With the dialog closed, a start leaves just the flag set.
    if (auto* roulette = client->GetDialogAs<CNCharRouletteDlg>(DLG_CHARROULETTE))
        roulette->SetEntries(m.uiCount, m.siEntry, static_cast<SI16>(m.uiValue));
}

// Follows the same path as OnCharRoulette with its own message layout and dialog. Both use
// clState.uiRoulette, so a stop from either one clears the flag the other may have set.
void OnNewYearRoulette(cltClient* client, const UI8* msg) {
    sMsgNewYearRoulette m{};
    SI32 id = 0;
    if (!MsgView(msg).Read(0, &m)) return;
    cltCharClient* who = CharOfUnique(client, m.siCharUnique, &id);
    if (!who) return;
    if (m.uiKind == ROULETTE_STOP) who->clState.uiRoulette = 0;
    if (m.uiKind != ROULETTE_START) return;
    who->clState.uiRoulette = 1;
    if (id != PLAYER_CHAR_ID) return;
    if (auto* roulette = client->GetDialogAs<CNNewYearEventRouletteDlg>(DLG_NEWYEAREVENTROULETTE))
        roulette->SetEntries(m.siCount, m.siEntry, m.siValue, static_cast<SI16>(m.uiSecondValue));
}

void OnYesOrNo(cltClient* client, const UI8* msg) {
    sMsgYesOrNo m{};
    if (!MsgView(msg).Read(0, &m)) return;
    // Twenty bytes of name and one for the terminator. The field gets a view of its own, so its
    // reading is bounded by the field and not by the whole message.
    char name[21];
    MsgView(reinterpret_cast<const UI8*>(m.szName), 20).Text(0, 20, name, sizeof name);
    if (auto* prompt = client->OpenDialogAs<CNYesOrNoDlg>(CNYesOrNoDlg::kIndex)) prompt->OpenResidentInvite(name, m.siVillage);
}

// The list (created when missing) appends the page; its delete button shows for the high GM levels.
void OnQuestionList(cltClient* client, const UI8* msg) {
    auto* list = client->OpenDialogAs<CNHelperQuestionListDlg>(DLG_HELPERQUESTIONLIST);
    if (!list) return;
    list->AddQuestions(MsgView(msg).Body());
    cltCharClient* me = OwnChar(client);
    // Decided again with each page; without an own character the button stays hidden.
    list->ShowGmDelete(me && me->GetGMLevel() > kQuestionDeleteLevel);
}

void OnQuestionContents(cltClient* client, const UI8* msg) {
    // Contents matter only to a list that is still open, so this does not create one.
    auto* list = client->GetDialogAs<CNHelperQuestionListDlg>(DLG_HELPERQUESTIONLIST);
    if (!list) return;
    const MsgView body(msg);
    // The text has no fixed length, so the buffer follows the body's size, with one byte more for
    // the terminator. For the same reason this type's row gives 0 as its size.
    std::string text(body.Size() + 1, '\0');
    body.Text(0, body.Size(), text.data(), text.size());
    list->SetContents(text.c_str());
}

// The answer window opens in answer mode where the list was, and the list goes.
void OnQuestion(cltClient* client, const UI8* msg) {
    sMsgQuestion m{};
    // An answer window that is already open keeps its question; the new one is dropped unread, so
    // nothing the player has typed there is replaced.
    if (client->HasDialog(DLG_HELPERQUESTIONORANSWER) || !MsgView(msg).Read(0, &m)) return;
    char name[21];
    char title[49];
    MsgView(reinterpret_cast<const UI8*>(m.szName), 20).Text(0, 20, name, sizeof name);
    MsgView(reinterpret_cast<const UI8*>(m.szTitle), 48).Text(0, 48, title, sizeof title);
    auto* answer = client->OpenDialogAs<CNHelperQuestionOrAnswerDlg>(DLG_HELPERQUESTIONORANSWER);
    if (!answer) return;
    answer->SetMode(CNHelperQuestionOrAnswerDlg::MODE_ANSWER);
    answer->SetQuestion(name, title, m.siId);
    if (CDialogBase* list = client->GetDialog(DLG_HELPERQUESTIONLIST)) {
        // Centres the window on the list: a list at x 100 and 400 wide with an answer 300 wide
        // gives 100 + 200 - 150 = 150. The top edges line up.
        answer->m_siX = static_cast<SI16>(list->m_siX + list->m_siWidth / 2 - answer->m_siWidth / 2);
        answer->m_siY = list->m_siY;
        // Closed last, because the position above is read from it.
        client->CloseDialog(DLG_HELPERQUESTIONLIST);
    }
}

void OnAnswerComplete(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // A completed answer already on screen is kept, and this one is dropped.
    if (client->HasDialog(DLG_HELPERANSWERCOMPLETE)) return;
    char name[64];
    char title[49];
    body.Text(kAnswerNameAt, kAnswerNameSize, name, sizeof name);
    body.Text(kAnswerTitleAt, 48, title, sizeof title);
    // Sized for the whole body although the contents start at kAnswerContentsAt, so they fit
    // whatever their length.
    std::string contents(body.Size() + 1, '\0');
    body.Text(kAnswerContentsAt, body.Size(), contents.data(), contents.size());
    Text512 heading;
    heading.Copy(GetTxtFromMgr(9624));
    // The name reaches the dialog only inside this heading; title and contents are passed
    // separately.
    heading.Replace("#name#", name);
    if (auto* answer = client->OpenDialogAs<CNHelperAnswerCompleteDlg>(DLG_HELPERANSWERCOMPLETE))
        answer->SetAnswer(body.Get<SI32>(0), heading.Get(), title, contents.c_str());
}

void OnItemNotice(cltClient* client, const UI8* msg) {
    sMsgItemNotice m{};
    // Copies kItemNoticeBody bytes rather than the size of the struct. Because m starts zeroed,
    // members beyond those bytes stay 0.
    MsgView(msg).Copy(0, &m, kItemNoticeBody);
    // Only the value 1 makes the item and count meaningful; any other value shows text 9116 as it
    // stands.
    if (m.uiIsItem != 1) {
        ShowNotifyText(*client, 5614, GetTxtFromMgr(9116));
        return;
    }
    Text512 text;
    text.Copy(GetTxtFromMgr(9115));
    text.Replace("#itemname#", ItemName(client, m.siItemUnique));
    text.Replace("#num#", std::to_string(m.siCount).c_str());
    ShowNotifyText(*client, 5614, text.Get());
}

void OnElixirNPC(cltClient* client, const UI8* msg) {
    sMsgElixirNPC m{};
    auto* npc = client->GetDialogAs<CNElixirNPCDlg>(CNElixirNPCDlg::kIndex);
    // The message is read only when the dialog is open.
    if (npc && MsgView(msg).Read(0, &m)) npc->SetExchangeList(m.siItemUnique, m.siValue);
}

void OnElixirSet(cltClient* client, const UI8* msg) {
    sMsgElixirSet m{};
    if (!MsgView(msg).Read(0, &m)) return;
    // A unique number of 0 or less stands for the player's own character.
    cltCharClient* who = m.siCharUnique > 0 ? CharOfUnique(client, m.siCharUnique) : OwnChar(client);
    if (!who) return;
    // The record is created at the first elixir message for this character; later ones overwrite
    // it in place.
    if (!who->pclElixir) who->pclElixir = std::make_unique<cltElixirInfo>();
    const cltDate end = DateFromMinutes(m.siEndMinutes);
    cltElixirInfo& e = *who->pclElixir;
    e.uiEndDate = end.GetWord();
    e.uiMultiple = m.uiMultiple;
    // The position in siValue decides the meaning: entry 0 is the bonus and entries 1 to 6 are the
    // attributes, in the message's order. Reordering these lines is harmless, changing an index is
    // not.
    e.siBonus = m.siValue[0];
    e.siStr = m.siValue[1];
    e.siDex = m.siValue[2];
    e.siLife = m.siValue[3];
    e.siMag = m.siValue[4];
    e.siHnd = m.siValue[5];
    e.siWis = m.siValue[6];
    // A multiple of 0 switches the state off, but the record stays allocated with the new values.
    who->clState.uiElixir = m.uiMultiple != 0 ? 1 : 0;
    // The notice depends on the use dialog being open. As the dialog is closed here, further
    // updates bring no notice until it is opened again.
    if (client->HasDialog(DLG_ELIXIRUSE)) {
        client->CloseDialog(DLG_ELIXIRUSE);
        Text512 text;
        text.Copy(GetTxtFromMgr(9758));
        text.Replace("#multiple#", std::to_string(m.uiMultiple).c_str());
        ShowNotifyText(*client, 5614, text.Get());
    }
    // The status dialog shows the player's own elixir, so updates for other characters must not
    // reach it.
    if (auto* status = client->GetDialogAs<CNElixirStatusDlg>(CNElixirStatusDlg::kIndex); status && who == OwnChar(client))
        status->Refresh(&e);
}

// A character's five values; the stamped form starts from a cleared record at the client clock.
void SetCharRecord20(cltClient* client, cltCharClient* who, const SI32* values, bool stamp) {
    // Only the stamped form touches the clock; a plain update keeps the time of the last stamp.
    if (stamp) {
        std::memset(who->siRecord20, 0, sizeof who->siRecord20);
        who->dwRecord20Clock = client->CurrentClock;
    }
    // The length comes from the destination, so values must hold at least that many bytes. Both
    // callers pass arrays of SI32 from their messages.
    std::memcpy(who->siRecord20, values, sizeof who->siRecord20);
}

void OnCharRecord20(cltClient* client, const UI8* msg) {
    SI32 values[5] = {};
    if (!MsgView(msg).Copy(0, values, sizeof values)) return;
    // The player's own values come without a stamp; the form that names a character asks for one.
    if (cltCharClient* me = OwnChar(client)) SetCharRecord20(client, me, values, false);
}

void OnCharRecord20ByUnique(cltClient* client, const UI8* msg) {
    sMsgCharRecord20 m{};
    if (!MsgView(msg).Read(0, &m)) return;
    if (cltCharClient* who = CharOfUnique(client, m.siCharUnique)) SetCharRecord20(client, who, m.siValue, true);
}

void OnValentine(cltClient* client, const UI8*) { client->OpenDialog(DLG_VALANTINE); }
// A second message type for the same dialog, with a handler of its own; the body is not looked at
// in either case.
void OnValentine2(cltClient* client, const UI8* msg) { OnValentine(client, msg); }

void OnSelectBoxList(cltClient* client, const UI8* msg) {
    sMsgNewSelectBoxList m{};
    auto* box = client->GetDialogAs<CNNewSelectBoxDlg>(DLG_NEWSELECTBOX);
    // The spin needs the box on screen, so a list that arrives after it was closed is dropped.
    if (!box || !MsgView(msg).Read(0, &m)) return;
    box->StartSpin(m.siBoxNumber, m.siItemUnique);
}

void OnSelectBoxGet(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Two entries of 88 bytes: the first has its item at 0 and its slot at 84, the second its item
    // at 88 and its slot at 88 + 84 = 172.
    PutBoxItem(client, body.Get<SI16>(84), body.Get<cltItem>(0));
    PutBoxItem(client, body.Get<SI16>(172), body.Get<cltItem>(88));
    // What was won follows as two 16-bit values side by side, the item's unique number and then
    // the count.
    const SI16 unique = body.Get<SI16>(kNewSelectBoxWonAt);
    const SI16 count = body.Get<SI16>(kNewSelectBoxWonAt + 2);
    // The inventory is already up to date here; a closed box misses only the display of the prize.
    if (auto* box = client->GetDialogAs<CNNewSelectBoxDlg>(DLG_NEWSELECTBOX)) box->SetPrize(unique, count);
}

void OnGiftItemNotice(cltClient* client, const UI8*) {
    Text512 text;
    text.Copy(GetTxtFromMgr(9768));
    // The message carries no item, so the name comes from the fixed unique number.
    text.Replace("#itemname#", ItemName(client, kGiftItemUnique));
    ShowNotifyText(*client, 9766, text.Get());
}

void OnNewMarketInfo(cltClient* client, const UI8* msg) {
    if (client->HasDialog(DLG_NEWMARKET)) SetNewMarketSellInfo(client, MsgView(msg).Body());
}

void OnNewMarketList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Only a first byte of 0 comes with a list. It is tested before the page count at 2 and the
    // offers are touched, which fits the row's size of 1.
    if (body.Get<UI8>(0) != 0 || !client->HasDialog(DLG_NEWMARKETUSERBUYSUB)) return;
    SetNewMarketList(client, body.Get<SI16>(2), body.Body() + kNewMarketOffersAt);
}

// Answers the client takes without doing anything; each type has its own, but 8204 and 8206 share one.
template <UI16 Type>
void OnIgnored(cltClient*, const UI8*) {}

// Each row holds the message type, its name as text, the handler and a body size. The size is 0
// where the handler ignores the body or takes a text of any length. For the completed answer it is
// the offset of the contents, since what follows varies. A new handler needs a row here to be
// reachable from outside, because the functions above sit in an unnamed namespace.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_ROULETTEBOXLIST, "GAMEMSG_RESPONSE_ROULETTEBOXLIST", &OnAmberBoxList, kAmberBoxListBody},
    {GAMEMSG_RESPONSE_AMBERBOX_SELECT, "GAMEMSG_RESPONSE_AMBERBOX_SELECT", &OnAmberBoxSelect, kAmberBoxSelectBody},
    {GAMEMSG_RESPONSE_AMBERBOX_GET, "GAMEMSG_RESPONSE_AMBERBOX_GET", &OnAmberBoxGet, sizeof(sMsgTwoItems)},
    {GAMEMSG_RESPONSE_CHARROULETTE, "GAMEMSG_RESPONSE_CHARROULETTE", &OnCharRoulette, sizeof(sMsgCharRoulette)},
    {GAMEMSG_RESPONSE_VILLAGEINVITE, "GAMEMSG_RESPONSE_VILLAGEINVITE", &OnYesOrNo, sizeof(sMsgYesOrNo)},
    {GAMEMSG_RESPONSE_QNA_QUESTIONLIST, "GAMEMSG_RESPONSE_QNA_QUESTIONLIST", &OnQuestionList, kQuestionListBody},
    {GAMEMSG_RESPONSE_QNA_QUESTIONCONTENTS, "GAMEMSG_RESPONSE_QNA_QUESTIONCONTENTS", &OnQuestionContents, 0},
    {GAMEMSG_RESPONSE_QNA_QUESTION, "GAMEMSG_RESPONSE_QNA_QUESTION", &OnQuestion, sizeof(sMsgQuestion)},
    {GAMEMSG_RESPONSE_QNA_ANSWERCOMPLETE, "GAMEMSG_RESPONSE_QNA_ANSWERCOMPLETE", &OnAnswerComplete, kAnswerContentsAt},
    {GAMEMSG_RESPONSE_ITEMNOTICE, "GAMEMSG_RESPONSE_ITEMNOTICE", &OnItemNotice, kItemNoticeBody},
    {GAMEMSG_RESPONSE_NEWYEARROULETTE, "GAMEMSG_RESPONSE_NEWYEARROULETTE", &OnNewYearRoulette, sizeof(sMsgNewYearRoulette)},
    {GAMEMSG_RESPONSE_ELIXIR_NPC, "GAMEMSG_RESPONSE_ELIXIR_NPC", &OnElixirNPC, sizeof(sMsgElixirNPC)},
    {GAMEMSG_RESPONSE_ELIXIR_SET, "GAMEMSG_RESPONSE_ELIXIR_SET", &OnElixirSet, sizeof(sMsgElixirSet)},
    {GAMEMSG_RESPONSE_CHARRECORD20, "GAMEMSG_RESPONSE_CHARRECORD20", &OnCharRecord20, 20},
    {GAMEMSG_RESPONSE_CHARRECORD20_BYUNIQUE, "GAMEMSG_RESPONSE_CHARRECORD20_BYUNIQUE", &OnCharRecord20ByUnique,
     sizeof(sMsgCharRecord20)},
    {GAMEMSG_RESPONSE_VALENTINE_OPEN, "GAMEMSG_RESPONSE_VALENTINE_OPEN", &OnValentine, 0},
    {GAMEMSG_RESPONSE_VALENTINE_OPEN2, "GAMEMSG_RESPONSE_VALENTINE_OPEN2", &OnValentine2, 0},
    {GAMEMSG_RESPONSE_NEWSELECTBOX_LIST, "GAMEMSG_RESPONSE_NEWSELECTBOX_LIST", &OnSelectBoxList,
     sizeof(sMsgNewSelectBoxList)},
    {GAMEMSG_RESPONSE_NEWSELECTBOX_GET, "GAMEMSG_RESPONSE_NEWSELECTBOX_GET", &OnSelectBoxGet, kNewSelectBoxGetBody},
    {GAMEMSG_RESPONSE_GIFTITEMNOTICE, "GAMEMSG_RESPONSE_GIFTITEMNOTICE", &OnGiftItemNotice, 0},
    {GAMEMSG_RESPONSE_IGNORED8192, "GAMEMSG_RESPONSE_IGNORED8192", &OnIgnored<8192>, 0},
    {GAMEMSG_RESPONSE_IGNORED8194, "GAMEMSG_RESPONSE_IGNORED8194", &OnIgnored<8194>, 0},
    {GAMEMSG_RESPONSE_IGNORED8196, "GAMEMSG_RESPONSE_IGNORED8196", &OnIgnored<8196>, 0},
    {GAMEMSG_RESPONSE_NEWMARKET_INFO, "GAMEMSG_RESPONSE_NEWMARKET_INFO", &OnNewMarketInfo, kNewMarketInfoBody},
    {GAMEMSG_RESPONSE_NEWMARKET_ITEMLIST, "GAMEMSG_RESPONSE_NEWMARKET_ITEMLIST", &OnNewMarketList, 1},
    {GAMEMSG_RESPONSE_IGNORED8202, "GAMEMSG_RESPONSE_IGNORED8202", &OnIgnored<8202>, 0},
    {GAMEMSG_RESPONSE_IGNORED8204, "GAMEMSG_RESPONSE_IGNORED8204", &OnIgnored<8204>, 0},
    {GAMEMSG_RESPONSE_IGNORED8206, "GAMEMSG_RESPONSE_IGNORED8206", &OnIgnored<8204>, 0},
    {GAMEMSG_RESPONSE_IGNORED8208, "GAMEMSG_RESPONSE_IGNORED8208", &OnIgnored<8208>, 0},
};

}  // namespace

// Counts in months of 30 days (43,200 minutes) and years of 12 such months (518,400), so it is no
// calendar conversion. Month and day start at 1, the year at 0. For 1,000,000 minutes the year is
// 1 with 481,600 left, which makes month 11 + 1 = 12; the remaining 6,400 make day 4 + 1 = 5, and
// the last 640 make 10:40. Minutes should be 0 or more, since a negative value gives negative
// parts.
cltDate DateFromMinutes(SI32 minutes) {
    cltDate date;
    date.Set(minutes / 518400, minutes % 518400 / 43200 + 1, minutes % 43200 / 1440 + 1, minutes % 1440 / 60,
             minutes % 60);
    return date;
}

ClientHandlerRows BoxHandlerRows() { return kRows; }

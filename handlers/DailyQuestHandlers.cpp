/*
 * Handles the answers of three daily quest families with one set of templates, where F (0 to 2)
 * picks the record, its size, the dialog and the texts. Select and info answers copy a whole
 * record into the player's person; situation answers then patch the time and count inside it, and
 * an end answer clears it and pays the reward. The progress line on the screen is built from the
 * stored record, so the record must be written before the line is asked for. List answers go to
 * the dialog alone and are not kept here.
 */
#include "handlers/DailyQuestHandlers.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/quest/quest/CNDailyQuestBoardDlg.h"
#include "dialogs/quest/quest/CNDailyQuestDlg.h"
#include "dialogs/quest/quest/CNNotifyGetExpAndItemDlg.h"
#include "common/characters/cltScreenMsg.h"

namespace {

// What differs between the families (index 0..2 for families 1..3).
struct sFamily {
    SI32 siDialog;
    SI32 siTakenText;      // the progress line after the select and info answers
    SI32 siSituationText;  // the progress line after a situation
    SI32 siFailTitle;      // a failure's notice with the dialog closed
};
// Indexed by the template argument F, so the order of the rows must follow the order of the
// families.
constexpr sFamily kFamily[3] = {
    {152, 1255, 1255, 1256},
    {314, 8096, 8267, 8058},
    {326, 8217, 8268, 8058},
};
// Beyond the texts, this index also decides how the head of the record is laid out and which table
// names the target.
constexpr SI32 kItemFamily = 2;           // the third family gathers items
constexpr SI32 kAllGatheredText = 8453;  // its line once every item is gathered

// ---- the families' dialogs ----
// The second and third families' boards.
CNDailyQuestBoardDlg* Board(cltClient* client, SI32 f, bool create) {
    // The first family must not come here: any f other than 1 is taken as the third. The callers
    // branch off f == 0 beforehand.
    if (f == 1)
        return create ? client->OpenDialogAs<CNDailyQuest2Dlg>(DLG_DAILYQUEST2)
                      : client->GetDialogAs<CNDailyQuest2Dlg>(DLG_DAILYQUEST2);
    return create ? client->OpenDialogAs<CNDailyQuest3Dlg>(DLG_DAILYQUEST3)
                  : client->GetDialogAs<CNDailyQuest3Dlg>(DLG_DAILYQUEST3);
}
// The family's dialog, created when missing, takes the offered list.
void DialogSetList(cltClient* client, SI32 f, const MsgView& body) {
    if (f == 0) {
        if (auto* d = client->OpenDialogAs<CNDailyQuestDlg>(DLG_DAILYQUEST)) d->SetQuestList(body.Body(), body.Size());
    } else if (auto* d = Board(client, f, true)) {
        d->SetOfferList(body.Body(), body.Size());
    }
}
// The current quest shown, with a fresh list asked for when the quest was just taken; the second and
// third families' boards are created for it.
void DialogShowCurrentQuest(cltClient* client, SI32 f, bool taken) {
    if (f == 0) {
        // The first family's dialog is only looked up, not created. With it missing, no fresh list
        // is asked for either, even when the quest was just taken.
        if (auto* d = client->GetDialogAs<CNDailyQuestDlg>(DLG_DAILYQUEST)) {
            d->ShowCurrentQuest();
            if (taken) d->RequestList();
        }
    } else if (auto* d = Board(client, f, true)) {
        d->ShowMyQuest();
        if (taken) d->RequestOffers();
    }
}
// A result in the open dialog, which draws its own text.
void DialogShowResult(cltClient* client, SI32 f, bool success) {
    if (f == 0) {
        if (auto* d = client->GetDialogAs<CNDailyQuestDlg>(DLG_DAILYQUEST)) d->ShowResult(success);
    } else if (auto* d = Board(client, f, false)) {
        d->ShowQuestResult(success);
    }
}
// The reward notice (created when missing): the item with the count shown, the experience gained,
// the bonus and, for the first family, the money.
void ShowReward(cltClient* client, SI32 f, const cltItem& item, SI32 exp, SI32 bonus, SI64 money) {
    auto* notice = client->OpenDialogAs<CNNotifyGetExpAndItemDlg>(DLG_NOTIFYGETEXPANDITEM);
    if (!notice) return;
    if (f == 0) notice->ShowDailyQuestReward(item, exp, bonus, money);
    else if (f == 1) notice->ShowDailyQuest2Reward(item, exp, bonus);
    else notice->ShowDailyQuest3Reward(item, exp, bonus);
}

cltPersonInfo* OwnPerson(cltClient* client) {
    auto* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

// The families have different record types, so the shared code works on plain bytes at given
// offsets. The pointer leads into the person itself: writing through it changes the stored quest.
UI8* Record(cltPersonInfo& person, SI32 f) {
    if (f == 0) return reinterpret_cast<UI8*>(&person.clDailyQuest);
    if (f == 1) return reinterpret_cast<UI8*>(&person.clDailyQuest2);
    return reinterpret_cast<UI8*>(&person.clDailyQuest3);
}

// Copying the bytes lets a field stand at any offset, aligned or not. T sets how many bytes are
// read, so it must match the width the record uses there.
template <class T>
T Field(const UI8* record, UI32 at) {
    T value;
    std::memcpy(&value, record + at, sizeof value);
    return value;
}
// Callers name T outright, which fixes the width written whatever type the value had:
// SetField<SI16> changes two bytes and leaves the next field alone.
template <class T>
void SetField(UI8* record, UI32 at, T value) {
    std::memcpy(record + at, &value, sizeof value);
}

// The monster kind or item unique, and the count asked for.
SI32 Key(const UI8* record, SI32 f) { return f == kItemFamily ? Field<SI32>(record, 0) : Field<SI16>(record, 0); }
// The item family stores two 32-bit numbers, at 0 and 4; the other two families store 16-bit ones,
// at 0 and 2. Reading with the wrong family would mix key and count into one number.
SI32 Needed(const UI8* record, SI32 f) { return f == kItemFamily ? Field<SI32>(record, 4) : Field<SI16>(record, 2); }

const char* TargetName(cltClient* client, SI32 f, SI32 key) {
    if (f == kItemFamily) {
        const cltItemManager* items = MainManager<cltItemManager>(client);
        return items ? items->GetName(key) : nullptr;
    }
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
    return kinds ? kinds->GetName(key) : nullptr;
}

void ShowProgress(cltClient* client, const UI8* record, SI32 f, SI32 textNumber) {
    const SI32 key = Key(record, f);
    // A key below 1 means there is no target to name. This also covers a record cleared by OnEnd,
    // whose key is 0, so no line appears for it.
    const char* name = key >= 1 ? TargetName(client, f, key) : nullptr;
    if (!name || !name[0]) return;
    const SI32 count = Field<SI16>(record, kDailyQuestCountAt);
    const SI32 needed = Needed(record, f);
    char line[256];
    bool made = false;
    // Once the flag is 1, the item family's line leaves out the time and the text number passed in
    // is not used. For the other families the flag is not looked at.
    if (f == kItemFamily && Field<UI8>(record, kDailyQuestFlagAt) == 1) {
        made = FormatDataText(line, sizeof line, GetTxtFromMgr(kAllGatheredText), {name, count, needed});
    } else {
        char time[128];
        // The time is formatted first because the line contains it. If either step fails, the line
        // is not used and the screen keeps what it had.
        made = CNDailyQuestDlg::FormatTime(time, sizeof time, Field<SI32>(record, kDailyQuestSecondsAt)) &&
               FormatDataText(line, sizeof line, GetTxtFromMgr(textNumber), {name, count, needed, time});
    }
    if (!made) return;
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetTextA(line);
}

template <SI32 F>
void OnList(cltClient* client, const UI8* msg) {
    cltPersonInfo* person = OwnPerson(client);
    // On map index 0 the offer is dropped, so the dialog is not created there.
    if (!person || person->clBI.GetMapIndex() == 0) return;
    DialogSetList(client, F, MsgView(msg));
}

template <SI32 F>
void OnSelect(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    // The 8 bytes of money follow directly after the record, which is why the table gives 48 + 8
    // and 56 + 8 for these answers. It is the new balance, not a difference.
    person->clIP.siMoney = body.Get<SI64>(kDailyQuestRecordSize[F]);
    UI8* record = Record(*person, F);
    body.Copy(0, record, kDailyQuestRecordSize[F]);
    DialogShowCurrentQuest(client, F, true);
    ShowProgress(client, record, F, kFamily[F].siTakenText);
}

// The same record as in a select answer but without money behind it. Passing false keeps the
// dialog from asking for a new list, since no quest was taken.
template <SI32 F>
void OnInfo(cltClient* client, const UI8* msg) {
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    UI8* record = Record(*person, F);
    MsgView(msg).Copy(0, record, kDailyQuestRecordSize[F]);
    DialogShowCurrentQuest(client, F, false);
    ShowProgress(client, record, F, kFamily[F].siTakenText);
}

template <SI32 F>
void OnSituation(cltClient* client, const UI8* msg) {
    sMsgDailyQuestSituation m{};
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    // The first family sends seconds and count, 4 + 2 = 6 bytes; the others add a flag byte,
    // making 7. Target and needed count are not sent again and stay as the stored record has them.
    MsgView(msg).Copy(0, &m, F == 0 ? 6 : 7);
    UI8* record = Record(*person, F);
    SetField<SI32>(record, kDailyQuestSecondsAt, m.siSeconds);
    SetField<SI16>(record, kDailyQuestCountAt, m.siCount);
    if (F != 0) SetField<UI8>(record, kDailyQuestFlagAt, m.uiFlag);
    ShowProgress(client, record, F, kFamily[F].siSituationText);
}

// The reward money or, without money, the item into its slot (a slot outside the person's 80 takes
// nothing); the experience as given, never below 0.
template <SI32 F>
void OnEnd(cltClient* client, const UI8* msg) {
    sMsgDailyQuestEnd m{};
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    MsgView(msg).Copy(0, &m, F == 1 ? kDailyQuest2EndBody : kDailyQuestEndBody);
    // The record is cleared on failure as well, since the quest is over either way. It happens
    // before the dialog is told, and the reward below needs only the message.
    std::memset(Record(*person, F), 0, kDailyQuestRecordSize[F]);
    const bool success = m.uiSuccess == 1;
    if (success) {
        // This money is added to the balance, unlike the one in a select answer. With 500 here the
        // balance grows by 500 and the item slot is left untouched.
        if (m.siMoney != 0) person->clIP.siMoney += m.siMoney;
        else if (m.siSlot >= 0 && m.siSlot < MAX_ITEM_PER_PERSON) person->clCharItem.clItem[m.siSlot] = m.clItem;
        // This is the new total and replaces the old one; a total of -5 is stored as 0. The amount
        // gained comes separately and is used just for the notice.
        person->clIP.clCommon.siExp = std::max<SI64>(0, m.siExp);
        cltItem shown = m.clItem;
        // Only the copy for the notice gets this count; the item put in the slot keeps the number
        // it was sent with.
        shown.siItemNum = m.siCount;
        ShowReward(client, F, shown, m.siExpGained, F == 1 ? m.siSecond2 : m.siSecond, m.siMoney);
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_DAILYQUEST_SUCCESS"), 0, 0);
    }
    // A shown dialog presents success and failure itself. With it closed, only a failure needs a
    // notice, because a success has already opened the reward notice above.
    if (client->IsDialogShown(kFamily[F].siDialog)) {
        DialogShowResult(client, F, success);
    } else if (!success) {
        ShowNotifyText(*client, kFamily[F].siFailTitle, GetTxtFromMgr(1257));
    }
}

// The template argument must fit the message's family, as it alone decides which record is
// overwritten and how many bytes are copied. The sizes repeat what the handlers read: the first
// and third families share one end body, the second has its own, just as OnEnd chooses.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_DAILYQUEST_LIST, "GAMEMSG_RESPONSE_DAILYQUEST_LIST", &OnList<0>, kDailyQuestListSize[0]},
    {GAMEMSG_RESPONSE_DAILYQUEST_SELECT, "GAMEMSG_RESPONSE_DAILYQUEST_SELECT", &OnSelect<0>, 48 + 8},
    {GAMEMSG_RESPONSE_DAILYQUEST_INFO, "GAMEMSG_RESPONSE_DAILYQUEST_INFO", &OnInfo<0>, 48},
    {GAMEMSG_RESPONSE_DAILYQUEST_SITUATION, "GAMEMSG_RESPONSE_DAILYQUEST_SITUATION", &OnSituation<0>, 6},
    {GAMEMSG_RESPONSE_DAILYQUEST_END, "GAMEMSG_RESPONSE_DAILYQUEST_END", &OnEnd<0>, kDailyQuestEndBody},
    {GAMEMSG_RESPONSE_DAILYQUEST2_LIST, "GAMEMSG_RESPONSE_DAILYQUEST2_LIST", &OnList<1>, kDailyQuestListSize[1]},
    {GAMEMSG_RESPONSE_DAILYQUEST2_SELECT, "GAMEMSG_RESPONSE_DAILYQUEST2_SELECT", &OnSelect<1>, 56 + 8},
    {GAMEMSG_RESPONSE_DAILYQUEST2_INFO, "GAMEMSG_RESPONSE_DAILYQUEST2_INFO", &OnInfo<1>, 56},
    {GAMEMSG_RESPONSE_DAILYQUEST2_SITUATION, "GAMEMSG_RESPONSE_DAILYQUEST2_SITUATION", &OnSituation<1>, 7},
    {GAMEMSG_RESPONSE_DAILYQUEST2_END, "GAMEMSG_RESPONSE_DAILYQUEST2_END", &OnEnd<1>, kDailyQuest2EndBody},
    {GAMEMSG_RESPONSE_DAILYQUEST3_LIST, "GAMEMSG_RESPONSE_DAILYQUEST3_LIST", &OnList<2>, kDailyQuestListSize[2]},
    {GAMEMSG_RESPONSE_DAILYQUEST3_SELECT, "GAMEMSG_RESPONSE_DAILYQUEST3_SELECT", &OnSelect<2>, 56 + 8},
    {GAMEMSG_RESPONSE_DAILYQUEST3_INFO, "GAMEMSG_RESPONSE_DAILYQUEST3_INFO", &OnInfo<2>, 56},
    {GAMEMSG_RESPONSE_DAILYQUEST3_SITUATION, "GAMEMSG_RESPONSE_DAILYQUEST3_SITUATION", &OnSituation<2>, 7},
    {GAMEMSG_RESPONSE_DAILYQUEST3_END, "GAMEMSG_RESPONSE_DAILYQUEST3_END", &OnEnd<2>, kDailyQuestEndBody},
};

}  // namespace

ClientHandlerRows DailyQuestHandlerRows() { return kRows; }

/*
 * Serves the client's requests around events and community features: site keys, gate warps, war
 * applications and results, event standings, listed rewards, the question desk and a village event
 * that is reserved in advance. The handlers find the sender through GetRequestSender, GateSender
 * or DeskSender, then read or change state held by the managers and by the server's question desk.
 * Money and rewards are not booked on the character here; they go to the database as requests.
 * kRows ties each message type to its handler and body size.
 */
#include "server/requests/EventRequests.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NMD5.h"
#include "NLib/NUrlEncode.h"
#include "NLib/ServiceArea.h"
#include "common/protocol/SentBodies.h"
#include "platform/Random.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0000PersonAnswers.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg6000Events.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/protocol/Msg8100EventRequests.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/systems/cltBlackWarManager.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltServerEventManager.h"
#include "common/systems/cltVillageEvents.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/protocol/Msg6000Community.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/WarpRequests.h"

namespace {

constexpr SI32 kEventWarpReason = 1024;

cltCharManager* Chars(cltServer* server) { return MainManager<cltCharManager>(server); }

// ---- the community site's keys ----

// The key of a text: the MD5 digest of its form encoding.
std::string KeyOf(const char* text) {
    // The digest is taken over the encoded text, not the raw one, so a text holding characters
    // that the encoding changes would get another key if this step were left out.
    const std::string encoded = UrlEncode(text);
    char key[MD5_STRING_SIZE];
    return MakeMD5String(encoded.data(), key, encoded.size());
}

void SendKeyText(cltCharServer& to, UI16 type, const std::string& text) {
    // The whole fixed-size array is sent, so it is zeroed first. A longer text is cut to one byte
    // less than the array, which keeps a closing zero.
    char body[kCommunityKeyText] = {};
    std::memcpy(body, text.data(), std::min<size_t>(text.size(), sizeof body - 1));
    cltMsg out(type, sizeof body, body);
    to.SendNetMsg(out);
}

void Wipe(char* bytes, size_t size) {
    // Written through a volatile pointer so that the compiler keeps the writes, although the
    // buffer is not read again.
    volatile char* p = bytes;
    while (size--) *p++ = 0;
}

// Sends the keys of an account and a password for the Japanese service area; elsewhere the request
// gets no answer.
void DoMsg_GAMEMSG_REQUEST_COMMUNITYLOGINKEY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !server->IsWhereServiceArea(ConstServiceArea_Japan)) return;
    // Each buffer is one byte larger than its field, which leaves room for a closing zero when the
    // field is full.
    char account[sizeof(sCommunityLoginKeyRequest::szAccountID) + 1] = {};
    char password[sizeof(sCommunityLoginKeyRequest::szPassword) + 1] = {};
    CopyBodyText(msg, offsetof(sCommunityLoginKeyRequest, szAccountID), sizeof account - 1, account, sizeof account);
    CopyBodyText(msg, offsetof(sCommunityLoginKeyRequest, szPassword), sizeof password - 1, password, sizeof password);
    std::string text = KeyOf(account) + "&" + KeyOf(password);
    // The key text is complete by now, so the local copy of the password is cleared before the
    // answer goes out.
    Wipe(password, sizeof password);
    SendKeyText(*c, GAMEMSG_RESPONSE_COMMUNITYPAGE, text);
}

// Sends the key of another character's account, found by unique when that is positive and by name
// otherwise. Only the search by name goes on to the database; a unique that matches nobody online
// ends without an answer.
void DoMsg_GAMEMSG_REQUEST_HOMEPAGEKEY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !server->IsWhereServiceArea(ConstServiceArea_Japan)) return;
    cltCharManager* cm = Chars(server);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize + offsetof(sCommunityPageRequest, siCharUnique));
    const cltCharCommon* person = nullptr;
    if (unique > 0) {
        person = cm->GetValidChar(cm->CharIdFromUnique(unique));
    } else {
        char name[MAX_PLAYER_NAME] = {};
        CopyBodyText(msg, offsetof(sCommunityPageRequest, szText), sizeof name, name, sizeof name);
        person = cm->GetValidChar(cm->CharIdFromName(name));
        if (!person) {
            // not online: the database knows the account
            if (c->GetPersonID() <= 0) return;
            // The head and the person id name the asking character, while the wanted one is given
            // by name alone. No key is sent from here in this case.
            sDBRequest_HomePageKeyByName r;
            r.clHead.usCharID = static_cast<UI16>(c->GetCharUnique());
            r.siPersonID = c->GetPersonID();
            std::memcpy(r.szName, name, sizeof r.szName);
            SendDBRequest(server, 2, &r);
            return;
        }
    }
    const cltPersonInfo* info = person ? person->GetPersonInfo() : nullptr;
    // A person whose uiValue349 is 0 gets no key sent, just like a person not found.
    if (!info || info->clBI.uiValue349 == 0) return;
    // One byte longer than the copied length, so an account id that fills its field still ends in
    // a zero.
    char account[MAX_ACCOUNT_ID + 1] = {};
    std::memcpy(account, info->clBI.szAccountID, MAX_ACCOUNT_ID);
    SendKeyText(*c, GAMEMSG_RESPONSE_COMMUNITYPAGE2, KeyOf(account));
}

// ---- the event warps ----

// A warp to a few tiles right of and below (x, y): the x draw first.
void EventWarp(cltCharServer& c, SI32 map, SI32 x, SI32 y) {
    // Each draw adds 0 to 4, so a warp to (12, 180) lands at x 12 to 16 and y 180 to 184.
    x += platform::GameRand() % 5;
    y += platform::GameRand() % 5;
    sWarpInfo warp;
    warp.Set(1, map, 0, 0, x, y, -1, -1);
    c.SetWarp(warp, kEventWarpReason);
    c.WarpToMap(false);
}

constexpr SI32 kPirateShipMaps[] = {330, 331, 332, 333, 334};

// Sends the sender to the first pirate ship map that offers a copy, going through the base maps in
// the order of the table.
void DoMsg_GAMEMSG_REQUEST_WARP_PIRATESHIP(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GateSender(server, senderId, "KIND_PIRATESHIP_GATE");
    cltMapManager* maps = MainManager<cltMapManager>(server);
    if (!c || !maps) return;
    for (SI32 base : kPirateShipMaps) {
        const SI32 map = maps->FindInstanceMap(base, senderId);
        if (map == -1) continue;  // every copy full: the next ship
        // The copy has to be claimed before the warp. Only -1 moves on to the next base map; a map
        // that cannot be claimed ends the request without a warp.
        if (map > 0 && maps->ClaimInstance(map, senderId))
            EventWarp(*c, map, 12, 180);
        return;
    }
}

// One level band: characters up to and including siTopLevel go to siMap.
struct sLevelMap {
    SI32 siTopLevel, siMap;
};
// Has to stay in rising order, since the first row whose top is not below the level wins: level 30
// goes to 385, 31 to 386 and 61 to 387. The last row's top is the largest SI32, so every level
// finds a map.
constexpr sLevelMap kLevelMaps[] = {{30, 385}, {60, 386}, {0x7FFFFFFF, 387}};

void DoMsg_GAMEMSG_REQUEST_WARP_LEVELMAP(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GateSender(server, senderId, "KIND_SANTAGATE");
    if (!c) return;
    for (const sLevelMap& m : kLevelMaps) {
        if (c->GetLevel() > m.siTopLevel) continue;
        EventWarp(*c, m.siMap, 56, 89);
        return;
    }
}

// ---- the black-army war ----

constexpr SI32 kApplyLevel = 20;
// Kept positive: it is compared with the sender's money and counted as it is, and negated only in
// the money request.
constexpr SI64 kApplyFee = 5000;
constexpr SI16 kApplyMoneyReason = 20;
constexpr SI32 kApplyMoneyKind = 8;
constexpr SI32 kApplyQuestCondition = 104;
// The result codes of an application: 1 is success and the negative ones each give one reason for
// refusal.
enum : SI32 { kApplied = 1, kApplyClosed = -2, kApplyFull = -3, kAppliedAlready = -4, kApplyPoor = -5, kApplyLow = -6 };

// Tries to enter the sender as an applicant and answers in every case once the sender is known.
// The answer holds the result code and the applicant's index, which stays -1 unless the entry
// succeeded.
void DoMsg_GAMEMSG_REQUEST_BLACKARMY_APPLY(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !c->GetPersonInfo()) return;
    cltBlackWarManager* war = MainManager<cltBlackWarManager>(server);
    SI32 answer[2] = {kApplyClosed, -1};
    // The first test that fails gives the code: a sender of level 10 without money is told about
    // the level, not about the money.
    if (!war || !war->uiApplyOpen) {
        answer[0] = kApplyClosed;
    } else if (c->GetLevel() < kApplyLevel) {
        answer[0] = kApplyLow;
    } else if (c->GetPersonInfo()->clIP.siMoney < kApplyFee) {
        answer[0] = kApplyPoor;
    } else {
        // Comes after the other tests because it changes the list; a sender refused for level or
        // money must not be entered.
        const SI32 index = war->AddApplicant(c->GetPersonInfo()->clBI.clPerson);
        // The manager tells its refusals by the index: -1 becomes the full code and -2 the
        // already-applied one.
        answer[0] = index == -1 ? kApplyFull : index == -2 ? kAppliedAlready : kApplied;
        if (index >= 0) {
            const sDBRequest_ChangeMoney take(c->GetPersonID(), static_cast<SI16>(senderId), kApplyMoneyReason, -kApplyFee);
            // The fee enters the server's money count only when the request to the database could
            // be sent.
            if (SendDBRequest(server, 0, &take)) server->AddMoneyCount(kApplyMoneyKind, kApplyFee);
            c->IncQuestPara(kApplyQuestCondition);
            answer[1] = index;
        }
    }
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_PLAYMATCH_RESULT>(answer);
    c->SendNetMsg(out);
}

// Answers with the fighters of the result stored under the client's key. An unknown key is still
// answered, with the key repeated and zeroed values and names.
void DoMsg_GAMEMSG_REQUEST_BLACKARMY_MVPLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltBlackWarManager* war = MainManager<cltBlackWarManager>(server);
    if (!c || !war) return;
    const SI32 key = MsgValue<SI32>(msg, kPacketHeaderSize);
    // This is the layout sent to the client, so the order and size of the fields matter.
    struct {
        SI32 siZero;
        SI32 siKey;
        SI32 siValue[cltBlackWarManager::kResultFighters];
        char szName[cltBlackWarManager::kResultFighters][MAX_PLAYER_NAME];
    } a{0, key, {}, {}};
    // Ties the position of the names and the whole size to the protocol's constant; padding or a
    // changed fighter count stops the build.
    static_assert(sizeof a == kBlackArmyMVPSecond + cltBlackWarManager::kResultFighters * MAX_PLAYER_NAME);
    for (const cltBlackWarManager::sArmyResult& r : war->clResult) {
        if (r.siKey != key) continue;
        for (SI32 i = 0; i < cltBlackWarManager::kResultFighters; ++i) {
            a.siValue[i] = r.clFighter[i].siValue;
            // at most 19 characters and the zero
            std::memcpy(a.szName[i], r.clFighter[i].szName, sizeof a.szName[i] - 1);
        }
        // The first result with the key is used.
        break;
    }
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_BLACKARMY_MVP>(a);
    c->SendNetMsg(out);
}

// ---- the server event and the system rewards ----

void DoMsg_GAMEMSG_REQUEST_SERVEREVENT_RANKINFO(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltServerEventManager* events = MainManager<cltServerEventManager>(server);
    if (!c || !events) return;
    // Eight bytes longer than the rank information; the rest goes out as zeros.
    UI8 body[sizeof(cltServerEventRankInfo) + 8] = {};
    std::memcpy(body, &events->GetRankInfo(), sizeof(cltServerEventRankInfo));
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_SERVEREVENT_RANKINFO>(body);
    c->SendNetMsg(out);
}

// Sends the current server event quest with its state and the count reached. Without a quest there
// is no answer.
void DoMsg_GAMEMSG_REQUEST_SERVEREVENT_QUESTINFO(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    cltServerEventManager* events = MainManager<cltServerEventManager>(server);
    const cltServerEventQuest* quest = c && events ? events->GetQuest() : nullptr;
    if (!quest) return;
    struct {
        sServerEventQuestRecord clCondition;
        SI16 siState;
        UI8 uiPad30[2];
        SI32 siReached;
        UI8 uiProgress[16];  // the quest keeps no progress record of its own
    } a{};
    // The record takes 28 bytes, and 28 + 2 + 2 + 4 + 16 gives 52; the explicit padding puts
    // siReached at 32.
    static_assert(sizeof a == 52);
    const sServerEventQuestRecord& record = quest->GetRecord();
    // The condition is copied only for a kind in the known range. For another kind it stays zero,
    // while the state and the count are still sent.
    if (record.siKind >= cltServerEventQuest::kFirstKind && record.siKind <= cltServerEventQuest::kLastKind)
        a.clCondition = record;
    a.siState = quest->GetState();
    a.siReached = quest->GetReached();
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_SERVEREVENT_QUESTINFO>(a);
    c->SendNetMsg(out);
}

// Only asks the database for the list, passing the server's current time along; nothing is sent to
// the client from here.
void DoMsg_GAMEMSG_REQUEST_SYSTEMREWARDLIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return;
    sDBRequest_GiftList r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_GIFTLIST, sizeof r);
    r.siPersonID = c->GetPersonID();
    r.siCharUnique = static_cast<SI16>(c->GetCharUnique());
    r.clTime = server->sTime;
    SendDBRequest(server, 0, &r);
}

// Takes one reward out of the list kept on the character. The client supplies no more than the
// index; the item comes from the stored entry, so an index that was not listed gives nothing.
void DoMsg_GAMEMSG_REQUEST_SYSTEMREWARD_RECEIVE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    const SI32 index = MsgValue<SI32>(msg, kPacketHeaderSize + offsetof(sGiveItemInfo, siIndex));
    if (!c || !c->GetPersonInfo() || !items || index <= 0) return;
    // the reward as the database listed it
    const cltCharServer::sListedReward* listed = nullptr;
    // The loop runs to the end, so of several entries with the same index the last one counts.
    for (const cltCharServer::sListedReward& r : c->clListedReward)
        if (r.siIndex == index) listed = &r;
    if (!listed) return;
    // Waiting item changes and updates are sent off before the slot is picked, so the take request
    // follows them and does not run ahead of them.
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    const SI32 slot = c->FindItemPlace(listed->clItem, 5);
    // Without a place the request is not sent.
    if (slot < 0) return;
    sDBRequest_TakeGift r;
    r.siPersonID = c->GetPersonID();
    r.siCharID = static_cast<SI16>(senderId);
    r.siIndex = index;
    r.siSlot = static_cast<SI16>(slot);
    // The two flags come from different questions: the first asks the item manager about the
    // unique, the second asks the listed item itself.
    r.uiCountItem = items->IsObjectItem(listed->clItem.siUnique) ? 0 : 1;
    r.uiObject = listed->clItem.IsObject(items) ? 1 : 0;
    SendDBRequest(server, 0, &r);
}

// ---- the question desk ----

cltCharServer* DeskSender(cltServer* server, SI32 senderId) {
    // Returns a character only when its person information is present, so the desk handlers can
    // read that without another test.
    cltCharServer* c = Chars(server)->GetCharServer(senderId);
    return c && c->GetPersonInfo() ? c : nullptr;
}
// Reads the first four bytes of the body, so the person id has to stay the first field of each
// body used with it, the answer's included.
SI32 BodyPersonId(const UI8* msg) { return MsgValue<SI32>(msg, kPacketHeaderSize); }

void DoMsg_GAMEMSG_REQUEST_QUESTION_LIST(cltServer* server, const UI8*, SI32 senderId) {
    if (GetRequestSender(server, senderId)) server->clQuestionDesk.SendList(senderId);
}
void DoMsg_GAMEMSG_REQUEST_QUESTION_CONTENT(cltServer* server, const UI8* msg, SI32 senderId) {
    if (cltCharServer* c = DeskSender(server, senderId)) server->clQuestionDesk.SendContent(BodyPersonId(msg), *c);
}
void DoMsg_GAMEMSG_REQUEST_QUESTION_CANASK(cltServer* server, const UI8*, SI32 senderId) {
    if (cltCharServer* c = DeskSender(server, senderId)) server->clQuestionDesk.CanAsk(*c);
}
// Files a question at the desk. The asker's person id and character id are taken from the server's
// side; the body supplies the title and the text only.
void DoMsg_GAMEMSG_REQUEST_QUESTION_ADD(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = DeskSender(server, senderId);
    if (!c) return;
    cltQuestionDesk::sQuestion q;
    q.siPersonId = c->GetPersonID();
    q.siCharId = senderId;
    CopyBodyText(msg, offsetof(sMsgQnaQuestion, szTitle), kQnaTitleSize, q.szTitle, sizeof q.szTitle);
    CopyBodyText(msg, offsetof(sMsgQnaQuestion, szText), kQnaTextSize, q.szText, sizeof q.szText);
    server->clQuestionDesk.AddQuestion(q, senderId);
}
void DoMsg_GAMEMSG_REQUEST_QUESTION_TAKE(cltServer* server, const UI8* msg, SI32 senderId) {
    if (cltCharServer* c = DeskSender(server, senderId)) server->clQuestionDesk.TakeQuestion(*c, BodyPersonId(msg));
}
// The id at the head of the body names the person the answer is for; the title and the text are
// copied into zeroed buffers of the protocol's sizes.
void DoMsg_GAMEMSG_REQUEST_QUESTION_ANSWER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = DeskSender(server, senderId);
    if (!c) return;
    char title[kQnaTitleSize] = {};
    char text[kQnaTextSize] = {};
    CopyBodyText(msg, offsetof(sMsgQnaAnswer, szTitle), kQnaTitleSize, title, sizeof title);
    CopyBodyText(msg, offsetof(sMsgQnaAnswer, szText), kQnaTextSize, text, sizeof text);
    server->clQuestionDesk.SendAnswer(*c, BodyPersonId(msg), title, text);
}
void DoMsg_GAMEMSG_REQUEST_QUESTION_RATE(cltServer* server, const UI8* msg, SI32 senderId) {
    if (!DeskSender(server, senderId)) return;
    const UI8 verdict = MsgValue<UI8>(msg, kPacketHeaderSize);
    const SI32 answerer = MsgValue<SI32>(msg, kPacketHeaderSize + offsetof(sMsgQnaRating, siAnswererId));
    // Only a verdict of 1 is passed on as true; 0, 2 or another value counts as false.
    server->clQuestionDesk.RateAnswer(verdict == 1, answerer, senderId);
}
// An id of 0 or less passes as a request for one's own question. The id serves as a test only: the
// desk is given the sender, not the number from the body.
void DoMsg_GAMEMSG_REQUEST_QUESTION_DELETE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = DeskSender(server, senderId);
    const SI32 personId = BodyPersonId(msg);
    // one takes back one's own question only
    if (!c || (personId > 0 && personId != c->GetPersonID())) return;
    server->clQuestionDesk.DeleteQuestion(*c, true);
}
void DoMsg_GAMEMSG_REQUEST_QUESTION_RELEASE(cltServer* server, const UI8*, SI32 senderId) {
    if (cltCharServer* c = DeskSender(server, senderId)) server->clQuestionDesk.ReleaseQuestion(*c);
}

// ---- the MofuMofu event ----

constexpr SI32 kMofuMofuEventNumber = 2;
// The lowest price of a reservation, also used when the item statistics give no average.
constexpr SI32 kLeastEventCost = 2000000;
constexpr SI32 kChiefRank = 1;
constexpr SI32 kMofuMofuWarpReason = 3000;
constexpr SI32 kMofuMofuExitReason = 3100;
constexpr SI64 kExitFee = 1000;
constexpr SI16 kExitMoneyReason = 26;
constexpr SI32 kExitMoneyKind = 7;

cltMofuMofuEvent* MofuMofu(cltServer* server) { return MainManager<cltMofuMofuEvent>(server); }

// The event's cost by the items' average price, at least the least cost.
SI64 EventCost(cltServer* server, SI64 baseCost) {
    const cltItemManager* items = MainManager<cltItemManager>(server);
    const SI64 average = items ? items->clStatistic.siReferencePrice : 0;
    // The average weighs in at one ten-millionth: an average of 100,000 on a base of 50,000,000
    // gives about 500,000, which is raised to 2,000,000, while an average of 1,000,000 gives about
    // 5,000,000. The fraction is cut off.
    const SI32 cost = static_cast<SI32>(static_cast<double>(average) * 0.0000001 * static_cast<double>(baseCost));
    return cost <= kLeastEventCost ? kLeastEventCost : cost;
}

// Null entries are skipped, and the first offer with the number is returned; null means that the
// city halls offer no such event.
const sEventStructureOffer* FindVillageEvent(const cltCityHallManager& halls, SI32 number) {
    for (SI32 i = 0; i < halls.GetEventStructureOfferCount(); ++i)
        if (const sEventStructureOffer* e = halls.GetEventStructureOffer(i); e && e->siNumber == number) return e;
    return nullptr;
}

// Reserves a time for the event on behalf of a village chief. The tests run from the place and the
// rank through the city hall's money to the time itself, and a failed one ends the request without
// an answer. The reservation is entered in the event manager first and then sent to the database.
void DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_RESERVE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    cltMofuMofuEvent* event = MofuMofu(server);
    if (!c || !c->GetPersonInfo() || !maps || !event) return;
    const cltMapCommon* here = maps->GetMap(c->GetMapIndex());
    const SI32 village = here ? here->GetMapTypeUnique() : 0;
    // Where the tutorial village is switched on, village 1 cannot hold the event.
    if (village <= 0 || (server->IsCountrySwitch(Switch_TutorialVillage) && village == 1)) return;
    const cltRankManager* ranks = MainManager<cltRankManager>(server);
    const sRankInfo* chief = ranks ? ranks->GetRank(kChiefRank, village) : nullptr;
    // The chief's id has to be positive before the two are compared; otherwise a vacant rank with
    // id 0 would match a sender whose own id is 0.
    if (!chief || chief->clPerson.siPersonID <= 0 || chief->clPerson.siPersonID != c->GetPersonID()) return;
    cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
    const sEventStructureOffer* offer = halls ? FindVillageEvent(*halls, kMofuMofuEventNumber) : nullptr;
    // the city hall's record as its manager keeps it (the database's answer pays from the same)
    const cltStrInfo* hall = offer ? halls->GetStrUnit(village) : nullptr;
    if (!hall) return;
    const SI64 cost = EventCost(server, offer->siPrice);
    // The money is only compared here; the cost travels with the request to the database.
    if (hall->clMoney.itMoney < cost) return;
    const sMsgMofuMofuApply r = MsgPrefix<sMsgMofuMofuApply>(msg, kPacketHeaderSize);
    // The reservation is made under the sender's home village, while rank, city hall and money
    // were looked up for the village he stands in.
    const SI32 home = static_cast<SI8>(c->GetPersonInfo()->clBI.siHomeVillage);
    // a time that is no slot's is refused here, before anything is charged
    if (!event->CanReserve(r.siYear, r.siMonth, r.siDay, r.siHour, home)) return;
    // This changes the event's own list, so it comes after all the tests. It can still refuse, and
    // then nothing is sent to the database.
    if (!event->Reserve(r.siYear, r.siMonth, r.siDay, r.siHour, home)) return;
    sDBRequest_MofuMofuEvent_Reserve out;
    out.clHead.usCharID = static_cast<UI16>(senderId);
    out.siPersonID = c->GetPersonID();
    out.clReserve.uiYear = static_cast<UI16>(r.siYear);
    out.clReserve.uiMonth = static_cast<UI16>(r.siMonth);
    out.clReserve.uiDay = static_cast<UI16>(r.siDay);
    out.clReserve.uiHour = static_cast<UI16>(r.siHour);
    out.clReserve.siVillage = home;
    out.siCost = cost;
    SendDBRequest(server, 0, &out);
}

void DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_RESERVELIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return;
    // Zeroed first, so whatever FillReserveList leaves unwritten goes out as zeros in the
    // fixed-size answer.
    UI8 list[kMofuMofuReserveListBody] = {};
    cltMofuMofuEvent::FillReserveList(MofuMofu(server), list);
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVELIST>(list);
    c->SendNetMsg(out);
}

// Warps to the exact tile, without the random offset of EventWarp. Callers rely on the result: the
// summon follows and the exit fee is taken only after true.
bool MofuMofuWarp(cltCharServer& c, SI32 map, SI32 flag1, SI32 flag2, SI32 x, SI32 y, SI32 reason) {
    sWarpInfo warp;
    warp.Set(1, map, flag1, flag2, x, y, -1, -1);
    c.SetWarp(warp, reason);
    return c.WarpToMap(false) == 1;
}

// Brings the sender to the event map through the area of the NPC he names, at one of its two entry
// points. The flag in the body picks the side, and an unknown NPC ends the request.
void DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_WARP(cltServer* server, const UI8* msg, SI32 senderId) {
    const sMsgRaccoonLord r = MsgPrefix<sMsgRaccoonLord>(msg, kPacketHeaderSize);
    cltMofuMofuEvent* event = MofuMofu(server);
    const cltMofuMofuEvent::sArea* area = event ? event->GetArea(r.siNpc) : nullptr;
    if (!area) return;
    const bool villageSide = r.siFlag == 1;
    cltCharServer* c = GateSender(server, senderId, nullptr);
    if (!c) return;
    if (villageSide) {
        const SI32 running = event->GetEventVillage();
        // The village side needs a running event, the sender's home in the village that holds it
        // and an open entry. The tests belong to this side only.
        if (running <= 0 || running != c->GetPersonInfo()->clBI.siHomeVillage || !event->siEntryOpen) return;
    }
    const SI32 x = villageSide ? area->siVillageX : area->siOtherX;
    const SI32 y = villageSide ? area->siVillageY : area->siOtherY;
    // The summon is moved only once its owner's warp has worked, so it does not arrive on the
    // event map alone.
    if (!MofuMofuWarp(*c, cltMofuMofuEvent::kMap, 1, 0, x, y, kMofuMofuWarpReason)) return;
    cltCharManager* cm = Chars(server);
    // An id of 0 or less means there is no summon to bring. A living one is sent to the same tile
    // as its owner.
    const SI32 summonId = c->GetSummonCharId();
    if (summonId <= 0 || !cm->IsLiveCharId(summonId)) return;
    if (cltCharServer* summon = cm->GetCharServer(summonId))
        MofuMofuWarp(*summon, cltMofuMofuEvent::kMap, 1, 0, x, y, kMofuMofuWarpReason);
}

// Leads out of the event map for a fee. The destination comes from the gate record found for that
// map, and without such a gate nothing happens.
void DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_EXITWARP(cltServer* server, const UI8*, SI32 senderId) {
    const cltMapManager* maps = MainManager<cltMapManager>(server);
    sGateInfo gate{};
    if (!maps || !maps->GetGateManager() || !maps->GetGateManager()->FindGateByMaps(cltMofuMofuEvent::kMap, 0, &gate)) return;
    cltCharServer* c = GateSender(server, senderId, nullptr);
    // the exit stands on the event map
    if (!c || c->GetMapIndex() != cltMofuMofuEvent::kMap || c->GetPersonInfo()->clIP.siMoney < kExitFee) return;
    // The warp comes before the fee, so a warp that fails costs nothing.
    if (!MofuMofuWarp(*c, gate.siDestMapIndex, 0, 1, gate.siDestX, gate.siDestY, kMofuMofuExitReason)) return;
    // A sender with person id 0 has been warped by now but is not charged, since the money request
    // needs a person.
    if (c->GetPersonID() == 0) return;
    const sDBRequest_ChangeMoney take(c->GetPersonID(), static_cast<SI16>(senderId), kExitMoneyReason, -kExitFee);
    // As with the war application, the fee is counted only when the request was sent.
    if (SendDBRequest(server, 0, &take)) server->AddMoneyCount(kExitMoneyKind, kExitFee);
}

// Rows of size 0 belong to handlers that ignore the body. The reward row allows for four bytes, so
// the index its handler reads has to lie within them; a handler that starts to read more needs its
// row changed too.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_COMMUNITYLOGINKEY, "DoMsg_GAMEMSG_REQUEST_COMMUNITYLOGINKEY",
     &DoMsg_GAMEMSG_REQUEST_COMMUNITYLOGINKEY, sizeof(sCommunityLoginKeyRequest)},
    {GAMEMSG_REQUEST_COMMUNITYPAGE, "DoMsg_GAMEMSG_REQUEST_HOMEPAGEKEY", &DoMsg_GAMEMSG_REQUEST_HOMEPAGEKEY,
     sizeof(sCommunityPageRequest)},
    {GAMEMSG_REQUEST_PIRATESHIPGATE, "DoMsg_GAMEMSG_REQUEST_WARP_PIRATESHIP", &DoMsg_GAMEMSG_REQUEST_WARP_PIRATESHIP, 0},
    {GAMEMSG_REQUEST_SANTAGATE, "DoMsg_GAMEMSG_REQUEST_WARP_LEVELMAP", &DoMsg_GAMEMSG_REQUEST_WARP_LEVELMAP, 0},
    {GAMEMSG_REQUEST_BLACKARMY_APPLY, "DoMsg_GAMEMSG_REQUEST_BLACKARMY_APPLY", &DoMsg_GAMEMSG_REQUEST_BLACKARMY_APPLY, 0},
    {GAMEMSG_REQUEST_BLACKARMY_MVP, "DoMsg_GAMEMSG_REQUEST_BLACKARMY_MVPLIST", &DoMsg_GAMEMSG_REQUEST_BLACKARMY_MVPLIST,
     sizeof(SI32)},
    {GAMEMSG_REQUEST_SERVEREVENT_RANKINFO, "DoMsg_GAMEMSG_REQUEST_SERVEREVENT_RANKINFO",
     &DoMsg_GAMEMSG_REQUEST_SERVEREVENT_RANKINFO, 0},
    {GAMEMSG_REQUEST_SERVEREVENT_QUESTINFO, "DoMsg_GAMEMSG_REQUEST_SERVEREVENT_QUESTINFO",
     &DoMsg_GAMEMSG_REQUEST_SERVEREVENT_QUESTINFO, 0},
    {GAMEMSG_REQUEST_SYSTEMREWARDLIST, "DoMsg_GAMEMSG_REQUEST_SYSTEMREWARDLIST", &DoMsg_GAMEMSG_REQUEST_SYSTEMREWARDLIST, 0},
    {GAMEMSG_REQUEST_RECEIVESYSTEMREWARD, "DoMsg_GAMEMSG_REQUEST_SYSTEMREWARD_RECEIVE",
     &DoMsg_GAMEMSG_REQUEST_SYSTEMREWARD_RECEIVE, sizeof(SI32)},
    {GAMEMSG_REQUEST_QNA_QUESTIONLIST, "DoMsg_GAMEMSG_REQUEST_QUESTION_LIST", &DoMsg_GAMEMSG_REQUEST_QUESTION_LIST, 0},
    {GAMEMSG_REQUEST_QNA_QUESTIONCONTENTS, "DoMsg_GAMEMSG_REQUEST_QUESTION_CONTENT", &DoMsg_GAMEMSG_REQUEST_QUESTION_CONTENT,
     sizeof(sMsgQnaPerson)},
    {GAMEMSG_REQUEST_QNA_ASKLEAVE, "DoMsg_GAMEMSG_REQUEST_QUESTION_CANASK", &DoMsg_GAMEMSG_REQUEST_QUESTION_CANASK, 0},
    {GAMEMSG_REQUEST_QNA_QUESTION, "DoMsg_GAMEMSG_REQUEST_QUESTION_ADD", &DoMsg_GAMEMSG_REQUEST_QUESTION_ADD,
     sizeof(sMsgQnaQuestion)},
    {GAMEMSG_REQUEST_QNA_TAKEQUESTION, "DoMsg_GAMEMSG_REQUEST_QUESTION_TAKE", &DoMsg_GAMEMSG_REQUEST_QUESTION_TAKE,
     sizeof(sMsgQnaPerson)},
    {GAMEMSG_REQUEST_QNA_ANSWER, "DoMsg_GAMEMSG_REQUEST_QUESTION_ANSWER", &DoMsg_GAMEMSG_REQUEST_QUESTION_ANSWER,
     sizeof(sMsgQnaAnswer)},
    {GAMEMSG_REQUEST_QNA_RATING, "DoMsg_GAMEMSG_REQUEST_QUESTION_RATE", &DoMsg_GAMEMSG_REQUEST_QUESTION_RATE,
     sizeof(sMsgQnaRating)},
    {GAMEMSG_REQUEST_QUESTION_DELETE, "DoMsg_GAMEMSG_REQUEST_QUESTION_DELETE", &DoMsg_GAMEMSG_REQUEST_QUESTION_DELETE,
     sizeof(sMsgQnaPerson)},
    {GAMEMSG_REQUEST_QNA_GIVEUP, "DoMsg_GAMEMSG_REQUEST_QUESTION_RELEASE", &DoMsg_GAMEMSG_REQUEST_QUESTION_RELEASE, 0},
    {GAMEMSG_REQUEST_MOFUMOFU_APPLY, "DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_RESERVE",
     &DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_RESERVE, sizeof(sMsgMofuMofuApply)},
    {GAMEMSG_REQUEST_MOFUMOFU_LIST, "DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_RESERVELIST",
     &DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_RESERVELIST, 0},
    {GAMEMSG_REQUEST_RACCOONLORD, "DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_WARP", &DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_WARP,
     sizeof(sMsgRaccoonLord)},
    {GAMEMSG_REQUEST_BONUS_MONEY, "DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_EXITWARP",
     &DoMsg_GAMEMSG_REQUEST_MOFUMOFUEVENT_EXITWARP, 0},
};

}  // namespace

ServerRequestRows EventRequestRows() { return kRows; }

/*
 * Answers what players ask of a village's city hall: guards, structures, funds, donations, the
 * stockholders' meeting, event structures and lists of villages and residents. Most handlers first
 * find the sender, and many use HallSender to get his village, its hall and its record in one
 * step, then test the values from the message. Questions are mostly answered at once from the
 * managers in memory. Changes are not made here: the handler works out prices and slots and sends
 * a database request. The table at the end ties each message number to its handler.
 */
#include "server/requests/CityHallRequests.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/combat/cltKillRewards.h"
#include "common/items/cltEventStructureInfo.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0400Guardians.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg7200ResidentList.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRankManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

// The two targets of SendVillageNPC; the value goes into uiEventStructure and tells a hired guard
// from an event structure.
constexpr SI32 kHiredGuards = 0;
constexpr SI32 kEventStructureTarget = 1;
constexpr SI32 kGuardSlot = 6;  // the building slot the guards and its structure share
// The uiSuccessionState in which guards are hired for nothing.
constexpr UI8 kFreeHallState = 3;
constexpr SI32 kFarmKind = 130;
constexpr SI32 kMineKind = 160;
constexpr SI32 kRankedKind = 180;
// A village ranked 1 to 5 may build kRankedKind; from rank 6 on it is refused.
constexpr SI32 kRankedKindBestRank = 5;
constexpr SI32 kLastRankType = 19;
constexpr SI32 kNoHolderText = 1561;
constexpr SI32 kProposalAction = 3;
constexpr SI32 kDeclinedVoter = 2;
constexpr SI32 kChatLevel = 100;
// Without the terminator; buffers and copies add one for it.
constexpr UI32 kChatLineMax = 127;
constexpr SI32 kLastDonationVillage = 42;
constexpr SI64 kLeastDonation = 100000;
constexpr SI32 kDonationMoneyKind = 3;
// Both ends are included, so 64 slots are searched.
constexpr SI32 kFirstBagSlot = 15;
constexpr SI32 kLastBagSlot = 78;
constexpr SI32 kItemSections = 5;
// The first number no longer walked by the resident list. The numbers tried are character ids, 1
// to 2999, since they are passed to IsValidCharId.
constexpr SI32 kPersonIdEnd = 3000;

// Village 0 is not a village here, though a few handlers below make their own range test and let
// it through.
bool IsVillage(SI32 v) { return v >= 1 && v <= 99; }
UI16 CharIdOf(SI32 senderId) { return static_cast<UI16>(senderId); }

template <class T>
T Body(const UI8* msg, UI32 at = 0) {
    // Reads a value at an offset behind the packet header. Handlers often read before they test
    // the sender, but use the values only after the tests.
    return MsgValue<T>(msg, kPacketHeaderSize + at);
}

cltVillageInfo* VillageOf(cltServer* s, SI32 village) {
    const cltVillageManager* villages = MainManager<cltVillageManager>(s);
    return villages && IsVillage(village) ? villages->GetVillage(village) : nullptr;
}

// In per cent, 100 being the plain price. Without an item manager it is 0, which makes guards free
// of charge and gives structures the lowest price band.
SI32 PriceIndex(cltServer* s) {
    const cltItemManager* items = MainManager<cltItemManager>(s);
    return items ? items->GetNPCPriceRate() : 0;
}

// The sender standing in a village of his with its city hall (and its record where asked); the
// chief of it where asked.
struct sHallSender {
    // Converts to true only when pclChar is set, and the other fields may be used only then. Even
    // so pclHall can be null where bHall was switched off, and pclVillage where bRecord was not
    // asked for.
    cltCharServer* pclChar = nullptr;
    SI32 siVillage = 0;
    cltCityHallUnit* pclHall = nullptr;
    cltVillageInfo* pclVillage = nullptr;
    explicit operator bool() const { return pclChar != nullptr; }
};
// What HallSender must insist on. Handlers name only what differs, so {} asks for the person tests
// and a hall, but neither for the chief nor for the village record.
struct sHallNeeds {
    bool bPerson = true;
    bool bChief = false;
    bool bRecord = false;
    bool bHall = true;
};
sHallSender HallSender(cltServer* s, SI32 senderId, sHallNeeds needs) {
    sHallSender out;
    // bPerson chooses between the full request tests and merely finding the sender; the lists that
    // only show something use the second.
    cltCharServer* c = needs.bPerson ? PassRequestTests(s, senderId, {}) : GetRequestSender(s, senderId);
    if (!c) return {};
    out.siVillage = RequestSenderVillage(s, *c);
    out.pclHall = RequestVillageHall(s, out.siVillage);
    out.pclVillage = VillageOf(s, out.siVillage);
    if (!IsVillage(out.siVillage) || (needs.bHall && !out.pclHall) || (needs.bRecord && !out.pclVillage)) return {};
    if (needs.bChief && !IsVillageChief(s, c->GetPersonID(), out.siVillage)) return {};
    // Set last, after the tests, because this pointer is what marks the result as good.
    out.pclChar = c;
    return out;
}

template <class T>
void Answer(cltCharServer& c, UI16 type, const T& body, size_t size = sizeof(T)) {
    // The bytes of body are sent as they lie in memory, so T must be a plain record or array
    // without pointers. An array is taken by reference and keeps its full size.
    cltMsg answer(type, static_cast<UI32>(size), &body);
    c.SendNetMsg(answer);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class T>
void Answer(cltCharServer& c, const T& body) {
    (void)sSentBodySite<Type, sizeof(T)>::kKept;
    Answer(c, Type, body);
}

// ---- the guards ----

SI64 NPCPrice(cltServer* s, SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(s);
    const SI64 base = kinds ? kinds->GetKindValue64(kind) : 0;
    // A base of 20000 at index 150 gives 20000 * 150 * 0.01 = 30000. The multiplication is done in
    // double, and a fraction is cut off.
    return static_cast<SI64>(static_cast<double>(base) * PriceIndex(s) * 0.01);
}

// Kind 0 marks a free slot; -1 means that none is left.
SI32 FindEmpty(const sCityHallSlot* slots) {
    for (SI32 i = 0; i < MAX_CITYHALL_SLOT; ++i)
        if (slots[i].siKind == 0) return i;
    return -1;
}

// Kind 0 would match a free slot, so callers ask only with a positive kind.
bool HasKind(const sCityHallSlot* slots, SI32 kind) {
    for (SI32 i = 0; i < MAX_CITYHALL_SLOT; ++i)
        if (slots[i].siKind == kind) return true;
    return false;
}

void SendVillageNPC(cltServer* s, SI32 senderId, SI32 village, SI32 entry, SI32 kind, SI64 price, SI64 second,
                    SI32 target) {
    sDBRequest_SetVillageNPC request;
    request.clHeader.uiSize = sizeof request;
    // The same request sets and clears an entry: kind 0 empties it, another kind fills it.
    request.clHeader.uiType = DBMSG_REQUEST_CITYHALLREMOVE;
    // Despite the field's name this carries the sender's character id, cut to 16 bits.
    request.siZero = static_cast<SI16>(CharIdOf(senderId));
    request.siVillage = village;
    request.siIndex = static_cast<SI16>(entry);
    request.siKind = kind;
    request.siPrice = price;
    request.siSecondPrice = second;
    request.siToday = static_cast<SI32>(s->clDate.GetWord());
    request.uiEventStructure = static_cast<UI8>(target);
    SendDBRequest(s, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_HIRENPC(cltServer* server, const UI8* msg, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {.bChief = true, .bRecord = true});
    const UI16 entry = Body<UI16>(msg, 4);
    const SI32 kind = Body<SI32>(msg, 8);
    // entry is unsigned, so the upper bound is the only one needed before it is used as an index.
    if (!h || entry >= MAX_CITYHALL_SLOT) return;
    const sCityHallSlot* guards = GetHiredNPCs(&h.pclHall->Record());
    // Kind 0 dismisses the guard in that slot, at no price; for a slot already free nothing is
    // sent.
    if (kind == 0) {
        if (guards[entry].siKind > 0) SendVillageNPC(server, senderId, h.siVillage, entry, 0, 0, 0, kHiredGuards);
        return;
    }
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    if (kind < 0 || !kinds || !kinds->IsValidKind(kind)) return;
    // Guards and the structure on kGuardSlot exclude each other, and a village has at most one
    // guard of a kind.
    if (h.pclVillage->clStrSlots.IsUsed(kGuardSlot) || HasKind(guards, kind)) return;
    // A taken slot is no refusal: with slots 0 to 2 filled, a request for slot 2 goes to slot 3.
    // Only a full table ends it.
    const SI32 at = guards[entry].siKind == 0 ? entry : FindEmpty(guards);
    if (at < 0) return;
    const SI64 price = h.pclHall->Record().uiSuccessionState == kFreeHallState ? 0 : NPCPrice(server, kind);
    if (price < 0) return;
    // A guard's price goes into both price fields, while an event structure puts 0 into the
    // second.
    SendVillageNPC(server, senderId, h.siVillage, at, kind, price, price, kHiredGuards);
}

void DoMsg_GAMEMSG_REQUEST_HIREDNPCLIST(cltServer* server, const UI8*, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {.bPerson = false});
    if (!h) return;
    UI8 body[kHiredNPCListBody] = {};
    // The village number fills bytes 0 to 3 and the guards start at byte 8; the four bytes between
    // stay zero.
    std::memcpy(body, &h.siVillage, sizeof h.siVillage);
    std::memcpy(body + 8, h.pclHall->Record().uiHiredNPC, sizeof h.pclHall->Record().uiHiredNPC);
    Answer<GAMEMSG_RESPONSE_HIREDNPCLIST>(*h.pclChar, body);
}

void DoMsg_GAMEMSG_REQUEST_HIRENPCPRICELIST(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
    if (!c || !halls) return;
    struct {
        SI32 siCount = 0;
        // Fills the gap up to byte 8, where the entries begin; the static_assert below holds the
        // whole to the size the client expects.
        UI8 uiReserved[4] = {};
        sHirePriceEntry clEntry[kHirePriceEntries] = {};
    } body;
    static_assert(sizeof body == kHirePriceListBody);
    for (const sHireableNPC& npc : halls->clHireableNPC) {
        // Unused rows are passed over, so the entries sent stand without gaps, and rows beyond the
        // room in the body are left out.
        if (npc.siKind == 0 || body.siCount >= kHirePriceEntries) continue;
        // Uses the same function as hiring, so the price shown is the price asked as long as the
        // index stays the same, save for a hall in the free state.
        body.clEntry[body.siCount++] = {npc.siKind, npc.siValue[0], NPCPrice(server, npc.siKind)};
    }
    Answer<GAMEMSG_RESPONSE_VILLAGESTRUCTLIST>(*c, body);
}

// ---- structures ----

// The share of the base price the price index asks, in per cent.
SI64 BuildPriceFactor(SI32 index) {
    // Tested from the top down, so the first limit reached decides: an index of 350 fails 500 and
    // 400 and gives 80.
    if (index >= 500) return 100;
    if (index >= 400) return 90;
    if (index >= 300) return 80;
    if (index >= 200) return 70;
    return 60;
}

void DoMsg_GAMEMSG_REQUEST_BUILDSTRUCTURE(cltServer* server, const UI8* msg, SI32 senderId) {
    // The hall is not required, so a village without one can still build; only the guards' slot
    // asks for it, below.
    const sHallSender h = HallSender(server, senderId, {.bChief = true, .bRecord = true, .bHall = false});
    const SI32 slot = Body<SI32>(msg, 0);
    const SI32 kind = Body<SI32>(msg, 4);
    if (!h || slot < 0 || slot >= MAX_VILLAGE_STR_SITE || h.pclVillage->clStrSlots.IsUsed(slot)) return;
    // the guards' slot is built only with the city hall's structure record at hand
    if (slot == kGuardSlot && !server->GetStrInfo(h.siVillage, RANKTYPE_CITYHALL)) return;
    // Farm and mine each need their own flag in the village record.
    if ((kind == kFarmKind && !h.pclVillage->bFlag8) || (kind == kMineKind && !h.pclVillage->bFlag9)) return;
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);
    // villages cannot be null here, because h.pclVillage was found through the same manager.
    if (kind == kRankedKind && villages->GetVillageRank(h.siVillage) > kRankedKindBestRank) return;
    const cltStrKindSet* kinds = MainManager<cltStrKindSet>(server);
    const cltStrKindInfo* info = kinds ? kinds->FindInfo(kind) : nullptr;
    // A kind must be marked as buildable, and a village holds only one of each kind.
    if (!info || !info->siBuildable || h.pclVillage->clStrSlots.Has(kind)) return;
    // Multiplied before dividing so that the percentage is not lost: 1000000 at a factor of 80 is
    // 800000. The factor is an SI64, which keeps the product in 64 bits.
    const SI64 price = info->siCost * BuildPriceFactor(PriceIndex(server)) / 100;
    if (price < 0) return;
    const sDBRequest_BuildStructure request(CharIdOf(senderId), h.siVillage, slot, kind, price, info->siValue);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_RANKLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = Body<SI32>(msg);
    // Any village may be asked about, not just the one the sender stands in, and 0 is let through
    // as well.
    if (!c || village < 0 || village > 99) return;
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);
    const cltRankManager* ranks = MainManager<cltRankManager>(server);
    UI8 body[kRankListBody] = {};
    for (SI32 type = 1; villages && type <= kLastRankType; ++type) {
        if (!villages->IsStructureBuilt(village, type)) continue;
        // The list is indexed by type and not packed: a type that is not built keeps 0 here and an
        // empty name.
        body[type] = static_cast<UI8>(type);
        const sRankInfo* rank = ranks ? ranks->GetRank(type, village) : nullptr;
        const char* name = rank && rank->clPerson.siPersonID != 0 ? rank->clPerson.szName : GetTxtFromMgr(kNoHolderText);
        // Each name has 20 bytes of its own, so that of type 3 begins at byte 80 and that of type
        // 19 at byte 400.
        char* into = reinterpret_cast<char*>(body + 20 + 20 * type);
        // At most MAX_PLAYER_NAME - 1 bytes are copied into the zeroed body, so the name keeps its
        // terminator.
        if (name) std::memcpy(into, name, strnlen(name, MAX_PLAYER_NAME - 1));
    }
    Answer<GAMEMSG_RESPONSE_CITYHALLINFOLISTS>(*c, body);
}

// ---- money ----

void DoMsg_GAMEMSG_REQUEST_CITYHALLCAPITAL(cltServer* server, const UI8* msg, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {.bChief = true, .bHall = false});
    const SI64 amount = Body<SI64>(msg);
    // The chief's request is dropped for a negative amount; 0 is let through.
    if (!h || amount < 0) return;
    const sDBRequest_CityHallCapital request(CharIdOf(senderId), h.siVillage, amount);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_SETBASEMONEY(cltServer* server, const UI8* msg, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {.bChief = true});
    const SI32 target = Body<SI32>(msg, 0);
    // At byte 8 and not 4, because the 64-bit amount is aligned behind the 32-bit target.
    const SI64 amount = Body<SI64>(msg, 8);
    // The amount may not exceed the money held by the hall's own structure.
    if (!h || amount < 0 || amount > h.pclHall->GetStrInfo()->clMoney.itMoney) return;
    const sDBRequest_SetBaseMoney request(senderId, h.siVillage, target, amount);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_DONATEVILLAGEMONEY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 village = Body<SI32>(msg, 0);
    const SI64 amount = Body<SI64>(msg, 8);
    // The village in the message must be the one the sender stands in, so a donation cannot be
    // made from afar.
    if (!c || village != RequestSenderVillage(server, *c) || village < 0 || village > kLastDonationVillage) return;
    // At least 100000 and at most what the sender carries; the money is not taken from him here.
    if (amount < kLeastDonation || amount > c->GetPersonInfo()->clIP.siMoney) return;
    const sDBRequest_DonateVillageMoney request(senderId, c->GetPersonID(), village, server->clDate.GetDateVary(), amount);
    // The donation is added to the server's money count only if the request could be sent.
    if (SendDBRequest(server, 0, &request)) server->AddMoneyCount(kDonationMoneyKind, amount);
}

void DoMsg_GAMEMSG_REQUEST_GETDONATELIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    // Taken from where the sender stands; the message supplies only the page. With no sender it is
    // -1, which the range test refuses too.
    const SI32 village = c ? RequestSenderVillage(server, *c) : -1;
    const SI32 page = Body<SI32>(msg, 4);
    if (!c || village < 0 || village > kLastDonationVillage || page < 0) return;
    // Unlike the other requests built on this record, it passes 0 in place of the character id and
    // gives the sender as the first of the three values.
    const sDBRequest_VillageThree request(DBMSG_REQUEST_GETDONATELIST, 0, senderId, village, page);
    SendDBRequest(server, 0, &request);
}

// ---- the information pages ----

void DoMsg_GAMEMSG_REQUEST_CITYHALLINFO(cltServer* server, const UI8*, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {.bPerson = false, .bRecord = true});
    if (!h) return;
    cltCityHallPart& record = h.pclHall->Record();
    // This question also writes: the village's score is copied into the hall's record, and the
    // answer is then built from that record.
    record.siVillageScore = h.pclVillage->siVillageScore;
    const sMsgCityHallValues body{record.siValues[0], record.siValues[1], 0, {}, record.siVillageScore};
    Answer<GAMEMSG_RESPONSE_CITYHALLVALUES>(*h.pclChar, body);
}

// Serves two messages, the first request for the page and its refresh.
void DoMsg_GAMEMSG_REQUEST_GENERALMEETINGINFO(cltServer* server, const UI8*, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {.bPerson = false});
    if (h) Answer<GAMEMSG_RESPONSE_GENERALMEETINGSTATE>(*h.pclChar, h.pclHall->clMeeting);
}

// ---- the stockholders' meeting ----

bool IsVoter(const cltGeneralMeeting& m, SI32 personId) {
    for (const sMeetingVote& v : m.clVoter)
        if (personId != 0 && v.clPerson.siPersonID == personId && v.siValue32 != kDeclinedVoter) return true;
    return false;
}

// A vote of 0 means not cast yet. Asked only after IsVoter, which has already ruled out person id
// 0.
bool HasVoted(const cltGeneralMeeting& m, SI32 personId) {
    for (const sMeetingVote& v : m.clVoter)
        if (v.clPerson.siPersonID == personId && v.siVote != 0) return true;
    return false;
}

// Turns a packed date word into the day number that GetDateVary gives, the form in which the
// database requests take a starting day.
SI32 DayCount(SI32 dateWord) {
    cltDate date;
    date.MakeFromWord(static_cast<UI32>(dateWord));
    return date.GetDateVary();
}

void DoMsg_GAMEMSG_REQUEST_GENERALMEETINGSUGGEST(cltServer* server, const UI8* msg, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {.bRecord = true});
    if (!h) return;
    // The village needs a value other than 0 here only in countries where the switch is on.
    if (server->IsCountrySwitch(Switch_GeneralMeetingSuggest) && h.pclVillage->uiVillageValue6 == 0) return;
    const UI8 state = h.pclHall->Record().uiSuccessionState;
    // In these two states no meeting can be proposed, and the sender is told the state instead of
    // the request going to the database.
    if (state == 1 || state == 2) {
        // Eight zeroed bytes are sent, of which the notice fills the first kVillageNoticeBody.
        UI8 body[8] = {};
        const sMsgVillageNotice notice{h.siVillage, state, kProposalAction};
        std::memcpy(body, &notice, kVillageNoticeBody);
        Answer<GAMEMSG_RESPONSE_VILLAGENOTICE>(*h.pclChar, body);
        return;
    }
    // A copy, so adding three months leaves the server's own date alone. The request takes the
    // start as a day number but the closing day as a date word.
    cltDate closing = server->clDate;
    closing.AddMonth(3);
    sDBRequest_GeneralMeetingSuggest request(CharIdOf(senderId), h.siVillage, h.pclChar->GetPersonID(),
                                             server->clDate.GetDateVary(), closing.GetWord());
    CopyBodyText(msg, 0, sizeof request.szText, request.szText, sizeof request.szText);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GENERALMEETINGVOTE(cltServer* server, const UI8* msg, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {});
    if (!h) return;
    const cltGeneralMeeting& m = h.pclHall->clMeeting;
    const SI32 personId = h.pclChar->GetPersonID();
    // A vote needs a running meeting, a seat that was not declined and no earlier vote by the same
    // person. The vote is only passed on; clMeeting is not changed here.
    if (!m.IsRunning() || !IsVoter(m, personId) || HasVoted(m, personId)) return;
    const sDBRequest_VillageThree request(DBMSG_REQUEST_GENERALMEETINGVOTE, CharIdOf(senderId), h.siVillage, personId,
                                          Body<SI32>(msg));
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GENERALMEETINGACCEPT(cltServer* server, const UI8*, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {});
    if (!h) return;
    const cltGeneralMeeting& m = h.pclHall->clMeeting;
    const SI32 personId = h.pclChar->GetPersonID();
    // Only the proposer can accept, while the meeting is still running and siCount stands at 0.
    if (!m.IsRunning() || m.siCount != 0 || m.siProposer != personId) return;
    const sDBRequest_GeneralMeetingAccept request(CharIdOf(senderId), h.siVillage, personId, DayCount(m.siStartDate),
                                                  m.siValue8);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GENERALMEETINGLETTER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    // The village comes from the message, since the person answering need not stand in it.
    const sDBRequest_VillageThree request(DBMSG_REQUEST_GENERALMEETINGLETTER, CharIdOf(senderId), Body<SI32>(msg, 0),
                                          c->GetPersonID(), Body<SI32>(msg, 4));
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GENERALMEETINGCHAT(cltServer* server, const UI8* msg, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {});
    if (!h) return;
    // Laid out as the speaker's name, the length of the line at MAX_PLAYER_NAME, and the line from
    // kMeetingChatHead. The vector has room for the longest line and starts zeroed, so a short
    // name or line is already terminated.
    std::vector<UI8> body(kMeetingChatHead + kChatLineMax + 1 + kMeetingChatExtra, 0);
    if (const char* name = h.pclChar->GetName()) std::memcpy(body.data(), name, strnlen(name, MAX_PLAYER_NAME - 1));
    char* line = reinterpret_cast<char*>(body.data() + kMeetingChatHead);
    const SI32 length = static_cast<SI32>(CopyBodyText(msg, 4, kChatLineMax + 1, line, kChatLineMax + 1));
    // The length is what CopyBodyText returned, so it can be written only after the line was
    // copied.
    std::memcpy(body.data() + MAX_PLAYER_NAME, &length, sizeof length);
    // Sends as much as the line needs and not the whole buffer.
    cltMsg answer(GAMEMSG_RESPONSE_GENERALMEETINGCHAT, kMeetingChatExtra + static_cast<UI32>(length), body.data());
    h.pclHall->clAttendees.Send(answer);
}

bool InRoom(const cltMeetingAttendees& room, SI32 charId, SI32 personId) {
    // Both ids must belong to the same attendee; one of them alone is no match.
    for (SI32 i = 0; i < cltMeetingAttendees::kMaxAttendees; ++i)
        if (room.Get(i).siCharId == charId && room.Get(i).siPersonId == personId) return true;
    return false;
}

void DoMsg_GAMEMSG_REQUEST_JOINGENERALMEETINGCHAT(cltServer* server, const UI8*, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {});
    if (!h) return;
    const cltGeneralMeeting& m = h.pclHall->clMeeting;
    const SI32 personId = h.pclChar->GetPersonID();
    // The room is open to voters who have not declined, to the proposer and to anyone from level
    // 100 up.
    if (!IsVoter(m, personId) && m.siProposer != personId && h.pclChar->GetLevel() < kChatLevel) return;
    // What came of it is not read from Add but looked up in the room afterwards.
    h.pclHall->clAttendees.Add(senderId, personId);
    // a full room takes nobody, and nobody is told he joined it
    if (!InRoom(h.pclHall->clAttendees, senderId, personId)) return;
    const SI32 zero = 0;
    Answer<GAMEMSG_RESPONSE_GENERALMEETINGOPEN>(*h.pclChar, zero);
}

void DoMsg_GAMEMSG_REQUEST_LEAVEGENERALMEETINGCHAT(cltServer* server, const UI8*, SI32 senderId) {
    const sHallSender h = HallSender(server, senderId, {});
    // Goes by the person id alone, while joining stored the character id as well.
    if (h) h.pclHall->clAttendees.Remove(h.pclChar->GetPersonID());
}

// ---- event structures ----

SI64 Band(SI32 index, std::initializer_list<std::pair<SI32, SI64>> below, SI64 otherwise) {
    // The limits must rise, because the first one above the index wins. For the return tower an
    // index of 499 costs 5000000, 500 already 10000000, 1200 falls under 1500 and costs 15000000,
    // and from 3000 on the last price holds.
    for (const auto& [limit, price] : below)
        if (index < limit) return price;
    return otherwise;
}

// The kind of a kind name ("KIND_..."); 0 for a name not registered.
SI32 KindNamed(cltServer* s, const char* name) {
    const cltNameValueTable* names = MainManager<cltNameValueTable>(s);
    SI32 kind = 0;
    return names && names->Find(name, &kind) ? kind : 0;
}

// The price of an event structure kind by the price index; -1 for a kind that cannot be set up now.
SI64 EventStructurePrice(cltServer* s, SI32 kind) {
    // A name that is not registered gives 0, and since the caller lets only positive kinds
    // through, it matches nothing.
    const auto is = [&](const char* name) { return kind == KindNamed(s, name); };
    const SI32 p = PriceIndex(s);
    if (is("KIND_KADOMACH") || is("KIND_NEWYEARTREE")) {
        // These two can be set up only in the New Year period, at a price taken from a global
        // value; a value of 0 or less closes them as well.
        if (!cltKillRewards::IsNewYearEventPeriod(s->uiServiceArea, s->sTime)) return -1;
        const SI64 price = s->GetGlobalValue("GV_NewYearValue");
        return price > 0 ? price : -1;
    }
    if (is("KIND_RETURNTOWER"))
        return Band(p, {{500, 5000000}, {1000, 10000000}, {1500, 15000000}, {2000, 20000000}, {2500, 25000000},
                        {3000, 30000000}},
                    35000000);
    if (is("KIND_ROULETTESTATUEBASE"))
        return Band(p, {{100, 5000000}, {300, 10000000}, {700, 20000000}, {1000, 40000000}, {2000, 60000000},
                        {3000, 80000000}},
                    100000000);
    if (is("KIND_HALLOWEENBASE"))
        return Band(p, {{100, 1000000}, {300, 2000000}, {700, 8000000}, {1000, 10000000}, {2000, 15000000},
                        {3000, 20000000}},
                    50000000);
    if (is("KIND_HINADOLL")) {
        // Widened before multiplying: an index of 10000 gives 3000000000, which no longer fits in
        // 32 bits. An index of 0 yields -1 and not a free structure.
        const SI64 price = SI64{p} * 300000;
        return price > 0 ? price : -1;
    }
    if (is("KIND_PINE_TREE") || is("KIND_CHRISTMASTREEBASE") || is("KIND_NEWYEARTREEBASE"))
        return Band(p, {{100, 5000000}, {300, 10000000}, {700, 20000000}, {1000, 40000000}, {2000, 60000000},
                        {3000, 80000000}, {4000, 100000000}, {5500, 120000000}, {8500, 160000000},
                        {14500, 280000000}, {25500, 500000000}, {33500, 650000000}},
                    800000000);
    // A kind not named above has no price and so cannot be set up through this request.
    return -1;
}

// A base form is not set up again while its finished form stands.
bool FinishedFormStands(cltServer* s, const sCityHallSlot* slots, SI32 kind) {
    // Each pair is the base form and the form it turns into. The plain HasKind test misses this
    // case, because the two have different kinds.
    static constexpr const char* kForms[][2] = {{"KIND_CHRISTMASTREEBASE", "KIND_CHRISTMASTREE1"},
                                                {"KIND_ROULETTESTATUEBASE", "KIND_ROULETTESTATUE"},
                                                {"KIND_HALLOWEENBASE", "KIND_HALLOWEEN"},
                                                {"KIND_NEWYEARTREEBASE", "KIND_NEWYEARTREE"}};
    for (const auto& form : kForms) {
        // Must be positive, since HasKind would take 0 for a free slot.
        const SI32 finished = KindNamed(s, form[1]);
        if (kind == KindNamed(s, form[0]) && finished > 0 && HasKind(slots, finished)) return true;
    }
    return false;
}

void DoMsg_GAMEMSG_REQUEST_SETEVENTSTRUCTURE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 village = Body<SI32>(msg, 0);
    const SI32 kind = Body<SI32>(msg, 4);
    cltCityHallUnit* hall = RequestVillageHall(server, village);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    // The village comes from the message, so the chief need not stand in it, but he must be chief
    // of that very village.
    if (!c || !hall || !kinds || !IsVillageChief(server, c->GetPersonID(), village) || kind <= 0) return;
    const sCityHallSlot* slots = GetEventStructures(&hall->Record());
    if (HasKind(slots, kind) || FinishedFormStands(server, slots, kind)) return;
    const SI64 price = EventStructurePrice(server, kind);
    // The client does not choose the slot; the first free one is taken.
    const SI32 entry = FindEmpty(slots);
    if (price < 0 || entry < 0 || !kinds->IsValidKind(kind)) return;
    SendVillageNPC(server, senderId, village, entry, kind, price, 0, kEventStructureTarget);
}

const sEventStructure* EventRecord(cltServer* s, SI16 number) {
    const cltEventStructureInfo* table = MainManager<cltEventStructureInfo>(s);
    // Numbers start at 1, and null covers a smaller number, a missing table and whatever Find does
    // not know.
    return table && number >= 1 ? table->Find(number) : nullptr;
}

void DoMsg_GAMEMSG_REQUEST_GIVEEVENTSTRUCTUREMATERIAL(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const SI32 value = Body<SI32>(msg, 0);
    const SI16 number = Body<SI16>(msg, 4);
    const sEventStructure* record = EventRecord(server, number);
    if (!c || value < 0 || !record) return;
    // Both flushes come before the inventory is read and the request is sent, so that changes
    // still held back go out ahead of it.
    c->FlushItemChanges();
    c->FlushPendingUpdates();
    sDBRequest_GiveEventStructureMaterial request(CharIdOf(senderId), c->GetPersonID(), value, number);
    const cltItem* inventory = c->GetPersonInfo()->clCharItem.clItem;
    // Goes by the structure's own list of materials, so something the client names that is not on
    // the list is ignored. Each material keeps its place in the request even when nothing is given
    // of it.
    for (SI32 i = 0; i < kEventMaterialEntries; ++i) {
        const SI32 unique = record->clItem[i].siUnique;
        SI16 count = 0;
        // If the client names the same material twice, the later count replaces the earlier one.
        for (SI32 j = 0; j < kEventStructureMaterialSlots; ++j)
            if (unique != 0 && Body<SI16>(msg, offsetof(sDonateMaterial, siUnique) + 2 * j) == unique)
                count = Body<SI16>(msg, offsetof(sDonateMaterial, siCount) + 2 * j);
        sEventMaterialGiven& out = request.clMaterial[i];
        // -1 stands for no slot, and it stays so for a material not given or not found.
        out.siSlot = -1;
        if (unique <= 0 || count < 1) continue;
        out.siUnique = static_cast<SI16>(unique);
        out.siCount = count;
        out.siRequired = static_cast<SI16>(record->clItem[i].siNum);
        // One slot must hold the whole count. With 10 promised and stacks of 6 and 7 in the bag
        // nothing fits, and the entry goes out with its count but slot -1.
        for (SI32 slot = kFirstBagSlot; slot <= kLastBagSlot; ++slot)
            if (inventory[slot].siUnique == unique && inventory[slot].siItemNum >= count) {
                out.siSlot = static_cast<SI16>(slot);
                break;
            }
    }
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GETEVENTSTRUCTUREINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const sEventStructureRequest body = Body<sEventStructureRequest>(msg);
    // Event kinds start at 1, while a map type of 0 is allowed.
    if (!c || body.siEventKind < 1 || body.siMapType < 0) return;
    const sDBRequest_VillageThree request(DBMSG_REQUEST_GETEVENTSTRUCTUREINFO, CharIdOf(senderId), c->GetPersonID(),
                                          body.siMapType, body.siEventKind);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_GETEVENTSTRUCTUREREWARD(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    const sEventStructureRequest body = Body<sEventStructureRequest>(msg);
    const sEventStructure* record = EventRecord(server, body.siEventKind);
    if (!c || !record || body.siMapType < 0) return;
    sDBRequest_GetEventStructureReward request(CharIdOf(senderId), c->GetPersonID(), body.siMapType, body.siEventKind);
    // The full list of required materials goes along with the request, so it carries what the
    // structure needed.
    for (SI32 i = 0; i < kEventMaterialEntries; ++i) {
        request.siUnique[i] = static_cast<SI16>(record->clItem[i].siUnique);
        request.siCount[i] = static_cast<SI16>(record->clItem[i].siNum);
    }
    // A structure without a reward item skips this block, and the request is sent without an item.
    if (record->siValue1 > 0 && record->siValue2 > 0) {
        cltItemManager* items = MainManager<cltItemManager>(server);
        SI16 grade = 0;
        if (!items || !items->MakeRandItem(record->siValue1, &request.clItem, 0, 0, &grade)) return;
        const bool stackable = items->CanPile(record->siValue1);
        // An item that cannot be piled keeps the number MakeRandItem gave it.
        if (stackable) request.clItem.siItemNum = record->siValue2;
        const SI32 slot = c->FindItemPlace(request.clItem, kItemSections);
        // With no room in the bag nothing is sent, so the reward is not asked for until there is a
        // place for it.
        if (slot < 0) return;
        request.siSlot = static_cast<SI16>(slot);
        request.uiStackable = stackable ? 1 : 0;
    }
    SendDBRequest(server, 0, &request);
}

// ---- the villages and the residents ----

void DoMsg_GAMEMSG_REQUEST_VILLAGEOVERVIEW(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltVillageManager* villages = MainManager<cltVillageManager>(server);
    if (!c || !villages) return;
    // One row for each value and one column for each village, sent as a single block. Column 0,
    // row 6 and the columns of villages without a record stay zero.
    SI32 table[8][kVillageTableCount] = {};
    static_assert(sizeof table == kVillageAllInfoBody);
    for (SI32 v = 1; v < kVillageTableCount; ++v) {
        const cltVillageInfo* info = villages->GetVillage(v);
        if (!info) continue;
        table[2][v] = villages->siFirstTable[v];
        // The date is copied byte for byte into a 32-bit cell and not converted to a number.
        std::memcpy(&table[3][v], &villages->clDeclareDate[v], sizeof table[3][v]);
        table[7][v] = villages->siSecondTable[v];
        table[0][v] = info->siVillageValue[0];
        table[1][v] = info->siVillageValue[1];
        table[4][v] = info->siVillageValue[2];
        table[5][v] = info->siVillageScore;
    }
    Answer<GAMEMSG_RESPONSE_VILLAGE_ALLINFO>(*c, table);
}

void DoMsg_GAMEMSG_REQUEST_ONLINERESIDENTLIST(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const SI32 village = Body<SI32>(msg);
    cltCharManager* cm = MainManager<cltCharManager>(server);
    // A player can list only the residents of his own home village.
    if (!c || !cm || !IsVillage(village) || c->GetPersonInfo()->clBI.siHomeVillage != village) return;
    // Made for the longest list; only the part holding entries is sent at the end.
    std::vector<UI8> body(kResidentsInfoRecord + sizeof(sResidentInfo) * kMaxResidentListEntries, 0);
    SI32 count = 0;
    // Stops at the last id or when the list is full, so in a crowded village those with the higher
    // ids are left out.
    for (SI32 id = 1; id < kPersonIdEnd && count < kMaxResidentListEntries; ++id) {
        cltCharServer* resident = cm->IsValidCharId(id) ? cm->GetCharServer(id) : nullptr;
        if (!resident || resident->GetPersonInfo()->clBI.siHomeVillage != village) continue;
        // Zeroed first, so fields not set below go out as 0 and the name keeps its terminator.
        sResidentInfo entry{};
        const cltPersonInfo& person = *resident->GetPersonInfo();
        entry.siPersonId = resident->GetPersonID();
        if (const char* name = resident->GetName()) std::memcpy(entry.szName, name, strnlen(name, MAX_PLAYER_NAME - 1));
        entry.siValueA = resident->GetLevel();
        entry.siValueB = resident->GetMapIndex();
        entry.clRank.Set(person.clCharRank.uiRankType, person.clCharRank.uiVillageUnique);
        // the account's login name stays out: the list goes to other players and no client reads it
        std::memcpy(body.data() + kResidentsInfoRecord + sizeof entry * count, &entry, sizeof entry);
        ++count;
    }
    if (count == 0) return;
    // The count fills bytes 0 to 3 and the village bytes 4 to 7; both are written after the walk,
    // when the count is known.
    std::memcpy(body.data(), &count, sizeof count);
    std::memcpy(body.data() + 4, &village, sizeof village);
    cltMsg answer(GAMEMSG_RESPONSE_RESIDENTS_INFO, kResidentsInfoRecord + sizeof(sResidentInfo) * count, body.data());
    c->SendNetMsg(answer);
}

// Builds the handler's name as text and as function from one word, so the two cannot drift apart.
// The message constant is given separately because it often differs, as with
// GAMEMSG_REQUEST_DONATE and DONATEVILLAGEMONEY.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_HIRENPC, HIRENPC, sizeof(sHireNPCRequest)),
    ROW(GAMEMSG_REQUEST_HIREDNPCLIST, HIREDNPCLIST, 0),
    ROW(GAMEMSG_REQUEST_HIREDNPCS, HIRENPCPRICELIST, 0),
    ROW(GAMEMSG_REQUEST_BUILDSTRUCTURE, BUILDSTRUCTURE, sizeof(sSlotUnique)),
    ROW(GAMEMSG_REQUEST_RANKLIST, RANKLIST, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_CAPITALFUND, CITYHALLCAPITAL, sizeof(SI64)),
    ROW(GAMEMSG_REQUEST_CITYHALLRANKVALUES, CITYHALLINFO, 0),
    ROW(GAMEMSG_REQUEST_GENERALMEETINGINFO, GENERALMEETINGINFO, 0),
    ROW(GAMEMSG_REQUEST_GENERALMEETINGREFRESH, GENERALMEETINGINFO, 0),
    ROW(GAMEMSG_REQUEST_GENERALMEETINGSUGGEST, GENERALMEETINGSUGGEST, sizeof(sMeetingSuggest)),
    ROW(GAMEMSG_REQUEST_GENERALMEETINGVOTE, GENERALMEETINGVOTE, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_GENERALMEETINGACCEPT, GENERALMEETINGACCEPT, 0),
    ROW(GAMEMSG_REQUEST_GENERALMEETINGLETTER, GENERALMEETINGLETTER, sizeof(sMeetingLetterAnswer)),
    ROW(GAMEMSG_REQUEST_GENERALMEETINGCHAT, GENERALMEETINGCHAT, 4),
    ROW(GAMEMSG_REQUEST_GENERALMEETINGJOIN, JOINGENERALMEETINGCHAT, 0),
    ROW(GAMEMSG_REQUEST_LEAVEGENERALMEETINGCHAT, LEAVEGENERALMEETINGCHAT, 0),
    ROW(GAMEMSG_REQUEST_SETBASEMONEY, SETBASEMONEY, sizeof(sVillageAmount)),
    ROW(GAMEMSG_REQUEST_DONATE, DONATEVILLAGEMONEY, sizeof(sVillageAmount)),
    ROW(GAMEMSG_REQUEST_DONATIONLIST, GETDONATELIST, sizeof(sVillageKind)),
    ROW(GAMEMSG_REQUEST_MAKEEVENTNPC, SETEVENTSTRUCTURE, sizeof(sVillageKind)),
    ROW(GAMEMSG_REQUEST_EVENTSTRUCTURE_GIVEMATERIAL, GIVEEVENTSTRUCTUREMATERIAL, 46),
    ROW(GAMEMSG_REQUEST_EVENTSTRUCTURE_STATUS, GETEVENTSTRUCTUREINFO, 6),
    ROW(GAMEMSG_REQUEST_EVENTSTRUCTURE_FINISH, GETEVENTSTRUCTUREREWARD, 6),
    ROW(GAMEMSG_REQUEST_CHAR_STATE, VILLAGEOVERVIEW, 0),
    ROW(GAMEMSG_REQUEST_ONLINERESIDENTLIST, ONLINERESIDENTLIST, sizeof(SI32)),
};
#undef ROW

}  // namespace

ServerRequestRows CityHallRequestRows() { return kRows; }

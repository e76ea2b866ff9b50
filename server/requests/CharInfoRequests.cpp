/*
 * Answers a client's questions about characters: its own whole record on entering, and the names,
 * texts, life and personal data of others. A typical handler finds the sender, reads an id from
 * the message, looks up the character and sends back a flat struct through Answer. Two look-ups by
 * person id ask the server's caches first and, on a miss, the database. Requests that fail a test
 * get no answer. Character ids, person ids and char uniques are three different keys, so check
 * which one a handler reads.
 */
#include "server/requests/CharInfoRequests.h"

#include <cstring>
#include <memory>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/SkillTotals.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200CharInfo.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0200CharStatus.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/protocol/Msg7300WarResult.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/protocol/Msg7700VillageEvent.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltVillageEvents.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kHorseSkill = 26;
constexpr SI32 kTeacherLevel = 20;
constexpr SI32 kMaxCharUnique = 19999;
constexpr UI32 kEnchantLogAreas = ConstServiceArea_English | ConstServiceArea_QZTChina | ConstServiceArea_Europe;

// A fixed-size value of the person record at its offset.
template <class T>
T RecordValue(const cltPersonInfo& p, size_t at) {
    // Copying bytes avoids reading through a misaligned or wrongly typed pointer. The offset
    // counts from the start of the record, and nothing ties a plain number to a field, so the
    // numbers used below have to follow any change in the layout of cltPersonInfo.
    T v{};
    std::memcpy(&v, reinterpret_cast<const UI8*>(&p) + at, sizeof v);
    return v;
}

template <class Body>
void Answer(cltCharCommon& to, UI16 type, const Body& body) {
    // The struct is sent as its bytes lie in memory, so Body must be flat, and its size and
    // padding are part of the message format.
    cltMsg msg(type, sizeof body, &body);
    to.SendNetMsg(msg);
}

// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class Body>
void Answer(cltCharCommon& to, const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body)>::kKept;
    // This form needs the type as a constant. AnswerCharName gets its type as an argument and
    // therefore uses the plain form above.
    Answer(to, Type, body);
}

cltCharManager* Chars(cltServer* server) { return MainManager<cltCharManager>(server); }

// The valid character of an id with a person record.
cltCharCommon* PersonChar(cltServer* server, SI32 id) {
    // Look-ups that need no more than a name or life call GetValidChar directly, and so also reach
    // characters without a person record.
    cltCharCommon* c = Chars(server) ? Chars(server)->GetValidChar(id) : nullptr;
    return c && c->GetPersonInfo() ? c : nullptr;
}

// The sender, or null when it is not valid or (with an interval, for a sender other than 0) too soon.
cltCharServer* Sender(cltServer* server, SI32 senderId, SI32 intervalMs = 0) {
    cltCharServer* c = GetRequestSender(server, senderId);
    // With this test done, the handlers can dereference the sender's GetPersonInfo straight away.
    if (!c || !c->GetPersonInfo()) return nullptr;
    if (intervalMs > 0 && senderId != 0 && IsRequestTooSoon(*c, intervalMs)) return nullptr;
    return c;
}

// ---- the whole record on entering ----

// The horse of a premium the rider's horse skill does not reach travels without it.
void HidePremiumHorse(cltPersonInfo& copy, const cltPersonInfo& own) {
    // The change is made in the copy meant for the client; the skill is counted from the
    // character's own record, which stays as it is.
    cltHorse* horse = copy.clHorseInfo.GetCurrentHorse();
    if (!horse) return;
    const SI32 skill = GetTotalSkillLevel(&own.clCharSkill, kHorseSkill, 0, 0, &own.clCharItem);
    // One skill level covers 10 points of need: level 3 suffices for a need of 30, while 31 hides
    // the premium.
    if (horse->clNeed.siOrdinaryNeed <= skill * 10) return;
    horse->clNeed.siItemUnique = 0;
    horse->clNeed.siNeededCount = 0;
    horse->clNeed.siGivenCount = 0;
}
// Pins these fields to their byte places, so a change in the horse's layout stops the build.
static_assert(offsetof(cltHorse, clNeed) + offsetof(cltHorseNeed, siItemUnique) == 58 &&
              offsetof(cltHorse, clNeed) + offsetof(cltHorseNeed, siGivenCount) == 62 &&
              offsetof(cltHorse, clNeed) + offsetof(cltHorseNeed, siOrdinaryNeed) == 64);

// The record's bytes in order without its item slots and its summon part.
void CompactRecord(const cltPersonInfo& p, UI8* out) {
    // Three runs are copied: from the start to the items, from clCharRank to the summon part, and
    // from clWorldMarket to the end. The gaps are the items and the summon part, which the caller
    // sends in a message of their own. The static_assert fails when a layout change alters the
    // sum.
    const auto* from = reinterpret_cast<const UI8*>(&p);
    constexpr size_t kFirst = offsetof(cltPersonInfo, clCharItem);
    constexpr size_t kSecond = offsetof(cltPersonInfo, clSummonInfo) - offsetof(cltPersonInfo, clCharRank);
    constexpr size_t kThird = sizeof(cltPersonInfo) - offsetof(cltPersonInfo, clWorldMarket);
    static_assert(kFirst + kSecond + kThird == sPersonTotalInfo::kSize);
    std::memcpy(out, from, kFirst);
    std::memcpy(out + kFirst, from + offsetof(cltPersonInfo, clCharRank), kSecond);
    std::memcpy(out + kFirst + kSecond, from + offsetof(cltPersonInfo, clWorldMarket), kThird);
}

// Sends the record in two messages, the items and summon part first and the rest second, then the
// game date, the server time, the crowded villages and any running event. The client needs both of
// the first two to have all parts of the record.
void DoMsg_GAMEMSG_REQUEST_ALLCHARINFO(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    const cltPersonInfo& own = *c->GetPersonInfo();
    if (server->IsWhereServiceArea(kEnchantLogAreas))
        if (cltLog* log = MainManager<cltLog>(server)) {
            // The item in slot 0 is logged by raw offsets: its byte 16 as the type and the 16-bit
            // value at 18 as the power. The second reading starts from clCharItem, so it meets the
            // same item as long as clItem[0] stands at its beginning.
            const cltItem& item = own.clCharItem.clItem[0];
            log->Write("EnchantBug.txt", " REQUEST_ALLCHARINFO START\tID = %d\tType = %d\tPower = %d ",
                       static_cast<int>(c->GetPersonID()), static_cast<int>(reinterpret_cast<const UI8*>(&item)[16]),
                       static_cast<int>(RecordValue<SI16>(own, offsetof(cltPersonInfo, clCharItem) + 18)));
        }
    // The record is large (a field is read below at offset 17,804), so the copy lives on the heap
    // and not on the stack. A copy is needed because HidePremiumHorse may blank fields in it.
    auto copy = std::make_unique<cltPersonInfo>();
    copy->CopyFrom(&own);
    HidePremiumHorse(*copy, own);

    auto items = std::make_unique<UI8[]>(kPersonItemSummonBody);
    std::memcpy(items.get(), &copy->clCharItem, sizeof copy->clCharItem);
    // The summon part follows the items directly, without a gap.
    std::memcpy(items.get() + sizeof copy->clCharItem, &copy->clSummonInfo, sizeof copy->clSummonInfo);
    cltMsg itemMsg(GAMEMSG_RESPONSE_PERSON_ITEMSUMMON, kPersonItemSummonBody, items.get());
    c->SendNetMsg(itemMsg);

    auto total = std::make_unique<UI8[]>(kPersonTotalInfoBody);
    CompactRecord(*copy, total.get());
    // siSetItem belongs to the character object and not to the person record, so it is appended
    // behind the compact record.
    std::memcpy(total.get() + sPersonTotalInfo::kSize, c->siSetItem, sizeof c->siSetItem);
    cltMsg totalMsg(GAMEMSG_RESPONSE_PERSON_TOTALINFO, kPersonTotalInfoBody, total.get());
    c->SendNetMsg(totalMsg);

    Answer<GAMEMSG_RESPONSE_GAMEDATE>(*c, server->clDate.GetWord());
    Answer<GAMEMSG_RESPONSE_SERVER_TIME>(*c, server->sTime);
    UI32 bits[3] = {};  // villages 96..99 have no bit in the three words
    // Village v sets bit v % 32 of word v / 32: village 70 sets bit 6 of word 2. Without a village
    // manager the three zero words are still sent.
    if (const cltVillageManager* villages = MainManager<cltVillageManager>(server))
        for (SI32 v = 0; v < 96; ++v)
            if (const cltVillageInfo* info = villages->GetVillage(v); info && info->bCrowded) bits[v / 32] |= 1u << (v % 32);
    Answer<GAMEMSG_RESPONSE_VILLAGE_STATEBITS>(*c, bits);
    // Unlike the state bits, the two event messages go out just when their event is on.
    if (cltMofuMofuEvent* mofu = MainManager<cltMofuMofuEvent>(server); mofu && mofu->GetEventVillage() > 0)
        Answer<GAMEMSG_RESPONSE_MOFUMOFU_START>(*c, static_cast<SI32>(mofu->GetEventVillage()));
    if (const cltMonsterAttackEvent* attack = MainManager<cltMonsterAttackEvent>(server); attack && attack->IsRunning())
        Answer<GAMEMSG_RESPONSE_MONSTERATTACK_NOTICE>(*c, attack->GetVillage());
}

// ---- look-ups ----

void DoMsg_GAMEMSG_REQUEST_CHARABILITY(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    // The id is read before the sender is tested; this relies on the least body of 4 bytes given
    // in this handler's row.
    const SI32 id = MsgValue<SI32>(msg, kPacketHeaderSize);
    cltCharCommon* other = c ? PersonChar(server, id) : nullptr;
    if (!other) return;
    sMsgCharAbility a{};
    a.siCharId = static_cast<SI16>(id);
    a.clIP = other->GetPersonInfo()->clIP;
    Answer<GAMEMSG_RESPONSE_PERSON_STATUS>(*c, a);
}

void DoMsg_GAMEMSG_REQUEST_SETPERSONTEXT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId, 1000);
    if (!c || c->GetPersonID() <= 0) return;
    sDBRequest_SetPersonText r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_SETPERSONTEXT, sizeof r);
    r.siRequester = senderId;
    // The owner of the text is the sender's own person id and not a value from the message, so a
    // client can change no text but its own.
    r.siPersonID = c->GetPersonID();
    CopyBodyText(msg, 0, sizeof r.szText, r.szText, sizeof r.szText);
    // The text goes to the database; the record in memory is not changed here.
    server->SendDBMsg(0, &r, sizeof r);
}

void DoMsg_GAMEMSG_REQUEST_PERSONTEXT(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId, 1000);
    const SI32 personId = MsgValue<SI32>(msg, kPacketHeaderSize);
    // The person id is first turned into a character id, so a text is found just while that person
    // has a valid character here.
    cltCharCommon* other = c && personId > 0 && Chars(server) ? PersonChar(server, Chars(server)->CharIdFromPersonId(personId)) : nullptr;
    if (!other) return;
    sMsgPersonText a{};
    a.siMode = MsgValue<SI16>(msg, kPacketHeaderSize + offsetof(sMsgGetGreeting, siKind));
    std::strncpy(a.szName, other->GetName(), sizeof a.szName - 1);
    // The stored text is copied as raw bytes and may fill its field, so the last byte is set to 0.
    // The name needs no such step, as strncpy stops one short of the end in a zeroed struct.
    std::memcpy(a.szText, other->GetPersonInfo()->clBI.szText216, sizeof a.szText);
    a.szText[sizeof a.szText - 1] = 0;
    Answer<GAMEMSG_RESPONSE_GREETING>(*c, a);
}

void DoMsg_GAMEMSG_REQUEST_COUNTPERSONS(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId, 500);
    const SI32 group = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || group <= 0) return;
    sMsgCountPersons a{group, 0};
    // One answer costs a walk over all character ids, which the 500 ms interval keeps from being
    // asked for at will. Characters are matched by the 16-bit value at offset 56 of their record,
    // and those without a record are passed over.
    for (SI32 id = 1; id < MAX_PERSON_NUMBER; ++id)
        if (const cltCharCommon* p = PersonChar(server, id); p && RecordValue<SI16>(*p->GetPersonInfo(), 56) == group) ++a.siCount;
    Answer<GAMEMSG_RESPONSE_COUNTPERSONS>(*c, a);
}

void AnswerCharName(cltServer* server, const UI8* msg, SI32 senderId, UI16 answer) {
    cltCharServer* c = Sender(server, senderId);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    // A char unique of 0 is let through, while the person ids in the other look-ups must be above
    // 0.
    if (!c || unique < 0 || unique > kMaxCharUnique) return;
    const cltCharCommon* other = Chars(server) ? Chars(server)->GetValidChar(Chars(server)->CharIdFromUnique(unique)) : nullptr;
    if (!other) return;
    sMsgKeyName a{};
    a.siKey = unique;
    std::strncpy(a.szName, other->GetName(), sizeof a.szName - 1);
    Answer(*c, answer, a);
}
void DoMsg_GAMEMSG_REQUEST_CHARNAME(cltServer* server, const UI8* msg, SI32 senderId) {
    AnswerCharName(server, msg, senderId, GAMEMSG_RESPONSE_CHAR_BASICINFO);
}
void DoMsg_GAMEMSG_REQUEST_LISTCHARNAME(cltServer* server, const UI8* msg, SI32 senderId) {
    AnswerCharName(server, msg, senderId, GAMEMSG_RESPONSE_CHARLIST_INFO);
}

void DoMsg_GAMEMSG_REQUEST_PLAYTIME(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const SI16 id = MsgValue<SI16>(msg, kPacketHeaderSize);
    // The id has to be in range but does not choose the character: the two times sent are the
    // sender's own.
    if (!c || id < 1 || id > kMaxCharUnique) return;
    const cltBasicInfo& bi = c->GetPersonInfo()->clBI;
    Answer(*c, GAMEMSG_RESPONSE_PLAYTIME, sMsgPlayTimes{bi.siValue40[0], bi.siValue40[1]});
}

// Builds the answer shared by the look-ups by character id and by person id. Its texts are copied
// as bytes and closed with a 0 in the last place, as a full field would otherwise run on into the
// next one.
void AnswerPersonalInfo(cltCharServer& to, const cltCharCommon& of) {
    const cltPersonInfo& p = *of.GetPersonInfo();
    const cltBasicInfo& bi = p.clBI;
    sPersonalInfo a{};
    std::memcpy(a.szAccountID, bi.szAccountID, sizeof a.szAccountID);
    a.szAccountID[sizeof a.szAccountID - 1] = 0;
    a.clPerson = bi.clPerson;
    // An offset inside cltBasicInfo is applied to the whole record here, which works as long as
    // clBI is the record's first part.
    a.clTeacher = RecordValue<sPersonIdName>(p, offsetof(cltBasicInfo, clTeacher));
    a.siLevel = p.clIP.clCommon.siLevel;
    a.siFameLevel = p.clIP.siFameLevel;
    a.siCountryCode = bi.siCountryCode;
    a.uiShowCountry = bi.uiShowCountry;
    a.siRankValue = RecordValue<UI8>(p, 145);
    const SI32 teachers = RecordValue<SI32>(p, 60);
    // Below level 20 the count goes out as 0 whatever is stored: level 19 with 3 gives 0, level 20
    // with 3 gives 3. A negative count is sent as 0 too.
    a.siTeacherCount = a.siLevel >= kTeacherLevel && teachers > 0 ? teachers : 0;
    a.siTeacherTotal = RecordValue<SI64>(p, 64);
    std::memcpy(a.szText, bi.szText216, sizeof a.szText);
    a.szText[sizeof a.szText - 1] = 0;
    a.siCounter1 = RecordValue<SI32>(p, 660);
    a.siCounter2 = RecordValue<SI32>(p, 664);
    std::memcpy(a.szInfoName, bi.szText668, sizeof a.szInfoName);
    a.szInfoName[sizeof a.szInfoName - 1] = 0;
    a.siInfoValue = RecordValue<SI32>(p, 17804);
    std::memcpy(a.szGuildName, bi.clGuild.szGuildName, sizeof a.szGuildName);
    a.szGuildName[sizeof a.szGuildName - 1] = 0;
    a.siHomeVillage = bi.siHomeVillage;
    Answer<GAMEMSG_RESPONSE_PERSONAL_INFO>(to, a);
}
void DoMsg_GAMEMSG_REQUEST_PERSONALINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId, 500);
    // The message holds a 16-bit character id here, against the 32-bit person id read by the next
    // handler.
    const cltCharCommon* other = c ? PersonChar(server, MsgValue<SI16>(msg, kPacketHeaderSize)) : nullptr;
    if (other) AnswerPersonalInfo(*c, *other);
}
void DoMsg_GAMEMSG_REQUEST_PERSONALINFO_BYPERSONID(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId, 500);
    const SI32 personId = MsgValue<SI32>(msg, kPacketHeaderSize);
    const cltCharCommon* other =
        c && personId > 0 && Chars(server) ? PersonChar(server, Chars(server)->CharIdFromPersonId(personId)) : nullptr;
    if (other) AnswerPersonalInfo(*c, *other);
}

void DoMsg_GAMEMSG_REQUEST_CHARLIFE(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const SI32 id = MsgValue<SI32>(msg, kPacketHeaderSize);
    const cltCharCommon* other = c && Chars(server) ? Chars(server)->GetValidChar(id) : nullptr;
    if (!other) return;
    sMsgCharLife a{};
    a.siCharId = static_cast<SI16>(id);
    a.siLife = other->GetLife();
    a.siMana = other->GetMana();
    Answer<GAMEMSG_RESPONSE_CHAR_CHECK>(*c, a);
}

void DoMsg_GAMEMSG_REQUEST_OPTIONBYTES(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    if (!c) return;
    UI8 a[3];
    // Copying starts at the second element of uiValue182, so bytes 183 to 185 of the basic info
    // are sent and byte 182 is left out.
    std::memcpy(a, &c->GetPersonInfo()->clBI.uiValue182[1], sizeof a);
    static_assert(offsetof(cltBasicInfo, uiValue182) + 1 == 183);
    Answer<GAMEMSG_RESPONSE_EMPTYDLG_RESULT>(*c, a);
}

void DoMsg_GAMEMSG_REQUEST_PERSONNAMEINFO(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const SI32 personId = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || personId < 1) return;
    // A cache hit is answered at once. On a miss the question goes to the database with the
    // sender's character id as requester, and the client gets no answer from this handler.
    if (const sKeyRecord* hit = server->clKeyRecordCache.Find(personId)) {
        sMsgPersonNameInfo a{};
        a.siPersonID = personId;
        std::memcpy(a.szName, hit->szName, sizeof a.szName);
        // The cached value is narrowed to the 16 bits the answer has room for.
        a.siValue = static_cast<SI16>(hit->siValue);
        Answer<GAMEMSG_RESPONSE_PERSON_NAMEBYID>(*c, a);
        return;
    }
    sDBRequest_PersonNameInfo r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_PERSONNAMEINFO, sizeof r);
    r.siRequester = senderId;
    // Both id fields of the request name the same person.
    r.siPersonID = r.siPersonID2 = personId;
    server->SendDBMsg(0, &r, sizeof r);
}

void DoMsg_GAMEMSG_REQUEST_PERSONNAME(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = Sender(server, senderId);
    const SI32 personId = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || personId < 1) return;
    // Follows the same course as the handler above, but with a cache and a database request of its
    // own, and its answer holds the name without the extra value.
    if (const sKeyName* hit = server->clKeyNameCache.Find(personId)) {
        sMsgKeyName a{};
        a.siKey = personId;
        std::memcpy(a.szName, hit->szName, sizeof a.szName);
        Answer<GAMEMSG_RESPONSE_CHAR_NAMEBYID>(*c, a);
        return;
    }
    sDBRequest_PersonName r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_PERSONNAME, sizeof r);
    r.siRequester = senderId;
    r.siPersonID = personId;
    server->SendDBMsg(0, &r, sizeof r);
}

void DoMsg_GAMEMSG_REQUEST_CHARSIGN(cltServer* server, const UI8* msg, SI32 senderId) {
    // GetRequestSender is called directly, since no person record is read here.
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c) return;
    // The sign is the client's choice, but the unique is taken from the sender's character, so a
    // client cannot send a sign in another's name.
    const sMsgCharSign a{MsgValue<SI16>(msg, kPacketHeaderSize), static_cast<SI16>(c->GetCharUnique())};
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_EMOTICON>(a);
    c->SendClientMsg(out, 1);
}

// The request has a row in the table, but nothing is done with it.
void DoMsg_GAMEMSG_REQUEST_NOTICECHECK(cltServer*, const UI8*, SI32) {}

// Message and handler names often differ, so go by the row: GAMEMSG_REQUEST_PERSONALINFO carries a
// person id, while its BYCHARID sister leads to the handler without a suffix. The last number is
// the least body and has to cover what the handler reads with MsgValue, such as 6 for the
// greeting's person id and kind. Raise it when a handler starts to read more.
const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_PERSON_ALLINFO, "DoMsg_GAMEMSG_REQUEST_ALLCHARINFO", &DoMsg_GAMEMSG_REQUEST_ALLCHARINFO, 0},
    {GAMEMSG_REQUEST_SUMMON_INFO, "DoMsg_GAMEMSG_REQUEST_CHARABILITY", &DoMsg_GAMEMSG_REQUEST_CHARABILITY, 4},
    {GAMEMSG_REQUEST_SETGREETING, "DoMsg_GAMEMSG_REQUEST_SETPERSONTEXT", &DoMsg_GAMEMSG_REQUEST_SETPERSONTEXT, 0},
    {GAMEMSG_REQUEST_GETGREETING, "DoMsg_GAMEMSG_REQUEST_PERSONTEXT", &DoMsg_GAMEMSG_REQUEST_PERSONTEXT, 6},
    {GAMEMSG_REQUEST_COUNTPERSONS, "DoMsg_GAMEMSG_REQUEST_COUNTPERSONS", &DoMsg_GAMEMSG_REQUEST_COUNTPERSONS, 4},
    {GAMEMSG_REQUEST_CHAR_UNIQUE, "DoMsg_GAMEMSG_REQUEST_CHARNAME", &DoMsg_GAMEMSG_REQUEST_CHARNAME, 4},
    {GAMEMSG_REQUEST_CHARLIST_INFO, "DoMsg_GAMEMSG_REQUEST_LISTCHARNAME", &DoMsg_GAMEMSG_REQUEST_LISTCHARNAME, 4},
    {GAMEMSG_REQUEST_PLAYTIME, "DoMsg_GAMEMSG_REQUEST_PLAYTIME", &DoMsg_GAMEMSG_REQUEST_PLAYTIME, 2},
    {GAMEMSG_REQUEST_PERSONALINFO_BYCHARID, "DoMsg_GAMEMSG_REQUEST_PERSONALINFO", &DoMsg_GAMEMSG_REQUEST_PERSONALINFO, 2},
    {GAMEMSG_REQUEST_PERSONALINFO, "DoMsg_GAMEMSG_REQUEST_PERSONALINFO_BYPERSONID",
     &DoMsg_GAMEMSG_REQUEST_PERSONALINFO_BYPERSONID, 4},
    {GAMEMSG_REQUEST_CHARLIFE, "DoMsg_GAMEMSG_REQUEST_CHARLIFE", &DoMsg_GAMEMSG_REQUEST_CHARLIFE, 4},
    {GAMEMSG_REQUEST_OPTIONBYTES, "DoMsg_GAMEMSG_REQUEST_OPTIONBYTES", &DoMsg_GAMEMSG_REQUEST_OPTIONBYTES, 0},
    {GAMEMSG_REQUEST_PERSONRECORD, "DoMsg_GAMEMSG_REQUEST_PERSONNAMEINFO", &DoMsg_GAMEMSG_REQUEST_PERSONNAMEINFO, 4},
    {GAMEMSG_REQUEST_PERSONNAME, "DoMsg_GAMEMSG_REQUEST_PERSONNAME", &DoMsg_GAMEMSG_REQUEST_PERSONNAME, 4},
    {GAMEMSG_REQUEST_CHARSIGN, "DoMsg_GAMEMSG_REQUEST_CHARSIGN", &DoMsg_GAMEMSG_REQUEST_CHARSIGN, 2},
    {GAMEMSG_REQUEST_NOTICECHECK, "DoMsg_GAMEMSG_REQUEST_NOTICECHECK", &DoMsg_GAMEMSG_REQUEST_NOTICECHECK, 4},
};

}  // namespace

ServerRequestRows CharInfoRequestRows() { return kRows; }

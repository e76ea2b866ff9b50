/*
 * Turns the database's answers about accounts and their persons into characters in the game. The
 * slot list is forwarded entry by entry; the chosen person's full record then replaces the waiting
 * character, gets a corrected position, is entered in the hashes and sets off the messages and
 * requests of a login. Making, deleting or changing persons leads to RequestList, so the client's
 * list is read from the database again. Handlers that act on a character find it through an id in
 * the record and stop if it is gone. They share the server object's counters, caches and lists,
 * and kRows ties message types to handlers.
 */
#include "server/dbhandlers/LoginDBHandlers.h"

#include <cstdio>
#include <cstring>

#include "NLib/KeyCaches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NSession.h"
#include "NLib/NString.h"
#include "NLib/ServiceArea.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/items/cltSetItemInfo.h"
#include "common/protocol/SentBodies.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "NLib/Services.h"
#include "common/services/EventTimeQueries.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltLetterUnit.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltSkillRankManager.h"
#include "common/items/SkillTotals.h"
#include "common/records/cltSkillManager.h"
#include "common/records/ElixirInfo.h"
#include "server/dbhandlers/EventStructureDBHandlers.h"
#include "common/systems/cltServerRewardTables.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerLog.h"
#include "server/dbhandlers/DBFrame.h"

namespace {
constexpr UI16 kCalendarBase = 2000;  // the period's years, as the items' dates count them
// A stored year of 8 gives 2008, so the result compares directly with TodayDate, which holds the
// full year.
sDBDate4 Calendar(const cltDate& d) {
    return sDBDate4{static_cast<UI16>(kCalendarBase + d.uiYear), static_cast<UI8>(d.uiMonth), static_cast<UI8>(d.uiDay)};
}
// Packs a date into one number that sorts like the calendar: months stay below 13 and days below
// 32, so no part spills into the next. 31 December 2024 gives 842399 and 1 January 2025 gives
// 842433. The key is for comparing; the difference of two keys is not a number of days.
SI32 DateKey(const sDBDate4& d) { return (static_cast<SI32>(d.uiYear) * 13 + d.uiMonth) * 32 + d.uiDay; }
bool EventPeriodHoldsToday(const cltServer* server) {
    const SI32 today = DateKey(TodayDate(server));
    // Both ends belong to the period, so an event that starts and ends today holds today.
    return DateKey(Calendar(server->clEventStart)) <= today && today <= DateKey(Calendar(server->clEventEnd));
}
}  // namespace

// The date comes from the server's stored sTime, not from a fresh clock reading, so calls made
// while sTime is unchanged agree on the day.
sDBDate4 TodayDate(const cltServer* server) {
    return sDBDate4{server->sTime.wYear, static_cast<UI8>(server->sTime.wMonth), static_cast<UI8>(server->sTime.wDay)};
}

// One request serves two checks. With period it covers the event's first to last day as kind 3;
// without it both ends are today and the kind is 2.
void RequestEventCheck(cltServer* server, SI32 personId, SI32 charId, bool period) {
    constexpr SI16 kPeriodCheck = 3, kTodayCheck = 2;
    sDBRequest_EventCheck r{};
    r.clHead = sDBRequest_Head(DBMSG_REQUEST_EVENTCHECK, sizeof r);
    r.siPersonID = personId;
    r.siCharID = static_cast<SI16>(charId);
    r.clStart = period ? Calendar(server->clEventStart) : TodayDate(server);
    r.clEnd = period ? Calendar(server->clEventEnd) : TodayDate(server);
    r.siKind = period ? kPeriodCheck : kTodayCheck;
    server->SendDBMsg(0, &r, sizeof r);
}

namespace {

// The kind of a character that still waits for a person to be chosen; the login answer logs out a
// character of another kind first, unless it already holds the same person.
constexpr SI32 kWaitingKind = 9;
// Places in the 2926 body: six 4-byte status values fill bytes 0 to 23, bytes 24 to 31 stay 0, and
// the guild record starts at 32 and has to end before the unique at 72.
constexpr size_t kGuildCharInfoGuild = 32;
constexpr size_t kGuildCharInfoUnique = 72;
constexpr SI32 kMaxPersonKind = 400;
// A free tile is searched for on maps 0 to 399; a map from 400 up sends the person to map 1's
// start instead.
constexpr SI32 kMaxMapIndex = 400;
constexpr SI32 kFreeTileRange = 30;
constexpr SI32 kBlockedFlag = 32;
constexpr SI32 kStatusPair = 22;
constexpr SI32 kBeginnerLevel = 20;

// ---- 9: the list ----

// The present local time lies more than three days past the mark. A mark that is no calendar time
// keeps the slot: nothing is deleted on a record the server cannot read.
bool IsDeletionDue(const platform::SYSTEMTIME& now, const platform::SYSTEMTIME& marked) {
    // A mark with year 0 is unset, and the slot is kept without trying to convert it.
    if (marked.wYear == 0) return false;
    platform::FILETIME a{}, b{};
    if (!platform::SystemTimeToFileTime(&now, &a) || !platform::SystemTimeToFileTime(&marked, &b)) return false;
    // FILETIME counts steps of 100 nanoseconds: 60 seconds of 10,000,000 steps make 600,000,000 a
    // minute.
    constexpr UI64 kTicksPerMinute = 600000000ull;
    // Strictly later: at the exact moment the term ends the slot is still kept.
    return platform::FileTimeToTicks(a) > platform::FileTimeToTicks(b) + kDeleteAfterMinutes * kTicksPerMinute;
}

void CopyAddress(char (&out)[kNetAddressSize], const cltCharServer& c) {
    // Zeroed first, so without a session the request carries an empty address instead of leftover
    // stack bytes.
    std::memset(out, 0, sizeof out);
    if (const NSession* s = c.GetSession()) CopyStringN(out, s->GetIP(), sizeof out);
}

// 0 stands for a character without a person record; the list and deletion requests then go out
// with account number 0.
SI32 IdNumOf(const cltCharServer& c) { return c.GetPersonInfo() ? c.GetPersonInfo()->clBI.siIDNum : 0; }

void DoMsg_DBMSG_RESPONSE_PERSONLISTINFOGET(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PersonListInfoGet>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c) return;
    // May be null, in which case the list is still forwarded but nothing is remembered.
    sCharSlotInfo* kept = c->GetSlotRecords();
    for (SI32 slot = 0; slot < kListSlots; ++slot) {
        sCharSlotInfo entry;
        entry.clBI = r.clBI[slot];
        // The index is set from the loop, so an entry's index matches its place on the list
        // whatever the record held.
        entry.clBI.SetIndex(static_cast<UI8>(slot));
        entry.clIP.clCommon.siLevel = static_cast<SI16>(r.siLevel[slot]);
        std::memcpy(entry.clCharItem, r.clCharItem[slot], sizeof entry.clCharItem);
        entry.stDelTime = r.stDelTime[slot];
        // The remembered slots are what the recommender answer is later checked against. They are
        // written before the deletion test, so a slot about to be deleted is remembered too; its
        // deletion time is not.
        if (kept) {
            kept[slot].clBI = entry.clBI;
            kept[slot].clIP = entry.clIP;
            std::memcpy(kept[slot].clCharItem, entry.clCharItem, sizeof entry.clCharItem);
        }
        // A due slot is not shown. Its deletion is requested instead, and a successful answer to
        // that makes DoMsg_DBMSG_RESPONSE_PERSONDEL ask for the whole list again.
        if (IsDeletionDue(server->sTime, entry.stDelTime)) {
            sDBRequest_DelPerson del{};
            del.clHead = sDBRequest_Head(DBMSG_REQUEST_DELPERSON, sizeof del);
            // The answer is matched to a character by this id, so without it the renewed list
            // would reach nobody.
            del.clHead.usCharID = r.clHead.usCharID;
            del.siIDNum = IdNumOf(*c);
            del.siSlot = slot;
            del.siPersonID = entry.clBI.clPerson.GetPersonID();
            CopyAddress(del.szIP, *c);
            server->SendDBMsg(kPersonDBSession, &del, sizeof del);
            continue;
        }
        SendAnswer<GAMEMSG_RESPONSE_CHARLISTENTRY>(*c, entry);
    }
}

// 13: the check asks for nothing more.
void DoMsg_DBMSG_RESPONSE_PERSONLISTCHECK(cltServer*, const UI8*) {}

// ---- 15: the log-in ----

void StartPosOf(cltMapManager* maps, SI32 map, SI32& x, SI32& y) {
    // The position stays 0, 0 when the managers or the map's type are missing; CorrectLoginPos
    // uses that to recognise a village without a start.
    x = y = 0;
    const cltMapTypeManager* types = maps ? maps->GetMapTypeManager() : nullptr;
    const sMapTypeInfo* info = types ? types->GetInfo(maps->GetMapTypeUnique(map)) : nullptr;
    if (info) x = info->siStartX, y = info->siStartY;
}

// Copies as many bytes as the part has, not as many as the block has. A block may be longer and
// its tail is ignored; a part that outgrows its block stops the build instead of reading past it.
template <class Part, size_t N>
void CopyPart(Part& part, const UI8 (&block)[N]) {
    static_assert(sizeof(Part) <= N);
    std::memcpy(static_cast<void*>(&part), block, sizeof(Part));
}

// The new person record from the response's blocks.
void FillPerson(cltPersonInfo& p, const sDBResponse_PersonTotalInfoGetByIDNum& r) {
    // The fields are filled by raw copies, and those no block covers must read as zero rather than
    // as whatever the memory held.
    std::memset(static_cast<void*>(&p), 0, sizeof p);
    p.clBI = r.clBI;
    CopyPart(p.clIP, r.uiIP);
    CopyPart(p.clCharSkill, r.uiSkill);
    CopyPart(p.clCharItem, r.uiItem);
    CopyPart(p.clCharRank, r.uiRank);
    // The bank and stock blocks are copied by the block's size, unlike CopyPart, so a change to
    // either side must keep the block no larger than its field.
    std::memcpy(static_cast<void*>(&p.clBankMoney), r.uiBank, sizeof r.uiBank);
    std::memcpy(static_cast<void*>(&p.clStockAccount), r.uiStock, sizeof r.uiStock);
    CopyPart(p.clWorldMoney, r.uiWorldMoney);
    CopyPart(p.clMarketAccount, r.uiMarket);
    CopyPart(p.clRentHouse, r.uiShops);
    CopyPart(p.clHealthInfo, r.uiHealth);
    CopyPart(p.clQuestInfo, r.uiQuest);
    CopyPart(p.clHorseInfo, r.uiHorse);
    CopyPart(p.clNameValue, r.uiNameValue);
    CopyPart(p.clDailyQuest, r.uiDaily);
    CopyPart(p.clDailyQuest2, r.uiDaily2);
    CopyPart(p.clDailyQuest3, r.uiDaily3);
    CopyPart(p.clSummonInfo, r.uiSummon);
    p.siValue25 = r.siValue25;
    CopyPart(p.clBlock68, r.uiBlock68);
    CopyPart(p.clWorldMarketOrder, r.uiTradeAccount);
    p.clBI.siHomeVillage = r.siHomeVillage;
    // Cleared whatever the database sent; the login sets it to 3 again for a person who is ranked
    // now.
    p.clBI.uiValue215 = 0;  // the war-rank mark
    // names from the database end within their fields
    p.clBI.clPerson.szName[sizeof p.clBI.clPerson.szName - 1] = 0;
    // The account and the name are later read as C strings, which needs a closing zero inside each
    // array.
    p.clBI.szAccountID[sizeof p.clBI.szAccountID - 1] = 0;
}

// The event mark: the byte of the basic information before its 16-character text (the war-rank mark
// is the byte after that text).
bool IsEventMarked(const cltPersonInfo& p) { return p.clBI.uiValue196[2] != 0; }
void SetEventMark(cltPersonInfo& p, UI8 value) { p.clBI.uiValue196[2] = value; }

// The value sits 4 bytes into a plain byte block, so it is copied out instead of being read
// through a cast pointer. When it is not 0, CorrectLoginPos forces the held place and the
// character starts with the blocked flag.
bool IsHeld(const sDBResponse_PersonTotalInfoGetByIDNum& r) {
    SI32 value = 0;
    std::memcpy(&value, r.uiNameValue + 4, sizeof value);
    return value != 0;
}

void Send(cltServer* server, SI32 session, const void* record, size_t size) { server->SendDBMsg(session, record, size); }

void SendPersonRequest(cltServer* server, UI16 type, SI32 personId, UI16 charId = 0) {
    sDBRequest_Value r(type, personId);
    r.clHead.usCharID = charId;
    Send(server, 0, &r, sizeof r);
}

// Serves requests with and without a third value. The struct always holds all three, and the size
// decides whether the last one is sent: 20 bytes with it, 16 without.
void SendCharPersonRequest(cltServer* server, UI16 type, SI32 charId, SI32 personId, SI32 third, bool withThird) {
    struct {
        sDBRequest_Head clHead;
        SI32 siCharID, siPersonID, siThird;
    } r{sDBRequest_Head(type, 0), charId, personId, third};
    // The head is built with size 0 and gets the true size here; the same number is passed to the
    // send, so the header and the bytes sent agree.
    r.clHead.clHeader.uiSize = static_cast<UI16>(withThird ? 20 : 16);
    Send(server, 0, &r, r.clHead.clHeader.uiSize);
}

// The beginners' list: a person below level 20 takes the first free entry or else the entry at the
// next index, which then advances and wraps past the last; one of 20 or above leaves it.
void UpdateBeginners(cltServer* server, SI32 unique, SI32 level) {
    SI32* list = server->siBeginner;
    const SI32 n = cltServer::kBeginnerListSize;
    // Leaving the list writes 0, which the search for a free entry below accepts, so the place can
    // be used again.
    if (level >= kBeginnerLevel) {
        for (SI32 i = 0; i < n; ++i)
            if (list[i] == unique) list[i] = 0;
        return;
    }
    // Someone already listed keeps the one entry, so repeated logins do not fill the list with
    // duplicates.
    for (SI32 i = 0; i < n; ++i)
        if (list[i] == unique) return;
    for (SI32 i = 0; i < n; ++i)
        if (list[i] < 1) {
            list[i] = unique;
            return;
        }
    // The index lives in the server object between calls, so it is brought into range before it is
    // used.
    if (server->siBeginnerNext < 0 || server->siBeginnerNext >= n) server->siBeginnerNext = 0;
    // The list is full at this point and the entry at the index is overwritten. With the index on
    // the last entry, that one is replaced and the index returns to 0.
    list[server->siBeginnerNext] = unique;
    if (++server->siBeginnerNext >= n) server->siBeginnerNext = 0;
}

// The service area decides. China takes the mark and the playing time from the record, QZTChina
// only logs the values the character already has, and elsewhere both are set to 0, so nothing
// stays from the slot's earlier occupant.
void ApplyTiredSystem(cltServer* server, cltCharServer& c, const sDBResponse_PersonTotalInfoGetByIDNum& r) {
    if (server->IsWhereServiceArea(ConstServiceArea_China)) {
        c.bTiredSystem = r.bTiredSystem;
        c.dwPlayingTime = r.dwPlayingTime;
    } else if (server->IsWhereServiceArea(ConstServiceArea_QZTChina)) {
        if (cltLog* log = MainManager<cltLog>(server))
            log->Write("Config\\TiredSystemLog.log",
                       "[DoMsg_DBMSG_RESPONSE_PERSONTOTALINFOGETBYIDNUM]szAccountID : %s - bTiredSystem : %d  ,dwPlayingTime:%d",
                       r.clBI.szAccountID[sizeof r.clBI.szAccountID - 1] == 0 ? r.clBI.szAccountID : "",
                       static_cast<int>(c.bTiredSystem), static_cast<int>(c.dwPlayingTime));
    } else {
        c.bTiredSystem = 0;
        c.dwPlayingTime = 0;
    }
}

// Dated items near or past their end: a warning, and for one past it the expiry request, unless
// expiries are off (country switch 6) or the item is of rare grade 5.
void CheckItemPeriods(cltServer* server, cltCharServer& c, SI32 id, SI32 personId) {
    constexpr SI32 kKeptRareGrade = 5;
    // Warnings start below 3 days: 2, 1 and 0 days left bring a warning alone, -1 brings the
    // expiry request and the warning.
    constexpr SI32 kWarnDays = 3;
    constexpr SI32 kExpiryValue = 1;
    const cltItemManager* items = MainManager<cltItemManager>(server);
    cltPersonInfo* person = c.GetPersonInfo();
    if (!person) return;
    for (SI32 slot = 0; slot < MAX_ITEM_PER_PERSON; ++slot) {
        const cltItem& item = person->clCharItem.clItem[slot];
        // Passes over empty slots, items without a use-by day and items that IsNotEnchanted
        // reports.
        if (item.siUnique <= 0 || item.uiDateUseDay == 0 || item.IsNotEnchanted(items)) continue;
        SI32 days = 0;
        if (!server->GetItemRemainDays(&item, days) || days >= kWarnDays) continue;
        if (days < 0) {
            // The continue skips the warning as well, so an item that is kept past its date causes
            // no message at each login.
            if (server->IsCountrySwitch(6) || item.GetRareGrade() == kKeptRareGrade) continue;
            sMsgCharItemUpdate r{};
            // The request only reports the expiry; the item is not removed from the slot here.
            r.Init(DBMSG_REQUEST_USEITEM, id, personId, slot, &item, kExpiryValue);
            server->SendDBMsg(0, &r, sizeof r);
        }
        const sMsgItemExpired warning{item.siUnique, days};
        SendAnswer<GAMEMSG_RESPONSE_ITEMEXPIRED>(c, warning);
    }
}

// The letters of the villages whose shares the person holds: the meeting's vote has begun (41);
// a chief-less village whose succession began at least six months ago, the person holding 3% of
// its shares or more, before the year runs out (49, dated the year's end).
void SendStockLetters(cltServer* server, const cltPersonInfo& person, SI32 personId) {
    // The window is reckoned in months of 30 and years of 360, so six months are 180.
    constexpr SI32 kMonth = 30, kYear = 360;
    cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
    if (!halls) return;
    const cltRankManager* ranks = MainManager<cltRankManager>(server);
    cltDate today;
    today.MakeFromWord(server->uiGameDate);
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 village = 0, shares = 0;
        person.clStockAccount.GetHolding(i, village, shares);
        // A holding without a village number is skipped, and so is a village that has no unit.
        cltCityHallUnit* unit = village != 0 ? halls->GetCityHallUnit(village) : nullptr;
        if (!unit) continue;
        if (unit->clMeeting.siCount > 0) {
            const sLetterMeetingVote letter{LETTER_MEETING_VOTE, sizeof(sLetterMeetingVote), static_cast<SI16>(village)};
            server->SendLetterMsg(personId, &letter, sizeof letter);
        }
        const cltCityHallPart& hall = unit->Record();
        const sRankInfo* chief = ranks ? ranks->GetRank(RANKTYPE_CITYHALL, village) : nullptr;
        // The succession letter is for a village whose succession state is 0, whose chief date is
        // set and whose chief's rank is empty; anything else ends this village's turn.
        if (hall.uiSuccessionState != 0 || hall.siChiefDate == 0 || (chief && chief->clPerson.GetPersonID() != 0)) continue;
        cltDate first, second;
        first.MakeFromWord(static_cast<UI32>(hall.siChiefDate));
        second.MakeFromWord(static_cast<UI32>(hall.siSuccessionDate));
        // A succession date before the chief date belongs to no current succession, and a total of
        // 0 shares would let the next test pass for everyone.
        if (second.GetDateVary() < first.GetDateVary() || hall.siTotalStock <= 0) continue;
        // Compares shares / total with 3% without dividing, in 64 bits so the products cannot
        // overflow. Of 1000 shares, 30 give 3000 against 3000 and pass; 29 give 2900 and do not.
        if (static_cast<SI64>(shares) * 100 < static_cast<SI64>(hall.siTotalStock) * 3) continue;
        const SI32 now = today.GetDateVary(), since = second.GetDateVary();
        // The letter goes out from 180 up to 359 after the succession date; at 360 the year has
        // run out.
        if (now < since + 6 * kMonth || now >= since + kYear) continue;
        cltDate end = second;
        end.uiYear = second.uiYear + 1;
        const sLetterSuccession letter{LETTER_SUCCESSION, sizeof(sLetterSuccession), village, end.GetWord(), 0, {}};
        server->SendLetterMsg(personId, &letter, sizeof letter);
    }
}

// The villages whose meeting asks this person for an answer (open, voting begun, not yet answered).
void SendMeetingAsks(cltServer* server, cltCharServer& c, const cltPersonInfo& person, SI32 personId) {
    cltCityHallManager* halls = MainManager<cltCityHallManager>(server);
    if (!halls) return;
    // The client gets the whole array, so the places after the last village stay 0.
    SI32 asks[cltServer::kMaxCharsPerVillageList] = {};
    SI32 n = 0;
    // The second condition stops the search when the array is full, which keeps asks[n++] within
    // bounds.
    for (SI32 i = 0; i < cltStockAccount::kHoldings && n < cltServer::kMaxCharsPerVillageList; ++i) {
        SI32 village = 0, shares = 0;
        person.clStockAccount.GetHolding(i, village, shares);
        const cltCityHallUnit* unit = village != 0 ? halls->GetCityHallUnit(village) : nullptr;
        // The meeting has to be open with its voting begun, both marked by 1.
        if (!unit || unit->clMeeting.siStatus != 1 || unit->clMeeting.siCount != 1) continue;
        for (const sMeetingVote& v : unit->clMeeting.clVoter)
            if (v.clPerson.GetPersonID() == personId && v.siValue32 == 0) {
                asks[n++] = village;
                // One entry per village is enough, even if the person appears twice among the
                // voters.
                break;
            }
    }
    if (n > 0) SendAnswer<GAMEMSG_RESPONSE_GENERALMEETINGLETTER>(c, asks);
}

// The body of 2926: six guild status values, 8 bytes 0, the person's guild record, its char unique.
void GuildCharInfoBody(UI8 (&body)[kGuildCharInfoBody], const SI32* status, const sPersonGuildInfo* guild, SI32 unique) {
    // Clearing the body first is what makes a null status or guild read as zeros, which is how the
    // callers express a cleared guild.
    std::memset(body, 0, sizeof body);
    if (status) std::memcpy(body, status, GUILD_STATUS_VALUES * sizeof(SI32));
    if (guild) std::memcpy(body + kGuildCharInfoGuild, guild, sizeof *guild);
    std::memcpy(body + kGuildCharInfoUnique, &unique, sizeof unique);
}

// One 2926 per applicant entry of the person's guild (the person's own entry cleared), or one
// cleared 2926 without a guild.
void SendGuildInfo(cltServer* server, cltCharServer& c, const cltPersonInfo& person, SI32 personId) {
    cltGuildManager* guilds = MainManager<cltGuildManager>(server);
    const cltGuild* guild = guilds ? guilds->GetGuild(person.clBI.clGuild.siGuildUnique) : nullptr;
    UI8 body[kGuildCharInfoBody];
    const SI32 unique = c.GetCharUnique();
    if (!guild) {
        GuildCharInfoBody(body, nullptr, nullptr, unique);
        SendAnswer<GAMEMSG_RESPONSE_GUILD_CHARINFO>(c, body);
        return;
    }
    // The loop sends one message per entry of the applicant array without skipping unused ones, so
    // the number of messages is the array's length, not the number of applicants.
    for (const sGuildApplicant& applicant : guild->clApplicant) {
        const bool own = applicant.siPersonID == personId;
        GuildCharInfoBody(body, own ? nullptr : guild->clStatus.siAbility, own ? nullptr : &person.clBI.clGuild, unique);
        SendAnswer<GAMEMSG_RESPONSE_GUILD_CHARINFO>(c, body);
    }
}

// Feeds the statistics of logins by weapon type, for persons of level 30 and above. The slot is
// tested because it indexes the person's items.
void CountWeaponLogin(cltServer* server, cltCharServer& c, const cltPersonInfo& person, SI32 level) {
    constexpr SI32 kCountedAbove = 29;
    const SI32 slot = c.siEquipSlot[0];
    const cltItemManager* items = MainManager<cltItemManager>(server);
    if (level <= kCountedAbove || slot < 0 || slot >= MAX_ITEM_PER_PERSON || !items) return;
    const SI32 type = items->GetItemType(person.clCharItem.clItem[slot].siUnique);
    // Types from sword to staff are counted under their own number; anything else, an empty hand
    // included, goes to entry 0.
    const SI32 counted = type >= ITEMTYPE_SWORD && type <= ITEMTYPE_STAFF ? type : 0;  // 0: any other
    ++server->siLoginsByWeapon[counted];
}

// Whether the guild manager names a best guild whose member entries hold the person.
bool IsBestGuildMember(cltServer* server, SI32 personId) {
    cltGuildManager* guilds = MainManager<cltGuildManager>(server);
    const cltGuild* best = guilds ? guilds->GetGuild(guilds->siLastYearBestGuild) : nullptr;
    // Unused member entries may hold 0, so a person id of 0 must not reach the comparison.
    if (!best || personId <= 0) return false;
    for (const sGuildMember& m : best->clMember)
        if (m.siPersonID == personId) return true;
    return false;
}

// The four set-item values: the set worn, and with the set-item switch the two further sets.
void SendSetItems(cltServer* server, cltCharServer& c, SI32 id) {
    constexpr SI32 kSetItemSwitch = 153;
    const cltItemManager* items = MainManager<cltItemManager>(server);
    cltCharManager* cm = MainManager<cltCharManager>(server);
    // Starts at zero, so a missing manager or a switch that is off still sends a complete answer;
    // the fourth value stays 0 in each case.
    SI16 values[4] = {};
    if (items && items->pclSetItemInfo && cm) {
        // Required by FindSetOfPerson as an output, but the count is not used here.
        SI32 matched = 0;
        values[0] = static_cast<SI16>(items->pclSetItemInfo->FindSetOfPerson(cm, id, matched, 0));
        if (server->IsCountrySwitch(kSetItemSwitch)) {
            values[1] = static_cast<SI16>(items->pclSetItemInfo->FindSetOfPerson(cm, id, matched, 1));
            values[2] = static_cast<SI16>(items->pclSetItemInfo->FindSetOfPerson(cm, id, matched, 2));
        }
    }
    // The character keeps the same values that its client is sent.
    std::memcpy(c.siSetItem, values, sizeof values);
    SendAnswer<GAMEMSG_RESPONSE_SETITEMSTATE>(c, values);
}

// Today (the main object's calendar date) within the event period asks for the period's check; a
// person with the event mark whose second event check has not run asks for today's.
// The person enters the ranking of every ranked skill it has mastered (its total at least the
// skill's maximum level); of the skills it leads, each one of a higher level than the last takes the
// mark from its former leader, and the person carries the last of them.
void EnterSkillRanking(cltServer* server, cltCharServer& c, const cltPersonInfo& person) {
    cltSkillRankManager* ranks = MainManager<cltSkillRankManager>(server);
    const cltSkillManager* skills = MainManager<cltSkillManager>(server);
    if (!ranks || !skills) return;
    const SI32 personId = c.GetPersonID();
    SI32 best = 0, mark = 0;
    for (SI32 skill = 1; skill < MAX_SKILL_NUMBER; ++skill) {
        const cltSkillInfo* info = skills->GetSkillInfo(skill);
        // Skills without the NOTWEAPON attribute are left out of the ranking.
        if (!info || !(info->siSkillAtb & SKILLATB_NOTWEAPON)) continue;
        const SI32 total = GetTotalSkillLevelOver(&person.clCharSkill, skill, person.clCharItem.clItem);
        if (total <= 0 || total < info->siMaxSkillLevel) continue;
        // Read before Enter, which may put this person first; afterwards the former leader could
        // no longer be found.
        const SI32 former = ranks->GetFirstPersonId(skill);
        // Enter runs for each mastered skill, but a mark needs a total above the best so far.
        // Leading skills 5, 8 and 12 with totals 30, 30 and 40 gives mark 5, skips 8 and ends with
        // mark 12.
        if (!ranks->Enter(skill, personId, total) || total <= best) continue;
        best = total;
        mark = skill;
        if (former != personId)
            if (cltCharServer* leader = DBOnlinePerson(server, former)) leader->clAnswers.siSkillRankMark = 0;
    }
    // Set even when nothing is led, so a mark left from before is cleared to 0.
    c.clAnswers.siSkillRankMark = mark;
}

// The two checks are independent and one login may send both. A start date of 0 means no event
// period is set and rules out the first.
void RequestEventChecks(cltServer* server, const cltPersonInfo& person, SI32 personId, SI32 id) {
    constexpr SI32 kEventCheckFlag2 = 2;  // of the seven event-check flags
    if (server->clEventStart.GetWord() != 0 && EventPeriodHoldsToday(server)) RequestEventCheck(server, personId, id, true);
    if (IsEventMarked(person) && person.clBI.uiOption[kEventCheckFlag2] == 0) RequestEventCheck(server, personId, id, false);
}

// Puts the chosen person into the game. The numbered steps depend on their order: the record is
// completed and its position corrected before SetChar, whatever belongs to the placed character
// comes after it, and the make record is built when looks and horse are known. The messages and
// requests that expect a character in the world come last.
void DoMsg_DBMSG_RESPONSE_PERSONTOTALINFOGETBYIDNUM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PersonTotalInfoGetByIDNum>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    const SI32 id = r.clHead.usCharID;
    cltCharServer* c = DBCharOfId(server, id);
    cltCharManager* cm = MainManager<cltCharManager>(server);
    if (!c || !cm) return;
    const SI32 personId = r.clBI.clPerson.GetPersonID();
    // 1. a person already in stays as it is; another person of the connection leaves first
    if (c->GetKind() != kWaitingKind) {
        // A second answer for the same person changes nothing, so a repeated request cannot reset
        // a character already in play.
        if (c->GetPersonID() == personId) return;
        c->Logout(1);
    }
    // 2.
    const SI32 kind = r.clBI.GetKind();
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(server);
    // The kind is tested before DeleteChar and SetChar, so an unknown one ends the login with a
    // report and no character is built from it.
    if (kind > kMaxPersonKind || !kinds || !kinds->GetKindInfo(kind)) {
        ServerReport(server, "Fds39fj", "idnum:%d index:%d personid:%d kind:%d", static_cast<int>(r.clBI.siIDNum),
                     static_cast<int>(r.clBI.GetIndex()), static_cast<int>(personId), kind);
        return;
    }
    // 3.
    const SI32 oldLevel = c->GetLevel();
    // Taken before DeleteChar, while the character still holds it, so the new person goes on under
    // the same unique; without a positive one the character's id serves.
    const SI32 unique = c->GetCharUnique() > 0 ? c->GetCharUnique() : id;
    cm->DeleteChar(id);
    // 4.
    auto person = std::make_unique<cltPersonInfo>();
    FillPerson(*person, r);
    // Filled step by step, given to SetChar and later pointed to by the make record, so the
    // blocked flag reaches both.
    sCharStatus status;
    status.siValue1 = kStatusPair;
    status.siValue2 = 0;
    sCharIdentity identity;
    // 5.
    SendStockLetters(server, *person, personId);
    // 6. (the elixir is set on the placed character, step 13)
    // 7.
    if (server->IsCountrySwitch(101)) SetEventMark(*person, 1);
    // 8.
    const SI32 home = person->clBI.siHomeVillage;
    // The residents are told before the person is placed; a person without a village or a name
    // causes no notice.
    if (home > 0 && person->clBI.clPerson.szName[0] != 0) {
        struct {
            SI32 siVillage;
            char szName[20];
        } body{home, {}};
        std::memcpy(body.szName, person->clBI.clPerson.szName, sizeof body.szName);
        cltMsg msg = SentMsg<GAMEMSG_RESPONSE_VILLAGE_NOTICE>(body);
        cm->SendMsgToVillageResidents(msg, home);
    }
    // 9.
    if (cltItemManager* items = MainManager<cltItemManager>(server))
        for (SI32 slot = 0; slot < MAX_SHAPE_ITEM; ++slot)
            if (const SI32 u = person->clCharItem.clItem[slot].siUnique; u > 0) items->AddItemStatEquipNum(u, 1);
    // 10.
    SI32 villages[cltServer::kMaxCharsPerVillageList];
    // The list as it stands before the character is placed; it is sent after the hashes are set.
    std::memcpy(villages, server->siVillage1170, sizeof villages);
    // 12.
    const SI32 level = person->clIP.GetLevel();
    // Takes the level from the record, since the character has none of this person's values yet.
    sLoginPos pos = CorrectLoginPos(server, person->clBI.GetMapIndex(), person->clBI.GetX(), person->clBI.GetY(), level,
                                    IsHeld(r), id);
    if (pos.bHeld) status.siStatus |= kBlockedFlag;
    cltMapManager* maps = MainManager<cltMapManager>(server);
    cltMapCommon* map = maps ? maps->GetMap(pos.siMap) : nullptr;
    if (map) {
        SI32 fx = 0, fy = 0;
        // Other characters may stand on the saved tile, so a free one is looked for within 30 of
        // it. If none is found, the person starts on map 1.
        if (pos.siMap >= 0 && pos.siMap < kMaxMapIndex && map->FindEmptyPosNear(kind, pos.siX, pos.siY, kFreeTileRange, fx, fy, false)) {
            pos.siX = fx, pos.siY = fy;
        } else {
            // map 1's start, and map 1 with it, so that position and map agree
            pos.siMap = 1;
            StartPosOf(maps, 1, pos.siX, pos.siY);
        }
    } else {
        ServerLogError(server, "No Land Area:%d id:%d", static_cast<int>(pos.siMap), static_cast<int>(id));
        // Without such a map the place is all zeros, but a held person stays held.
        pos = {0, 0, 0, pos.bHeld};
    }
    // The corrected place has to be in the record before SetChar receives it, and the next save
    // would otherwise still know the old one.
    person->clBI.SetMapIndex(static_cast<SI16>(pos.siMap));
    person->clBI.SetX(static_cast<SI16>(pos.siX));
    person->clBI.SetY(static_cast<SI16>(pos.siY));
    // 13.
    if (SetChar(id, unique, 0, 0, &identity, person.get(), &status) == 0) return;
    (void)oldLevel;
    // From here on changes go to the record the character itself gives out, not to the local one
    // that was passed in.
    cltPersonInfo& p = *c->GetPersonInfo();
    // 6. the elixir as the database keeps it
    if (server->IsCountrySwitch(154)) {
        cltElixirInfo elixir;
        elixir.uiEndDate = static_cast<UI32>(r.siExtraValue);
        elixir.uiMultiple = r.uiExtraByte;
        const SI16* v = r.siExtraShort;
        // The seven short values come in a fixed order: bonus, strength, dexterity, life, magic,
        // hand and wisdom.
        elixir.siBonus = v[0], elixir.siStr = v[1], elixir.siDex = v[2], elixir.siLife = v[3];
        elixir.siMag = v[4], elixir.siHnd = v[5], elixir.siWis = v[6];
        c->SetTimedRecord(elixir, false);
    }
    // 11.
    CountWeaponLogin(server, *c, p, level);
    // 14.
    server->RemoveHashes(nullptr, personId);
    // A failed insertion is logged and the login goes on. The person's earlier entries were
    // removed just above, so they cannot lead to a former character id.
    if (!server->AddNameHash(c->GetName(), id))
        ServerLogError(server, "pclHashTable->Insert name:%s id:%d", c->GetName(), static_cast<int>(id));
    if (!server->AddPersonHash(personId, id))
        ServerLogError(server, "pclPersonHashTable->Insert personid:%d id:%d", static_cast<int>(personId),
                       static_cast<int>(id));
    SendAnswer<GAMEMSG_RESPONSE_VILLAGEMARKS>(*c, villages);
    // 15.
    CheckItemPeriods(server, *c, id, personId);
    // 16. the worn equipment's looks, which the make record carries to the person and the others
    c->BuildLooks(c->clParam.clPackedChar);
    // 17. the current horse's values for the make record
    sCharMakeArgs args;
    if (const cltHorse* horse = p.clHorseInfo.GetCurrentHorse()) {
        constexpr SI16 kOilHorse = 17;
        args.siHorseType = horse->siHorseType;
        args.siValue14[0] = horse->clPremiumStartDate.GetDateVary();
        args.siValue14[1] = horse->siPremiumYears;
        args.uiValue17a = p.clHorseInfo.uiRiding;
        // riding time counted in the last session does not carry over: the oil horse's meter stops
        constexpr SI32 kOilHorseMeter = 2;
        if (horse->siHorseType == kOilHorse && p.clHorseInfo.uiRiding == 1 && p.clBI.clTimeUse.GetValue(kOilHorseMeter) > 0)
            p.clBI.clTimeUse.Stop(kOilHorseMeter);
    }
    // 18.
    if (IsEventMarked(p)) ++server->siEventMarkedPersons;
    // 19. a member of the best guild carries its mark
    if (IsBestGuildMember(server, personId)) c->clAnswers.uiBestGuildMark = 1;
    // 20. the active weapon's grade at its skill's level
    if (const SI32 grade = c->WeaponSkillGradeAt(-1, 0); grade >= 1 && grade <= 6)
        c->uiWeaponSkillGrade = static_cast<UI8>(grade);
    // 21, 23. (the make record names no place for the buffs' flags, buff 30's power or the weapon
    // skill's grade yet)
    args.siKind = kind;
    args.siCharUnique = unique;
    args.siLevel = c->GetLevel();
    args.siLife = c->GetLife();
    args.siX = pos.siX, args.siY = pos.siY, args.siMapIndex = pos.siMap;
    args.siHomeVillage = home;
    args.pclIdentity = &identity;
    args.pclStatus = &status;
    args.pclRank = &p.clCharRank;
    args.pclGuild = &p.clBI.clGuild;
    args.pclBlock68 = &p.clBI.clBlock68;
    // Points to the looks that BuildLooks wrote in step 16, so that step has to stay ahead of
    // make.Set.
    args.pclPacked = &c->clParam.clPackedChar;
    // 22.
    bool warRanked = server->siSpecialPersonID != 0 && server->siSpecialPersonID == personId;
    for (const cltWarRankInfo& w : server->clWarRank) warRanked = warRanked || w.Ranks(personId);
    if (warRanked) {
        p.clBI.uiValue215 = 3;
        // Announces the changed mark; the make record was given no field for it above.
        c->SetUpdateSwitch(eUpdateKind::CharFlag, 1, 0);
    }
    sCharMakeInfo make;
    // args holds pointers to the local identity and status and into the character's record, so
    // those must be complete by now.
    make.Set(args);
    // the client places no character, its own included, before it has the world's settings
    sMsgServerSettings settings{};
    settings.siWorldValue = server->siTuning[cltCommonLogic::kTeacherLevelTuning];
    (void)sSentBodySite<GAMEMSG_RESPONSE_SERVER_SETTINGS, kServerSettingsBody>::kKept;
    SendToOwnClient(*c, GAMEMSG_RESPONSE_SERVER_SETTINGS, &settings, kServerSettingsBody);
    SendAnswer<GAMEMSG_RESPONSE_SETMYCHAR>(*c, make);
    // 24.
    SendPersonRequest(server, DBMSG_REQUEST_PERSONVALUE1566, personId);
    SendCharPersonRequest(server, DBMSG_REQUEST_PERSONVALUE5516, id, personId, 1, true);
    SendCharPersonRequest(server, DBMSG_REQUEST_PERSONVALUE9019, id, personId, 1, true);
    // 25.
    if (const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(server)) {
        // A post's place in this array is also its place in uiMinisterMark.
        const SI32 posts[2] = {MINISTER_HOZO, MINISTER_HYUNGZO};
        for (SI32 i = 0; i < 2; ++i)
            if (const cltMinister* m = ministers->GetMinister(posts[i]); m && m->IsHolder(personId))
                c->clAnswers.uiMinisterMark[i] = 1;
    }
    // 26.
    if (server->uiNoticeFlag) {
        const SI32 zero = 0;
        SendAnswer<GAMEMSG_RESPONSE_IGNORED113>(*c, zero);
    }
    // 27.
    if (server->IsCountrySwitch(88)) SendPersonRequest(server, DBMSG_REQUEST_PERSONVALUE375, personId, static_cast<UI16>(id));
    if (server->IsCountrySwitch(148)) SendCharPersonRequest(server, DBMSG_REQUEST_PERSONVALUE9062, id, personId, 0, false);
    SendPersonRequest(server, DBMSG_REQUEST_PERSONVALUE9068, personId);
    if (server->IsCountrySwitch(155)) {
        cltEventTimeQueries& events = MainService<cltEventTimeQueries>();
        if (events.IsEventTime("ValentineEvent", &server->sTime))
            SendPersonRequest(server, DBMSG_REQUEST_PERSONVALUE9078, personId);
    }
    // 28.
    if (level < 100) EnterSkillRanking(server, *c, p);
    // 29.
    ++server->siLogins;
    // 30.
    if (r.uiLetter52) {
        // The letter is nothing but its head: kind 52 and a size of 4, the length of these two
        // numbers.
        const UI16 letter[2] = {52, 4};
        server->SendLetterMsg(personId, letter, sizeof letter);
    }
    // 31.
    const struct {
        SI32 siCountry;
        SI32 siShow;
    } country{p.clBI.siCountryCode, p.clBI.uiShowCountry};
    SendAnswer<GAMEMSG_RESPONSE_SETCOUNTRY>(*c, country);
    SendAnswer<GAMEMSG_RESPONSE_SOUNDOPTION>(*c, p.clBI.uiValue349);
    // 32.
    SendMeetingAsks(server, *c, p, personId);
    // 33.
    UpdateBeginners(server, unique, level);
    // 34.
    SendGuildInfo(server, *c, p, personId);
    // 35. the home village's seasonal kinds; a person without a village gets zeros
    if (home < 1) {
        // The zeros are sent so the client does not go on showing the kinds of a village from an
        // earlier character.
        const SI32 zeros[4] = {};
        SendAnswer<GAMEMSG_RESPONSE_RPCOUNTERS>(*c, zeros);
    } else if (cltCityHallManager* halls = MainManager<cltCityHallManager>(server)) {
        if (cltCityHallUnit* unit = halls->GetCityHallUnit(home)) SendSeasonKinds(server, home, unit->Record());
    }
    // 36.
    SendSetItems(server, *c, id);
    // 37.
    ApplyTiredSystem(server, *c, r);
    // 38. the forms the person owns are the character's, whose earlier occupant's go
    static_assert(sizeof c->clTransform == sizeof r.uiTransform);
    // The whole block is overwritten, which is what removes the earlier occupant's forms.
    std::memcpy(static_cast<void*>(&c->clTransform), r.uiTransform, sizeof c->clTransform);
    SendAnswer<GAMEMSG_RESPONSE_TRANSFORM_INFO>(*c, c->clTransform);
    const SI32 one = 1;
    SendAnswer<GAMEMSG_RESPONSE_IGNORED8064>(*c, one);
    // 39.
    RequestEventChecks(server, p, personId, id);
    // 40.
    if (!server->IsWhereServiceArea(ConstServiceArea_Europe) && p.clBI.clRecommender.GetPersonID() == 0) {
        const UI8 flag = 1;
        SendAnswer<GAMEMSG_RESPONSE_RECOMMEND_ASK>(*c, flag);
    }
    // 41.
    SendAnswer<GAMEMSG_RESPONSE_SERVER_TIME>(*c, server->sTime);
    // 42.
    SendPersonRequest(server, DBMSG_REQUEST_PERSONVALUE9074, personId, static_cast<UI16>(id));
    if (server->IsCountrySwitch(154)) SendPersonRequest(server, DBMSG_REQUEST_PERSONVALUE9086, personId, static_cast<UI16>(id));
}


// ---- the account's changes ----

constexpr UI16 kRecommenderLetter = 15;
// Above this level a refused level does not close the connection; 99 is the last one that does.
constexpr SI32 kLevelCloseBelow = 100;
constexpr SI32 kLevelCloseCount = 10;
// The notice of a refused level, in the edition's code page (CP949).
constexpr char kBadDataNotice[] =
    "\xBA\xCE\xC0\xFB\xC0\xFD\xC7\xD1 \xB5\xA5\xC0\xCC\xC5\xCD\xB7\xCE \xC0\xCE\xC7\xD8 "
    "\xC1\xA2\xBC\xD3\xC0\xBB \xC1\xBE\xB7\xE1\xC7\xD5\xB4\xCF\xB4\xD9.";
constexpr char kNoName[] = "[NONAME]";

// The list again (8 on session 1) for the waiting character's account.
void RequestList(cltServer* server, const cltCharServer& c, UI16 charId) {
    // The account number comes from the character's person record, and the character id in the
    // head lets the answer find its way back.
    sDBRequest_PersonListInfoGet r(DBMSG_REQUEST_PERSONLISTINFOGET, IdNumOf(c));
    r.clHead.usCharID = charId;
    server->SendDBMsg(kPersonDBSession, &r, sizeof r);
}

void DoMsg_DBMSG_RESPONSE_EMPTY(cltServer*, const UI8*) {}

// Results 0 and -1 end here. With 1 the new person may get the creation reward, if its event is
// running; any further value renews the list without a reward.
void DoMsg_DBMSG_RESPONSE_PERSONMAKE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PersonMake>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || r.siResult == 0 || r.siResult == -1) return;
    if (r.siResult == 1) {
        cltEventTimeQueries& events = MainService<cltEventTimeQueries>();
        const cltServerRewardTables* rewards = MainManager<cltServerRewardTables>(server);
        if (rewards && events.IsEventTime("CreateCharReward", &server->sTime))
            rewards->clCreateChar.Give(r.siPersonID);
    }
    ++server->siMadePersons;
    RequestList(server, *c, r.clHead.usCharID);
}

// A guild whose master is gone: every online member and applicant loses the guild record and
// tells the characters around; the war and member tables start again.
void DissolveGuild(cltServer* server, cltGuild& guild) {
    auto clear = [&](SI32 personId) {
        // Members who are not online are passed over, since there is no character in memory to
        // correct.
        cltCharServer* m = DBOnlinePerson(server, personId);
        if (!m || !m->GetPersonInfo()) return;
        std::memset(static_cast<void*>(&m->GetPersonInfo()->clBI.clGuild), 0, sizeof m->GetPersonInfo()->clBI.clGuild);
        UI8 body[kGuildCharInfoBody];
        // Null status and guild give the cleared form of the message, carrying just the
        // character's unique.
        GuildCharInfoBody(body, nullptr, nullptr, m->GetCharUnique());
        cltMsg msg = SentMsg<GAMEMSG_RESPONSE_GUILD_CHARINFO>(body);
        m->SendClientMsg(msg, 1);
    };
    for (const sGuildMember& member : guild.clMember) clear(member.siPersonID);
    for (const sGuildApplicant& applicant : guild.clApplicant) clear(applicant.siPersonID);
    std::memset(static_cast<void*>(guild.clMember), 0, sizeof guild.clMember);
}

// The deleted person's sell orders as the database left them: each goes into the market's book
// where its slot holds goods, and the type index learns of it under the item the slot held before,
// so that an emptied order leaves the list of its former type.
void WriteSellOrders(cltServer* server, const sDBResponse_PersonDel& r) {
    cltMarketManager* market = MainManager<cltMarketManager>(server);
    cltTradeOrderManager* book = market ? market->GetOrderBook() : nullptr;
    if (!book) return;
    for (const auto& bytes : r.uiOrder) {
        cltTradeOrder order;
        std::memcpy(static_cast<void*>(&order), bytes, sizeof order);
        // The index comes from the database and addresses the book, so it is checked before
        // GetOrder is called.
        if (order.siIndex < 0 || order.siIndex >= cltMarketManager::kBookSize) continue;
        const cltTradeOrder* slot = book->GetOrder(ORDERMODE_SELL, order.siIndex);
        // An empty slot is left alone; the answer updates orders the book already knows and adds
        // none.
        if (!slot || slot->clItem.siUnique <= 0) continue;
        // Read before SetOrder, which may overwrite the slot. If the slot held item 120 and the
        // order returns with item 0, the index is still told about 120.
        const SI32 formerUnique = slot->clItem.siUnique;
        if (!book->SetOrder(ORDERMODE_SELL, &order)) continue;
        // A copy, so the former item goes to the index alone while the book receives the order as
        // it came.
        cltTradeOrder indexed = order;
        indexed.clItem.siUnique = static_cast<SI16>(formerUnique);
        market->IndexOrder(&indexed);
    }
}

void DoMsg_DBMSG_RESPONSE_PERSONDEL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PersonDel>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || !PassesDBResult(r.siResult, eDBResultTest::One)) return;
    ++server->siDeletedPersons;
    RequestList(server, *c, r.clHead.usCharID);
    // Asks for the meeting of the village where the character stands, as the deleted person may
    // have had a part in it.
    sDBRequest_Value meeting(DBMSG_REQUEST_GENERALMEETINGINFO, c->GetMapIndex());
    server->SendDBMsg(0, &meeting, sizeof meeting);
    cltGuild left;
    std::memcpy(static_cast<void*>(&left), r.uiGuild, sizeof left);
    cltGuildManager* guilds = MainManager<cltGuildManager>(server);
    // A record with no guild number means the person was in no guild, and nothing is looked up.
    cltGuild* kept = guilds && left.siUnique > 0 ? guilds->GetGuild(left.siUnique) : nullptr;
    if (kept) {
        // DissolveGuild walks the members of the record held in memory, so it has to run before
        // the copy below replaces them.
        if (kept->siMasterPersonID <= 0) DissolveGuild(server, *kept);
        std::memcpy(static_cast<void*>(kept), &left, sizeof left);
    }
    WriteSellOrders(server, r);
}

// Shares the renewal with a deletion: success makes the client receive the whole list again, with
// no guild or order to correct.
void DoMsg_DBMSG_RESPONSE_PERSONLISTCHANGE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Result>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || !PassesDBResult(r.siResult, eDBResultTest::One)) return;
    ++server->siDeletedPersons;
    RequestList(server, *c, r.clHead.usCharID);
}

// 23: a refused level closes the person's connection after a countdown.
void DoMsg_DBMSG_RESPONSE_SETLEVELINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Result>(record);
    // An accepted level needs no action, so the rest deals with a refusal.
    if (r.siResult == 1) return;
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || c->GetLevel() >= kLevelCloseBelow) return;
    // The notice follows in the same call, so the player can read why before the count of 10 runs
    // out.
    c->OrderKick(kLevelCloseCount);
    server->SendNoticeMsg(-1, 0, r.clHead.usCharID, kBadDataNotice);
}

void DoMsg_DBMSG_RESPONSE_SETRECOMMENDER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetRecommender>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c || !PassesDBResult(r.siResult, eDBResultTest::One) || r.szRecommender[0] == 0) return;
    // The slot comes from the record and indexes the remembered list, so its range is tested
    // before the next line uses it.
    if (r.uiSlot >= kListSlots || !c->GetSlotRecords() || !c->GetPersonInfo()) return;
    // Between request and answer the slot may have come to hold another person or the connection
    // another account; these two tests drop an answer that no longer fits.
    if (c->GetSlotRecords()[r.uiSlot].clBI.clPerson.GetPersonID() != r.siPersonID) return;
    if (c->GetPersonInfo()->clBI.siIDNum != r.siIDNum) return;
    c->GetPersonInfo()->clBI.clRecommender.siPersonID = r.siRecommenderPersonID;
    struct {
        UI16 uiKind, uiSize;
        char szName[20];
    } letter{kRecommenderLetter, 24, {}};
    CopyKeyName(letter.szName, r.szName, sizeof r.szName);
    // Two persons are told: the recommender gets a letter naming the new person, and the asking
    // client gets the recommender's name.
    server->SendLetterMsg(r.siRecommenderPersonID, &letter, sizeof letter);
    char name[kKeyNameSize];
    CopyKeyName(name, r.szRecommender, sizeof r.szRecommender);
    SendAnswer<GAMEMSG_RESPONSE_RECOMMENDED>(*c, name);
}

void DoMsg_DBMSG_RESPONSE_GETNAMEBYKEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetNameByKey>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    sKeyName entry;
    CopyKeyName(entry.szName, r.szName, sizeof r.szName);
    // The name is cached even if empty, and the answer to the client is made from the cached form,
    // so both are the same.
    server->clKeyNameCache.Add(r.siKey, entry);
    struct {
        SI32 siKey;
        char szName[kKeyNameSize];
    } body{r.siKey, {}};
    std::memcpy(body.szName, entry.szName, sizeof body.szName);
    SendAnswer<GAMEMSG_RESPONSE_CHAR_NAMEBYID>(*c, body);
}

void DoMsg_DBMSG_RESPONSE_GETPERSONNAMEBYID(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetPersonNameByID>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    sKeyRecord entry;
    entry.siValue = r.siValue;
    CopyKeyName(entry.szName, r.szName, sizeof r.szName);
    SI32 key = r.siKey;
    // An unknown person is cached and sent as [NONAME]. If the key is not usable either, the
    // second key replaces it: key 0 with second key 77 is stored and answered under 77.
    if (entry.szName[0] == 0) {
        CopyKeyName(entry.szName, kNoName, sizeof kNoName);
        if (key <= 0) key = r.siSecondKey;
    }
    server->clKeyRecordCache.Add(key, entry);
    struct {
        SI32 siKey;
        char szName[kKeyNameSize];
        SI32 siValue;
    } body{key, {}, entry.siValue};
    std::memcpy(body.szName, entry.szName, sizeof body.szName);
    SendAnswer<GAMEMSG_RESPONSE_PERSON_NAMEBYID>(*c, body);
}

// Rows without a body check no record layout; their handlers read nothing from it.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_PersonListInfoGet>(DBMSG_RESPONSE_PERSONLISTINFOGET, "DoMsg_DBMSG_RESPONSE_PERSONLISTINFOGET",
                                         &DoMsg_DBMSG_RESPONSE_PERSONLISTINFOGET),
    DBRowNoBody(DBMSG_RESPONSE_PERSONLISTCHECK, "DoMsg_DBMSG_RESPONSE_PERSONLISTCHECK", &DoMsg_DBMSG_RESPONSE_PERSONLISTCHECK),
    DBRow<sDBResponse_PersonTotalInfoGetByIDNum>(DBMSG_RESPONSE_PERSONTOTALINFOGETBYIDNUM,
                                                 "DoMsg_DBMSG_RESPONSE_PERSONTOTALINFOGETBYIDNUM",
                                                 &DoMsg_DBMSG_RESPONSE_PERSONTOTALINFOGETBYIDNUM),
    DBRowNoBody(5, "DoMsg_DBMSG_RESPONSE_5", &DoMsg_DBMSG_RESPONSE_EMPTY),
    DBRowNoBody(29, "DoMsg_DBMSG_RESPONSE_29", &DoMsg_DBMSG_RESPONSE_EMPTY),
    DBRowNoBody(82, "DoMsg_DBMSG_RESPONSE_82", &DoMsg_DBMSG_RESPONSE_EMPTY),
    DBRowNoBody(112, "DoMsg_DBMSG_RESPONSE_112", &DoMsg_DBMSG_RESPONSE_EMPTY),
    DBRow<sDBResponse_PersonMake>(DBMSG_RESPONSE_PERSONMAKE, "DoMsg_DBMSG_RESPONSE_PERSONMAKE", &DoMsg_DBMSG_RESPONSE_PERSONMAKE),
    DBRow<sDBResponse_PersonDel>(DBMSG_RESPONSE_PERSONDEL, "DoMsg_DBMSG_RESPONSE_PERSONDEL", &DoMsg_DBMSG_RESPONSE_PERSONDEL),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_PERSONLISTCHANGE, "DoMsg_DBMSG_RESPONSE_PERSONLISTCHANGE",
                              &DoMsg_DBMSG_RESPONSE_PERSONLISTCHANGE),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_SETLEVELINFO, "DoMsg_DBMSG_RESPONSE_SETLEVELINFO", &DoMsg_DBMSG_RESPONSE_SETLEVELINFO),
    DBRow<sDBResponse_SetRecommender>(DBMSG_RESPONSE_SETRECOMMENDER, "DoMsg_DBMSG_RESPONSE_SETRECOMMENDER",
                                      &DoMsg_DBMSG_RESPONSE_SETRECOMMENDER),
    DBRow<sDBResponse_GetNameByKey>(DBMSG_RESPONSE_GETNAMEBYKEY, "DoMsg_DBMSG_RESPONSE_GETNAMEBYKEY", &DoMsg_DBMSG_RESPONSE_GETNAMEBYKEY),
    DBRow<sDBResponse_GetPersonNameByID>(DBMSG_RESPONSE_GETPERSONNAMEBYID, "DoMsg_DBMSG_RESPONSE_GETPERSONNAMEBYID",
                                         &DoMsg_DBMSG_RESPONSE_GETPERSONNAMEBYID),
};

}  // namespace

// Applies the rules for places where a login may not begin, each to the result of those before it,
// so their order matters. The answer may still be an occupied tile; the login looks for a free one
// afterwards.
sLoginPos CorrectLoginPos(cltServer* server, SI32 map, SI32 x, SI32 y, SI32 level, bool held, SI32 charId) {
    cltMapManager* maps = MainManager<cltMapManager>(server);
    sLoginPos p{map, x, y, false};
    auto to158 = [&] { p.siMap = 158, p.siX = 26, p.siY = 72; };
    // From level 10 on, map 108 is left for the start of map 1.
    if (level > 9 && p.siMap == 108) {
        p.siMap = 1;
        StartPosOf(maps, 1, p.siX, p.siY);
    }
    if (maps) {
        const SI32 limit = maps->GetMaxUsers(p.siMap);
        // A limit of 0 means no limit, and clones are left to the later rule. With a limit of 50,
        // the 50th person present already makes the map full.
        if (limit > 0 && maps->GetMotherOfClone(p.siMap) == 0 && maps->CountMapPersons(p.siMap) >= limit) {
            const SI32 fallback = maps->GetParentMap(p.siMap);
            // Only the map changes here; x and y keep the values saved for the full map.
            if (fallback > 0) p.siMap = fallback;
        }
    }
    if (p.siMap >= 195 && p.siMap <= 199) to158();
    if (p.siMap >= 201 && p.siMap <= 299) {
        // The village number is the map's less 200: map 205 leads to village 5. If that village
        // has no unique or no start position, the person stays where the record says.
        const SI32 village = p.siMap - 200;
        SI32 sx = 0, sy = 0;
        StartPosOf(maps, village, sx, sy);
        if (maps && maps->GetVillageUnique(village) > 0 && sx > 0 && sy > 0) p.siMap = village, p.siX = sx, p.siY = sy;
    } else if (maps && maps->GetMotherOfClone(p.siMap) > 0) {
        // A clone leads to map 158, not to its mother. Maps 201 to 299 do not reach this test.
        to158();
    }
    if (held) {
        // Replaces whatever was decided above; the rules that follow do not match map 0, so a held
        // person stays there.
        p.siMap = 0, p.siX = 283, p.siY = 672;
        p.bHeld = true;
    }
    // This rule depends on the character id as well as the map: ids 1 to 2999 are moved, others
    // stay.
    if (charId >= 1 && charId <= 2999 && p.siMap >= 335 && p.siMap <= 339) to158();
    if (server && server->IsCountrySwitch(124) && p.siMap >= 361 && p.siMap <= 365) to158();
    switch (p.siMap) {
        case 96: case 102: case 123: case 124: case 356: case 385: case 386: case 387: to158(); break;
        default: break;
    }
    return p;
}

ServerDBRows LoginDBRows() { return kRows; }

// A server character's experience and fame, its level-ups with their rewards and notices, the
// death penalty, and the experience of its skills.
#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/CountrySwitches.h"
#include "NLib/NString.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/LevelTables.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/MinisterQueries.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0100Buf.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/protocol/DbMsg9000PVPLeague.h"
#include "common/protocol/Msg0200Progress.h"
#include "common/records/SkillLevelUpExp.h"
#include "common/records/cltSkillManager.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/PartyQueries.h"
#include "common/services/ServerCore.h"
#include "common/services/ServerEventQueries.h"

namespace {

// This reason lets IncreaseExp skip its test that the character is live.
constexpr SI32 kAnyCharReason = 512;
constexpr SI32 kMaxLevel = 100, kMaxFameLevel = 100;
constexpr SI16 kLevelUpBonus = 5;
// The beginners' map, which a person leaves for the start village at this level.
constexpr SI32 kTutorialMap = 108, kTutorialLeaveLevel = 10;
constexpr SI32 kMaxVillage = 88;
// Guild points: 10 for a member's level, 6 for a skill level; the teacher's point at the pupil's
// level 20.
constexpr SI32 kGuildLevelPoints = 10, kGuildLevelReason = 2, kGuildSkillPoints = 6, kGuildSkillReason = 9;
constexpr SI32 kTeacherGuildPoint = 1, kTeacherGuildReason = 8;
constexpr SI32 kTeacherBuff = 31, kTeacherBuffPower = 10, kTeacherBuffHours = 24;
constexpr SI32 kTeacherBuffLow = 20, kTeacherBuffHigh = 48;
constexpr SI32 kTeacherNoticeLevel = 50;
constexpr SI32 kRewardGiveReason = 24, kRecommendGiveReason = 21, kRewardNoticeReason = 8;
constexpr SI32 kKnownUniqueEnd = 30000;
// The recommender's items when no reward event runs: level, unique, count.
struct sRecommendItem {
    SI32 level, unique, count;
};
constexpr sRecommendItem kRecommendItems[] = {{40, 5055, 20}, {50, 5045, 30}, {60, 5017, 40}, {70, 24000, 30}};
constexpr UI16 kRecommendLetter = 59;
constexpr SI32 kLevel20 = 20, kLevel20Reason = 19, kLevel20Stat = 2;
constexpr SI64 kBonusUnit = 100000;
constexpr SI32 kEventQuestLevel = 17;
// The tutorial village's money at level 30 for a holder of ten of its shares, and its residents'
// leave at level 40.
constexpr SI32 kTutorialVillage = 1, kTutorialShares = 10, kLevel30 = 30, kLevel30Reason = 29, kLevel30Stat = 3;
constexpr SI32 kTutorialLeaveVillageLevel = 40;
constexpr UI8 kElixirKinds = 3;
constexpr SI32 kDeathLevel = 20, kDeathReason = 3, kDeathStat = 5;
// Deaths on these map indexes cost neither experience nor money. Village maps are exempted
// separately, through the map manager.
constexpr SI32 kNoPenaltyMaps[] = {95, 158};
constexpr SI16 kDeathCauseSpecial = 9;
constexpr SI16 kReviveKindSpecial = 1000;
constexpr SI32 kSkillBonusEvery = 5, kSkillBonusReason = 23, kSkillBonusStat = 4;
constexpr SI32 kSkillLevelResponse = 40;

bool IsPerson(const cltCharServer& c) { return IsPersonCharUnique(c.GetCharUnique()); }

// The length sent is the size of the static type, so a request must be passed as its full type;
// through a base reference it would be cut short. Without a client nothing is sent.
template <class Request>
void SendDB(const Request& request, SI32 session = 0) {
    if (pclClient) pclClient->SendDBMsg(session, &request, sizeof request);
}

template <class Body>
void SendAround(cltCharServer& c, UI16 type, const Body& body) {
    cltMsg msg(type, sizeof body, &body);
    c.SendClientMsg(msg, 1);
}

// Takes the common base class because a summon's experience message goes to its owner, who is
// looked up as a cltCharCommon.
template <class Body>
void SendOwn(cltCharCommon& c, UI16 type, const Body& body) {
    cltMsg msg(type, sizeof body, &body);
    c.SendNetMsg(msg);
}

// The first id goes into the guild field. A member's points pass the guild's unique there; the
// teacher's point passes the teacher's person id with a personId of 0, under its own reason.
void SendGuildPoint(SI32 firstId, SI32 personId, SI32 amount, SI32 reason) {
    sDBRequest_GuildAddPoint req;
    InitDBCharRequest(&req, DBMSG_REQUEST_GUILD_ADDPOINT, 0);
    req.siGuildUnique = firstId;
    req.siPersonID = personId;
    req.siValue[0] = amount, req.siValue[1] = reason, req.siValue[2] = 0;
    SendDB(req);
}

// A character level-up passes 0 for the skill level and position, and a skill level-up passes 0
// for the level.
sMsgMemberAchievement Achievement(const cltCharServer& c, SI32 level, SI32 skillLevel, SI32 skillPos, SI32 kind) {
    sMsgMemberAchievement body{};
    CopyStringN(body.szName, c.GetName(), sizeof body.szName);
    body.siLevel = level;
    body.siSkillLevel = skillLevel;
    body.siSkillPos = skillPos;
    body.siKind = kind;
    return body;
}

// The notice of a member's achievement to its guild and to its village.
void SendAchievement(cltCharServer& c, cltCharManager* chars, SI32 level, SI32 skillLevel, SI32 skillPos, bool guild,
                     bool village) {
    // The person test must stay ahead of the next line, which uses the person record without a
    // null check.
    if (!chars || !pclClient || !pclClient->IsCountrySwitch(Switch_LevelUpNotice) || !IsPerson(c)) return;
    const cltBasicInfo& bi = c.GetPersonInfo()->clBI;
    if (guild && bi.clGuild.IsMember()) {
        const auto body = Achievement(c, level, skillLevel, skillPos, kAchievementGuild);
        cltMsg msg(GAMEMSG_RESPONSE_MEMBER_ACHIEVEMENT, sizeof body, &body);
        chars->SendMsgToGuild(msg, bi.clGuild.siGuildUnique, bi.clGuild.GetName());
    }
    if (village && bi.siHomeVillage >= 1 && bi.siHomeVillage <= kMaxVillage) {
        const auto body = Achievement(c, level, skillLevel, skillPos, kAchievementVillage);
        cltMsg msg(GAMEMSG_RESPONSE_MEMBER_ACHIEVEMENT, sizeof body, &body);
        chars->SendMsgToVillageResidents(msg, bi.siHomeVillage);
    }
}

// Money the server grants: charged to the ruler, asked of the database and counted.
void GrantMoney(cltCharServer& c, SI64 money, SI32 reason, SI32 statistic) {
    // An amount of 0 is dropped here, so no empty change reaches the ruler, the database or the
    // statistics. The person's own money is not altered in this function; the change travels in
    // the request.
    if (money == 0) return;
    MainService<cltMinisterQueries>().ChargeRuler(money);
    SendDB(sDBRequest_ChangeMoney(c.GetPersonID(), static_cast<SI16>(c.GetId()), static_cast<SI16>(reason), money));
    MainService<cltServerCore>().AddMoneyCount(statistic, money);
}

// The current game date as a count of hours, the unit in which TeacherBuffs sets a buff's end.
SI32 HourCount() {
    cltDate date;
    date.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return date.GetHourCount();
}

}  // namespace

// Returns true only when the gain raised the level. In that case LevelUp does the reporting and no
// gain message is sent; false covers both a plain gain and a refusal.
bool cltCharServer::IncreaseExp(SI64 amount, SI32 reason) {
    if (reason != kAnyCharReason && (!pclCM || !pclCM->IsLiveCharId(GetId()))) return false;
    cltPersonInfo* person = GetPersonInfo();
    if (!person) return false;
    if (person->clIP.AddExp(amount) == 1) {
        LevelUp();
        return true;
    }
    sMsgExpGain body{static_cast<SI16>(GetCharUnique()), static_cast<SI16>(reason), static_cast<SI32>(amount), 0};
    // The owner is told of a summon's gain, while the body still carries the summon's unique. If
    // the owner is not live, the experience is kept but nobody is told.
    if (IsSummon()) {
        cltCharCommon* owner = pclCM ? pclCM->GetChar(GetParentCharId()) : nullptr;
        if (owner && pclCM->IsLiveCharId(owner->GetId())) SendOwn(*owner, GAMEMSG_RESPONSE_GET_EXP, body);
    } else {
        SendOwn(*this, GAMEMSG_RESPONSE_GET_EXP, body);
    }
    return false;
}

// Returns true only when the fame level rises. A negative amount is refused; 0 is let through.
bool cltCharServer::IncreaseFame(SI32 amount, SI32 reason) {
    cltPersonInfo* person = GetPersonInfo();
    if (amount < 0 || !person) return false;
    cltPIPInfo& ip = person->clIP;
    if (ip.AddFameExp(amount)) {
        // At fame level 100 the level stays put and the call ends without a message.
        if (ip.siFameLevel >= kMaxFameLevel) return false;
        ++ip.siFameLevel;
        SetUpdateSwitch(eUpdateKind::Status, 1, 0);
        SendLevelInfo(0, 0);
        // The same message serves both kinds of level: here the character level is 0 and the fame
        // level is filled, while LevelUp does the reverse.
        SendAround(*this, GAMEMSG_RESPONSE_LEVEL_UP,
                   sMsgLevelUp{static_cast<SI16>(GetCharUnique()), 0, static_cast<UI8>(ip.siFameLevel)});
        return true;
    }
    SendOwn(*this, GAMEMSG_RESPONSE_GET_EXP, sMsgExpGain{static_cast<SI16>(GetCharUnique()), static_cast<SI16>(reason), 0, amount});
    return false;
}

// Lets one buff request be outstanding at a time. While the flag is set further requests are
// refused with false and not queued, and nothing in this method clears it.
bool cltCharServer::RequestBuf(SI32 slot, const stBuf& buf, const cltItem* item) {
    if (bBufRequestPending) return false;
    SendDB(sDBRequest_AddBuf(GetPersonID(), slot, buf, item));
    bBufRequestPending = 1;
    return true;
}

void cltCharServer::PostItem(SI32 unique, SI32 count, SI32 reason) { PostItemTo(GetPersonID(), unique, count, reason); }

// Builds a fresh item of this unique and asks the database to post it. When the item cannot be
// made the call ends silently. The person is named by id, so no character object is needed.
void cltCharServer::PostItemTo(SI32 personId, SI32 unique, SI32 count, SI32 reason) {
    cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    cltItem item;
    SI16 grade = 0;
    if (!items || !items->MakeRandItem(unique, &item, 0, 0, &grade)) return;
    item.SetItemNum(static_cast<SI16>(count));
    cltDate today;
    today.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    SendDB(sDBRequest_PostOfficeSendItem(reason, personId, nullptr, &item, today), 4);
}

// A reward item into the inventory, by post when there is no room; an item the table cannot make is
// skipped. True when it was given either way.
bool cltCharServer::GiveRewardItem(SI32 unique, SI32 count, SI32 reason) {
    // Uniques from 1 to 29999 pass. Empty reward slots with a unique or count of 0 are dropped
    // here, so callers can hand over a whole table.
    if (unique <= 0 || count <= 0 || unique >= kKnownUniqueEnd) return false;
    // A result of 1 means the item went into the inventory and 2 sends it to the post; with other
    // results nothing is given and the caller gets false.
    const SI32 given = GiveRandItem(unique, count, reason, 0);
    if (given == 2) PostItem(unique, count, reason);
    return given == 1 || given == 2;
}

// Raises the level by one, then reports and rewards it. Summons and other characters pass through
// here too; the rewards meant for persons are kept in AfterLevelUp. The level is stored first
// because the later steps send or compare the new value.
void cltCharServer::LevelUp() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return;
    cltPIPInfo& ip = person->clIP;
    cltBasicInfo& bi = person->clBI;
    const SI32 oldLevel = ip.clCommon.siLevel;
    // The cap turns 99 into 100 and leaves 100 as it is.
    ip.clCommon.siLevel = static_cast<SI16>(std::min<SI32>(ip.clCommon.siLevel + 1, kMaxLevel));
    ip.clCommon.siBonus = static_cast<SI16>(ip.clCommon.siBonus + kLevelUpBonus);
    ip.siSkillBonus = static_cast<SI16>(ip.siSkillBonus + 1);
    const SI32 level = ip.clCommon.siLevel;
    // Life and mana are refilled before SendLevelInfo is called.
    SetLife(clParam.GetMaxLife());
    SetMana(clParam.GetMaxMana());
    SendLevelInfo(5, 1);
    cltServerCore& core = MainService<cltServerCore>();
    const bool person1 = IsPerson(*this);
    if (bi.clGuild.IsMember() && core.IsGuildKnown(bi.clGuild.siGuildUnique)) {
        SendGuildPoint(bi.clGuild.siGuildUnique, GetPersonID(), kGuildLevelPoints, kGuildLevelReason);
        SendAchievement(*this, pclCM, level, 0, 0, true, false);
    }
    // Recommendation gifts are left out in the Japanese service area.
    if (!pclClient->IsWhereServiceArea(ConstServiceArea_Japan)) GiveRecommendGifts(level);
    if (pclClient->IsCountrySwitch(Switch_Elixir)) SendElixirLevelUp();
    // TeacherBuffs reads the person record without a check of its own and relies on the one at the
    // top of this method.
    TeacherBuffs(level);
    SendAround(*this, GAMEMSG_RESPONSE_LEVEL_UP, sMsgLevelUp{static_cast<SI16>(GetCharUnique()), static_cast<UI8>(level), 0});
    if (bi.siHomeVillage >= 1 && bi.siHomeVillage <= kMaxVillage) {
        sDBRequest_VillageLevelUp req{};
        req.clHead = sDBRequest_Head(DBMSG_REQUEST_VILLAGELEVELUP, sizeof req);
        req.siPersonID = GetPersonID();
        req.siPersonByte = bi.uiGRank;
        req.siVillage = bi.siHomeVillage;
        SendDB(req);
        SendAchievement(*this, pclCM, level, 0, 0, false, true);
    }
    if (person1 || IsSummon()) SetUpdateSwitch(eUpdateKind::Status, 1, 0);
    // A summon's new level can matter to its owner's quest, so condition 132 is saved on the owner
    // and not on the summon.
    if (IsSummon() && pclCM)
        if (cltCharServer* owner = pclCM->GetCharServer(GetParentCharId())) owner->SaveQuestCondition(132);
    if (person1) AfterLevelUp(oldLevel, level);
}

// A person's rewards and database requests for the level reached.
void cltCharServer::AfterLevelUp(SI32 /*oldLevel*/, SI32 level) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return;
    cltBasicInfo& bi = person->clBI;
    if (IsEventTimeAtLocalTime("LevelUpReward")) {
        SI32 uniques[MAX_LEVELUP_REWARD_SLOTS], counts[MAX_LEVELUP_REWARD_SLOTS];
        SI16 notices[MAX_LEVELUP_REWARD_SLOTS];
        // The three arrays start uninitialised and are read only when the lookup succeeds. They
        // run in parallel: slot i holds one item, its count and its notice mark, and a notice goes
        // out only for an item that was really given.
        if (GetLevelUpReward(level, uniques, counts, notices))
            for (SI32 i = 0; i < MAX_LEVELUP_REWARD_SLOTS; ++i)
                if (GiveRewardItem(uniques[i], counts[i], kRewardGiveReason) && notices[i] > 0)
                    AnnounceReward(uniques[i], counts[i], level);
    }
    RecommendReport(level);
    const SI32 teacher = bi.clTeacher.siPersonID;
    const bool area4 = pclClient->IsWhereServiceArea(ConstServiceArea_Japan);
    // Outside the Japanese service area the teacher is notified at level 50; in Japan this happens
    // at level 20, further down.
    if (!area4 && teacher > 0) {
        if (level == kTeacherNoticeLevel) SendTeacherNotice(teacher);
        // Tests for level 50 or above, so each later level-up asks again until the reward is
        // marked as given.
        if (level >= kTeacherNoticeLevel && !clAnswers.bTeacherRewardGiven) {
            sDBRequest_TeacherReward req{};
            req.clHead = sDBRequest_Head(DBMSG_REQUEST_TEACHERREWARD, sizeof req);
            req.siCharID = GetId();
            req.siTeacherID = teacher;
            req.siLevel = level;
            req.siPersonID = GetPersonID();
            SendDB(req);
        }
    }
    // Tests for the exact level, so the grant belongs to the step from 19 to 20. The teacher's
    // point is sent in all service areas, and only the notice is tied to Japan.
    if (level == kLevel20) {
        if (teacher > 0) {
            if (area4) SendTeacherNotice(teacher);
            SendGuildPoint(teacher, 0, kTeacherGuildPoint, kTeacherGuildReason);
        }
        // The bonus is kept in units of 100000: 3 units are 300000 before the tired rate is
        // applied. If the query returns false no money is granted.
        SI64 units = 0;
        if (MainService<cltMinisterQueries>().GetLevelBonus(units))
            GrantMoney(*this, ApplyTiredRate(units * kBonusUnit), kLevel20Reason, kLevel20Stat);
    }
    // Level 10 or above, not exactly 10, so a person who gains a level on the beginners' map later
    // on is sent away as well.
    if (level >= kTutorialLeaveLevel && GetMapIndex() == kTutorialMap) SendToReturnPlace();
    if (siPartyIndex > 0) MainService<cltPartyQueries>().NotifyPartyLevel(siPartyIndex, GetCharUnique(), level);
    if (pclClient->IsCountrySwitch(Switch_TutorialVillage) && bi.siHomeVillage == kTutorialVillage) {
        SI64 units = 0;
        // The bonus is queried only once level and shares both fit. Unlike the level 20 money,
        // this grant is not passed through the tired rate.
        if (level == kLevel30 && person->clStockAccount.GetStockAmount(kTutorialVillage) >= kTutorialShares &&
            MainService<cltMinisterQueries>().GetTutorialBonus(units))
            GrantMoney(*this, units * kBonusUnit, kLevel30Reason, kLevel30Stat);
        // The end of residence is asked of the database; the home village in the person record is
        // not changed here.
        if (level == kTutorialLeaveVillageLevel) {
            sDBRequest_CancelResident req(static_cast<UI16>(GetId()), GetPersonID(), kTutorialVillage);
            req.uiZero = 1;
            SendDB(req);
        }
    }
    // The reward rate is raised to at least 1, so a rate of 0 does not wipe out the progress.
    if (pclClient->IsCountrySwitch(Switch_Server_Event))
        MainService<cltServerEventQueries>().AddEventQuestProgress(kEventQuestLevel, level, std::max<SI32>(siRewardRate, 1));
}

// The elixir's points grow by its multiple with every level: the database keeps the new record.
void cltCharServer::SendElixirLevelUp() {
    const cltElixirInfo* elixir = pclElixir.get();
    if (!elixir || elixir->uiMultiple < 1 || elixir->uiMultiple > kElixirKinds) return;
    sDBRequest_ElixirSet req;
    req.clHead.usCharID = static_cast<UI16>(GetId());
    req.siPersonID = GetPersonID();
    req.clElixir = *elixir;
    // The growth is written to the copy inside the request, and the live record stays as it is:
    // with multiple 2 and bonus 10 the request carries 12.
    req.clElixir.siBonus = static_cast<SI16>(elixir->siBonus + elixir->uiMultiple);
    SendDB(req);
}

// Watches for the elixir's end and then asks the database to store a record whose elixir part is
// left as the request constructs it.
void cltCharServer::ElixirEndStep() {
    const cltElixirInfo* elixir = pclElixir.get();
    if (!pclClient || !pclClient->IsCountrySwitch(Switch_Elixir)) return;
    if (!elixir || elixir->uiMultiple < 1 || elixir->uiMultiple > kElixirKinds) return;
    // the record keeps its end as a minute count of the game calendar
    cltDate today;
    today.MakeFromWord(pclClient->uiGameDate);
    // The end minute itself still counts as running: with an end of 1000 nothing happens at minute
    // 1000, and the request goes out from 1001.
    if (static_cast<SI64>(elixir->uiEndDate) >= today.GetMinuteCount()) return;
    sDBRequest_ElixirSet req;
    req.clHead.usCharID = static_cast<UI16>(GetId());
    req.siPersonID = GetPersonID();
    SendDB(req);
}

void cltCharServer::SendTeacherNotice(SI32 teacherId) {
    sDBRequest_TeacherNotice req{};
    req.clHead = sDBRequest_Head(DBMSG_REQUEST_TEACHERNOTICE, sizeof req);
    req.clHead.usCharID = static_cast<UI16>(GetId());
    req.siTeacherID = teacherId;
    req.siValue = 1;
    SendDB(req);
}

// Gives pupil and teacher the same buff when the pupil reaches a level from 20 to 48. The teacher
// must be found among the present characters and live in the pupil's home village.
void cltCharServer::TeacherBuffs(SI32 level) {
    cltBasicInfo& bi = GetPersonInfo()->clBI;
    if (level < kTeacherBuffLow || level > kTeacherBuffHigh || !pclCM || bi.siHomeVillage <= 0) return;
    cltCharServer* teacher = pclCM->GetCharServer(pclCM->CharIdFromPersonId(bi.clTeacher.siPersonID));
    if (bi.clTeacher.siPersonID <= 0 || !teacher || !teacher->GetPersonInfo() ||
        teacher->GetPersonInfo()->clBI.siHomeVillage != bi.siHomeVillage)
        return;
    for (cltCharServer* who : {this, teacher}) {
        const cltBufInfo& buffs = who->GetPersonInfo()->clBI.clBufInfo;
        // Whoever already has the buff is passed over, so a further level-up does not extend it.
        // The other of the two can still receive it.
        if (buffs.IsHave(kTeacherBuff)) continue;
        const SI32 slot = buffs.FindFree(kTeacherBuff);
        if (slot < 0) continue;
        stBuf buf{};
        // The end is an absolute hour count, not a duration: set at hour 5000, the buff ends at
        // hour 5024.
        buf.Set(kTeacherBuff, kTeacherBuffPower, HourCount() + kTeacherBuffHours, 0);
        who->RequestBuf(slot, buf, nullptr);
    }
}

// The item shown in the notice is made anew from the unique, so it is not the very item that was
// given. If it cannot be made, no notice goes out.
void cltCharServer::AnnounceReward(SI32 unique, SI32 count, SI32 level) {
    cltItemManager* items = MainManager<cltItemManager>();
    cltItemGiveRecord notice;
    SI16 grade = 0;
    if (!items || !pclCM || !items->MakeRandItem(unique, &notice.clItem, 0, 0, &grade)) return;
    notice.clItem.SetItemNum(static_cast<SI16>(count));
    CopyStringN(notice.szName, GetName(), sizeof notice.szName);
    notice.siPersonID = GetPersonID();
    notice.siReason = kRewardNoticeReason;
    notice.siValue = level;
    cltMsg msg(GAMEMSG_RESPONSE_MAKE_RARENOTICE, sizeof notice, &notice);
    pclCM->SendMsgToAllChars(msg);
}

// Reports the level to the database for a person who has a recommender, then hands out the gifts
// for that level. It uses the person record and the client without null checks, as AfterLevelUp
// has tested both before calling.
void cltCharServer::RecommendReport(SI32 level) {
    const cltBasicInfo& bi = GetPersonInfo()->clBI;
    const SI32 recommender = bi.clRecommender.siPersonID;
    if (recommender <= 0) return;
    sDBRequest_RecommendReward req{};
    req.clHead = sDBRequest_Head(DBMSG_REQUEST_RECOMMENDREWARD, sizeof req);
    req.siCharID = GetId();
    req.siPersonID = GetPersonID();
    CopyStringN(req.szName, GetName(), sizeof req.szName);
    req.siRecommenderID = recommender;
    req.siLevel = level;
    req.siRecommendValue = pclClient->GetRecommendPoint(level);
    req.siFlag = 1;
    SendDB(req);
    // While the reward event runs the recommend-reward table gives the person his level's gifts.
    if (IsEventTimeAtLocalTime("RecommendReward")) {
        MainService<cltServerCore>().GiveRecommendReward(GetPersonID(), level, GetName());
        return;
    }
    // The items go to the person who gained the level: reaching 50 brings 30 of item 5045, and a
    // level missing from the table brings nothing.
    for (const sRecommendItem& r : kRecommendItems) {
        if (r.level != level) continue;
        const SI32 given = GiveRandItem(r.unique, r.count, kRecommendGiveReason, 0);
        if (given == 1) {
            struct {
                UI16 uiKind, uiSize;
                SI32 siLevel, siUnique, siCount;
            } letter{kRecommendLetter, 16, level, r.unique, r.count};
            // The letter is sent as raw bytes, and its size field states 16: two 2-byte and three
            // 4-byte fields. The assertion stops the build if a changed field or padding breaks
            // that.
            static_assert(sizeof letter == 16);
            MainService<cltServerCore>().SendLetterMsg(GetPersonID(), &letter, sizeof letter);
        } else {
            // Every result other than 1 leads to the post here, whereas GiveRewardItem posts only
            // on 2.
            PostItem(r.unique, r.count, kRecommendGiveReason);
        }
    }
}

// Runs once per death, guarded by its flag. The flags and the death clock are set ahead of the
// exemptions, so a death without a penalty still has its notice pending for SendDeathNotice.
void cltCharServer::DeathPenalty(SI16 cause, const char* killer) {
    if (bDeathPenaltyDone) return;
    bDeathPenaltyDone = bDeathNoticePending = 1;
    dwDeathClock = NowClock();
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !IsPerson(*this) || GetLevel() < kDeathLevel || GetLife() > 0) return;
    // Causes of 0 or below and cause 9 are penalised; 1 to 8 and anything above 9 are free.
    if (siDeathCause != kDeathCauseSpecial && siDeathCause >= 1) return;
    const SI32 map = GetMapIndex();
    const cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    if (maps && maps->IsVillageMapIndex(map)) return;
    if (std::find(std::begin(kNoPenaltyMaps), std::end(kNoPenaltyMaps), map) != std::end(kNoPenaltyMaps)) return;
    // A tenth of the money, rounded down, and ten times the level in experience: with 12345 money
    // at level 30 the loss is 1234 and 300.
    const SI64 money = person->clIP.siMoney / 10;
    const SI32 exp = GetLevel() * 10;
    person->clIP.DecreaseExp(exp);
    SendOwn(*this, GAMEMSG_RESPONSE_GET_EXP, sMsgExpGain{static_cast<SI16>(GetCharUnique()), 0, -exp, 0});
    SendLevelInfo(0, 0);
    // Experience is taken from the record directly, but money is not: the database is asked for a
    // negative change. The statistic below counts the same sum as positive.
    SendDB(sDBRequest_ChangeMoney(GetPersonID(), static_cast<SI16>(GetId()), kDeathReason, -money, szKillerName));
    MainService<cltServerCore>().AddMoneyCount(kDeathStat, money);
    sMsgDeathPenalty body{};
    body.siMoney = money;
    body.siExp = exp;
    // A cause of -1 means that the character's own recorded cause is shown. In the same way a null
    // killer falls back on the stored name.
    body.siCause = cause == -1 ? siDeathCause : cause;
    CopyStringN(body.szKiller, killer ? killer : szKillerName, sizeof body.szKiller);
    SendOwn(*this, GAMEMSG_RESPONSE_DEATH_INFO, body);
}

// Sends the revive question at most once for each time DeathPenalty marks it as pending; further
// calls do nothing.
void cltCharServer::SendDeathNotice(SI16 id, SI16 value) {
    if (!bDeathNoticePending) return;
    bDeathNoticePending = 0;
    // Cause 9 asks with kind 1000, every other cause with 1.
    SendOwn(*this, GAMEMSG_RESPONSE_REVIVE_ASK,
            sMsgReviveAsk{id, siDeathCause == kDeathCauseSpecial ? kReviveKindSpecial : SI16(1), value});
}

// Adds experience to one skill and, if that lifts its level, sends the notices, guild points and
// rewards. An amount below 1 or a position outside the table is ignored before anything is marked
// as changed.
void cltCharServer::AddSkillExp(SI32 position, SI32 amount) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || position < 0 || position >= MAX_SKILL_NUMBER || amount < 1) return;
    clStep.bSkillExpChanged = 1;
    // Marked per position as well as overall, so it remains known which skills have changed.
    clStep.bSkillExpDirty[position] = 1;
    cltSkillEntry& entry = person->clCharSkill.clSkill[position];
    const SI32 before = GetSkillExpLevel(entry.siSkillExp);
    // The sum is made in 64 bits and capped, so it cannot wrap to a negative value: 2147483000
    // plus 1000 becomes 2147483647.
    entry.siSkillExp = static_cast<SI32>(std::min<SI64>(static_cast<SI64>(entry.siSkillExp) + amount, INT32_MAX));
    sMsgSkillExp body{};
    body.siSkillPos = static_cast<SI16>(position);
    body.clSkill = entry;
    SendOwn(*this, GAMEMSG_RESPONSE_SKILL_EXP, body);
    const SI32 L = GetSkillExpLevel(entry.siSkillExp);
    // The client has already received the new experience by now. A gain that crosses several
    // levels passes this point once, so the steps below run for the final level only.
    if (L <= before) return;
    // L comes from experience alone and decides the bonus and the weapon grade; E adds the entry's
    // own level and is the figure announced. With L 10 and uiLevel 3 the notices say 13.
    const SI32 E = L + entry.uiLevel;
    cltServerCore& core = MainService<cltServerCore>();
    core.SendServerResponse(kSkillLevelResponse, position, E, GetCharUnique());
    const cltBasicInfo& bi = person->clBI;
    if (bi.clGuild.IsMember() && core.IsGuildKnown(bi.clGuild.siGuildUnique))
        SendGuildPoint(bi.clGuild.siGuildUnique, GetPersonID(), kGuildSkillPoints, kGuildSkillReason);
    SendAchievement(*this, pclCM, 0, E, position, true, true);
    const cltItemManager* items = pclClient ? MainManager<cltItemManager>() : nullptr;
    const cltSkillManager* skills = pclClient ? MainManager<cltSkillManager>() : nullptr;
    // Looks at the level reached, not at those passed: going from 4 to 5 pays, going from 4
    // straight to 6 does not.
    if (items && skills && skills->HasBonusMark(position) && L % kSkillBonusEvery == 0) {
        // With a price rate of 100 at level 10 the base is (100 * 10 * 10 + 8000) * 5 = 90000. A
        // bonus rate of 20 percent raises it to 108000 before the tired rate is applied.
        const SI64 base = (static_cast<SI64>(items->GetNPCPriceRate()) * L * L + 8000) * 5;
        // Starts at 0 because the query's result is not checked: if it leaves the rate alone, the
        // plain base is paid.
        SI64 rate = 0;
        MainService<cltMinisterQueries>().GetSkillBonusRate(rate);
        GrantMoney(*this, ApplyTiredRate(base + base * rate / 100), kSkillBonusReason, kSkillBonusStat);
    }
    // Reached on every rise in level, with or without a bonus, and given L without the entry's own
    // level.
    RefreshWeaponSkillGrade(position, L);
}

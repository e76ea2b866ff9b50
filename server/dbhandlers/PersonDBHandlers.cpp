/*
 * Applies the database server's answers about a person to the character in memory and passes the
 * result on to clients. The common path through a handler is to copy the raw bytes into a typed
 * record, test the result, find the online character, write the new values into its person info,
 * set an update switch where one applies, and send an answer built from what was just stored.
 * Money and item rewards go back to the database as new requests, while letters leave through the
 * server core. The handlers share no state of their own: what they keep lives in the character or
 * in the server object, such as the horse price and the war ranks. The table at the end binds each
 * message to its handler, and PersonDBRows hands it out.
 */
#include "server/dbhandlers/PersonDBHandlers.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NMD5.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "NLib/NUrlEncode.h"
#include "NLib/Services.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0000PersonAnswers.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/protocol/DbMsg5500Friends.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Masters.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/SentBodies.h"
#include "common/records/SkillLevelUpExp.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/EventTimeQueries.h"
#include "common/services/ServerCore.h"
#include "common/services/ServerEventQueries.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/LoginDBHandlers.h"

namespace {

// The abilities' reset: the beginners' map and tile, the warp's reason and the two tickets.
constexpr SI32 kResetMap = 158, kResetX = 27, kResetY = 87, kResetWarpReason = 1900;
// Counted as one used ticket each: the first when the reset's reason is 2, the second when it is
// 4.
constexpr SI32 kResetTicket2 = 24030, kResetTicket4 = 24031;
constexpr SI32 kSkillQuestProgress = 12;
// A bought skill's answer rewrites an item only from this slot on; a lower slot number means that
// no item changes.
constexpr SI32 kBuySkillFirstSlot = 15;
constexpr SI32 kKindbloomQuestType = 21;
constexpr SI32 kMoveMoneyReason = 1;
// The teacher's rewards: the letter, the money's reasons and statistic, the fame's kind.
constexpr UI16 kTeacherRewardLetter = 12;
constexpr SI32 kTeacherRewardReason = 13, kPupilRewardReason = 24, kGrandTeacherRewardReason = 25;
constexpr SI32 kTeacherMoneyStat = 6, kTeacherFameKind = 8;
constexpr UI16 kRecommendLevelLetter = 58;
// The comparison with this is strict: an offline recommender gets no letter for level 50 but gets
// one for level 51.
constexpr SI32 kStoredRecommendLevel = 50;
constexpr SI16 kHorseRemovedReason = 4;
constexpr SI32 kPersonTextCondition = 134;
constexpr SI32 kStampMs = 1000;
constexpr SI32 kGiftMoneyStat = 10;
// The group value: the fifth value of the basic info (the group count reads it there too).
constexpr SI32 kGroupValueField = 4;
// Exclusive upper bound for a skill taken from a record; it must be tested before the number
// indexes clSkill.
constexpr SI32 kSkillEnd = MAX_SKILL_NUMBER;

// Sends the request's own bytes, so it has to be a flat struct with its header already filled in;
// anything it only pointed to would not travel. The session is 0 unless the caller names one, as
// the renewed pupil list does.
template <class Request>
void SendDB(cltServer* server, const Request& request, SI32 session = 0) {
    server->SendDBMsg(session, &request, sizeof request);
}

// A skill total that grew advances the server event quest by the new total.
void SkillQuestProgress(cltServer* server, const cltCharServer& c, SI32 before, SI32 after) {
    // The quest counts growth only: a total that stayed the same or fell stops here, before the
    // country switch is even asked.
    if (after <= before || !server->IsCountrySwitch(Switch_Server_Event)) return;
    // The new total is passed, not the difference, and a reward rate below 1 is passed as 1.
    MainService<cltServerEventQueries>().AddEventQuestProgress(kSkillQuestProgress, after,
                                                                     std::max<SI32>(c.siRewardRate, 1));
}

// ---- abilities, skills and the Kindbloom quest ----

// 75: every ability back to 5, the points given again, and the person to the beginners' map.
void DoMsg_DBMSG_RESPONSE_INITSTATUS(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_InitStatus>(record);
    // Nothing of the person may change before this test, since a refused reset must leave the
    // abilities as they were.
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    cltPIPInfo& ip = c->GetPersonInfo()->clIP;
    ip.clCommon.clBA.Set(5, 5, 5, 5, 5, 5, 5);
    // The points are set, not added, so points left over from before do not pile up: level 40
    // gives 200 whatever was unspent.
    ip.clCommon.siBonus = static_cast<SI16>(ip.clCommon.siLevel * 5);
    c->SetUpdateSwitch(eUpdateKind::Status, 1, 0);
    // The running order is stopped before the warp is set, so that it does not go on at the old
    // place.
    OrderStop(c->GetId(), 1);
    sWarpInfo warp;
    warp.Set(1, kResetMap, 0, 0, kResetX, kResetY, -1, -1);
    c->SetWarp(warp, kResetWarpReason);
    // Only reasons 2 and 4 come with a ticket. The slot then takes the item as the database left
    // it; for other reasons the inventory is not touched.
    if ((r.siReason == 2 || r.siReason == 4) && IsPersonItemSlot(r.siSlot)) {
        c->PutItem(r.siSlot, r.clItem);
        if (cltItemManager* items = MainManager<cltItemManager>(server))
            items->AddItemStatUseNum(r.siReason == 2 ? kResetTicket2 : kResetTicket4, 1);
    }
}

// The base level of a skill from the database, with the old and new totals.
void SetBaseLevel(cltCharServer& c, SI32 skill, SI32 level, SI32* before, SI32* after) {
    // Both totals are the base level plus the levels earned through experience. With a base of 30
    // and 5 from experience, a new base of 31 gives 35 before and 36 after.
    cltPSkillInfo& skills = c.GetPersonInfo()->clCharSkill;
    // The experience itself is not changed here, so this one value serves both totals. The old
    // total has to be taken before the level below is overwritten.
    const SI32 expLevel = GetSkillExpLevel(skills.clSkill[skill].siSkillExp);
    *before = skills.clSkill[skill].uiLevel + expLevel;
    // The entry's own number is written again because an entry not learned yet may not carry it.
    skills.clSkill[skill].uiSkillUnique = static_cast<UI8>(skill);
    skills.clSkill[skill].uiLevel = static_cast<UI8>(level);
    *after = level + expLevel;
    // Marks the skills as changed. The skill points belong to the status switch, which the callers
    // set themselves.
    c.SetUpdateSwitch(eUpdateKind::Skills, 1, 0);
}

// 201 and 203: a level raised with skill points, with a skill book or without.
void DoMsg_DBMSG_RESPONSE_SKILLLEVELUP(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SkillLevelUp>(record);
    // The range is tested before the character is looked up, because SetBaseLevel indexes the
    // skill array with no check of its own.
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero) || r.uiSkill >= kSkillEnd) return;
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    SI32 before = 0, after = 0;
    SetBaseLevel(*c, r.uiSkill, r.uiLevel, &before, &after);
    // The remaining points are taken as the database counted them, not subtracted here, so the two
    // sides cannot drift apart.
    c->GetPersonInfo()->clIP.siSkillBonus = r.siSkillPoints;
    c->SetUpdateSwitch(eUpdateKind::Status, 1, 0);
    // Reasons 2 and 3 are the ones that used up an item; its slot is replaced by what the database
    // left in it.
    if ((r.siReason == 2 || r.siReason == 3) && IsPersonItemSlot(r.siSlot)) c->PutItem(r.siSlot, r.clItem);
    // Comes last, as it needs both totals that SetBaseLevel filled in.
    SkillQuestProgress(server, *c, before, after);
}

// 207: a level set directly.
void DoMsg_DBMSG_RESPONSE_SETSKILLLEVEL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetSkillLevel>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero) || r.uiSkill >= kSkillEnd) return;
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    SI32 before = 0, after = 0;
    // Unlike the raise with skill points, this leaves the person's points and items alone and
    // changes the level only.
    SetBaseLevel(*c, r.uiSkill, r.uiLevel, &before, &after);
    c->SetUpdateSwitch(eUpdateKind::Status, 1, 0);
    SkillQuestProgress(server, *c, before, after);
}

// 209: a skill bought with money and an item; a refusal only lets the client ask again.
void DoMsg_DBMSG_RESPONSE_BUYSKILL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BuySkill>(record);
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    // any answer ends the wait, or the person could buy no skill again
    c->bSkillPurchasePending = 0;
    // Tested after the pending flag is cleared, so a refusal also frees the person to try again.
    // Nothing else is sent for it.
    if (r.siResult < 1) return;
    // Skill 0 cannot be bought; valid numbers run from 1 to kSkillEnd - 1.
    if (r.uiSkill < 1 || r.uiSkill >= kSkillEnd) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    // The entry is written directly instead of through SetBaseLevel, so no totals are compared and
    // a purchase does not advance the server event quest.
    cltSkillEntry& entry = person.clCharSkill.clSkill[r.uiSkill];
    entry.uiSkillUnique = r.uiSkill;
    entry.uiLevel = r.uiLevel;
    c->SetUpdateSwitch(eUpdateKind::Skills, 1, 0);
    person.clIP.siSkillBonus = r.siSkillPoints;
    c->SetMoneyFromAnswer(r.siMoney);
    // Silent because the answer below carries the slot and its item to the client itself.
    if (r.siSlot >= kBuySkillFirstSlot) c->PutItem(r.siSlot, r.clItem, eRecordNotice::Silent);
    sMsgItemIntoInventory answer{};
    answer.siResult = r.siResult;
    answer.siSkill = r.uiSkill;
    answer.siLevel = r.uiLevel;
    // Read back after PutItem, so the client gets the slot's new content. The answer starts
    // zeroed, so a slot outside the person's inventory leaves its item blank.
    if (IsPersonItemSlot(r.siSlot)) answer.clItem = person.clCharItem.clItem[r.siSlot];
    answer.siSlot = static_cast<SI16>(r.siSlot);
    SendAnswer<GAMEMSG_RESPONSE_ITEM_INTOINVENTORY>(*c, answer);
}

// 37: a Kindbloom quest drawn when the counts allow one.
void DoMsg_DBMSG_RESPONSE_RANDOMQUESTCHECK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RandomQuestCheck>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c) return;
    // The second count may be at most 1 and both together at most 2: counts of 1 and 1 pass, 2 and
    // 1 fail on the sum, 0 and 2 fail on the second count. The sum is taken in 64 bits so that
    // large counts cannot overflow.
    const bool allowed = r.siQuestType == kKindbloomQuestType && r.siCount2 <= 1 &&
                         static_cast<SI64>(r.siCount1) + r.siCount2 < 3;
    // The quest is drawn only when the counts allow it, as the second half of the condition is not
    // evaluated otherwise. It is then read back from the person's quest info to be sent.
    if (allowed && c->MakeKindbloomQuest()) {
        const cltQuestCommonInfo& quest = c->GetPersonInfo()->clQuestInfo.clKindbloomQuestInfo;
        cltMsg msg = SentMsg<GAMEMSG_RESPONSE_KINDBLOOM_QUESTSTART>(quest);
        c->SendNetMsg(msg);
        return;
    }
    // The code sent tells the two failures apart: 1 when the counts allowed a quest but none could
    // be made, 0 when the counts or the quest type refused it.
    SendAnswer<GAMEMSG_RESPONSE_KINDBLOOM_DONATE>(*c, sMsgKindbloomFail{allowed ? 1 : 0});
}

// ---- money and rewards ----

}  // namespace

// Lies outside the unnamed namespace, so other source files can call it too. It only tells the
// client: the caller must already have stored the new total. The change is signed, negative for
// money that left the person.
void SendMoney(cltCharServer& c, SI64 money, SI64 change, SI32 reason) {
    sMsgPaidService body{};
    body.siMoney = money;
    body.siAmount = change;
    body.siReason = reason;
    SendAnswer<GAMEMSG_RESPONSE_PAID_SERVICE>(c, body);
}

namespace {

// 47: the money the database set.
void DoMsg_DBMSG_RESPONSE_CHANGEMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ChangeMoney>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    // Silent because SendMoney follows with the same total, together with the change and its
    // reason, which a plain money notice would lack.
    c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
    SendMoney(*c, r.siMoney, r.siChange, r.siReason);
}

// 63: money moved from one person to another; each one online takes its money now.
void DoMsg_DBMSG_RESPONSE_MOVEMONEY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_MoveMoney>(record);
    // The amount is tested before anything uses it, since it is also negated for the giver's side
    // below.
    if (!PassesDBResult(r.siResult, eDBResultTest::One) || !cltMoney::IsAmount(r.siAmount)) return;
    // The two sides differ only in person, new total and sign: for 500 moved, the giver's change
    // is -500 and the receiver's 500.
    const struct {
        SI32 person;
        SI64 money, change;
    } sides[] = {{r.siGiverID, r.siGiverMoney, -r.siAmount}, {r.siReceiverID, r.siReceiverMoney, r.siAmount}};
    for (const auto& s : sides) {
        cltCharServer* c = DBOnlinePerson(server, s.person);
        // Goes on instead of returning, so a giver who is offline does not keep the receiver from
        // getting the new total.
        if (!c || !c->GetPersonInfo()) continue;
        c->SetMoneyFromAnswer(s.money, eRecordNotice::Silent);
        // With an amount of 0 the total is still refreshed, but no message goes out, as there is
        // no change to show.
        if (r.siAmount != 0) SendMoney(*c, s.money, s.change, kMoveMoneyReason);
    }
}

// Money granted to a person through the database, counted with the server's money.
void GrantMoney(cltServer* server, SI32 personId, SI64 amount, SI32 reason) {
    // The grant works for offline persons as well: it names the person by id and passes 0 as the
    // character id. The money in memory is not touched here.
    SendDB(server, sDBRequest_ChangeMoney(personId, 0, static_cast<SI16>(reason), amount));
    // Counts the same amount that was requested, so the caller must apply the tired rate first.
    MainService<cltServerCore>().AddMoneyCount(kTeacherMoneyStat, amount);
}

void SendRewardLetter(SI32 personId, SI32 gap, const char* pupil, SI64 money, SI32 fame,
                      UI8 receiver) {
    // The receiver byte tells the client which role the letter speaks to: 0 for the teacher, 1 for
    // the teacher's teacher, 2 for the pupil. The name is the pupil's in all three cases.
    sLetterTeacherReward letter{};
    letter.uiKind = kTeacherRewardLetter;
    // The size covers the whole letter and must match the length passed to SendLetterMsg below.
    letter.uiSize = sizeof letter;
    letter.siGap = static_cast<SI16>(gap);
    CopyStringN(letter.szName, pupil, sizeof letter.szName);
    letter.siMoney = money;
    letter.siFame = fame;
    letter.uiReceiver = receiver;
    MainService<cltServerCore>().SendLetterMsg(personId, &letter, sizeof letter);
}

// An amount through the tired rate of the person when online.
SI64 TiredRate(cltServer* server, SI32 personId, SI64 amount) {
    // The rate comes from the online character, so an offline person is granted the full amount.
    const cltCharServer* c = DBOnlinePerson(server, personId);
    return c ? c->ApplyTiredRate(amount) : amount;
}

// 69: the teacher's reward for a pupil's level, and in most editions the pupil's and the teacher's
// teacher's too.
void DoMsg_DBMSG_RESPONSE_TEACHERREWARD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TeacherReward>(record);
    // The flag must be exactly 1 as well; otherwise no letter is sent and no money granted.
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero) || r.uiFlag != 1) return;
    cltCharServer* pupil = DBCharOfId(server, r.siCharID);
    if (!pupil || !pupil->GetPersonInfo()) return;
    // This value, kept with the pupil's teacher link, decides every reward below: the lower it is,
    // the larger the gap and the payment.
    const SI32 v = pupil->GetPersonInfo()->clBI.clTeacher.uiValue1;
    const char* name = pupil->GetName();
    if (server->IsWhereServiceArea(ConstServiceArea_Japan)) {
        // The gap cannot fall below 0: a value of 12 leaves 8, a value of 25 leaves 0.
        const SI32 gap = v > 20 ? 0 : 20 - v;
        // The cap applies before the factor. A gap of 8 pays 1,600 times the factor, while a gap
        // of 15 would be 3,000 and is cut to 2,000 times the factor.
        const SI64 money = static_cast<SI64>(std::min(gap * 200, 2000)) * r.siFactor;
        // Three points per step of the gap with a floor of 5: a gap of 8 gives 24, a gap of 2
        // gives 6, and a gap of 1 or 0 gives 5.
        const SI32 fame = gap > 1 ? gap * 3 : 5;
        SendRewardLetter(r.siTeacherID, gap, name, money, fame, 0);
        GrantMoney(server, r.siTeacherID, money, kTeacherRewardReason);
        if (cltCharManager* chars = MainManager<cltCharManager>(server))
            chars->IncreaseFameExpByPersonId(r.siTeacherID, fame, 0, kTeacherFameKind);
        // In this edition neither the pupil nor the teacher's teacher is paid, and the tired rate
        // is not applied.
        return;
    }
    // Here the gap counts down from 50 instead of 20: a value of 30 leaves 20, and from 50 on it
    // is 0.
    const SI32 gap = std::max(50 - v, 0);
    const cltItemManager* items = MainManager<cltItemManager>(server);
    // Without an item manager the rate is 0, which makes the teacher's payment 0 but leaves the
    // pupil's as it is.
    const SI64 rate = items ? items->GetNPCPriceRate() : 0;
    // The smaller of the two limits counts. With a rate of 30 and a gap of 20 they are 3,000 and
    // 4,000, so the base is 3,000 times the factor.
    const SI64 base = std::min<SI64>(rate * 100, gap * 200) * r.siFactor;
    const SI64 teacher = TiredRate(server, r.siTeacherID, base);
    // The letter names the amount after the tired rate, the same one that GrantMoney asks for
    // next.
    SendRewardLetter(r.siTeacherID, gap, name, teacher, 0, 0);
    GrantMoney(server, r.siTeacherID, teacher, kTeacherRewardReason);
    // The pupil's share ignores the factor and the price rate: a gap of 20 gives 100,000 before
    // the tired rate. The pupil is known to be online here, so the rate is applied directly.
    const SI64 own = pupil->ApplyTiredRate(static_cast<SI64>(gap) * 5000);
    SendRewardLetter(pupil->GetPersonID(), gap, name, own, 0, 2);
    GrantMoney(server, pupil->GetPersonID(), own, kPupilRewardReason);
    // An id of 0 means that the teacher has no teacher of his own.
    if (r.siGrandTeacherID > 0) {
        // A tenth of the pupil's share: 10,000 for a gap of 20, before this person's own tired
        // rate.
        const SI64 grand = TiredRate(server, r.siGrandTeacherID, static_cast<SI64>(gap) * 5000 / 10);
        SendRewardLetter(r.siGrandTeacherID, gap, name, grand, 0, 1);
        GrantMoney(server, r.siGrandTeacherID, grand, kGrandTeacherRewardReason);
    }
}

// The recommender's items when no reward event runs: level, unique (a random one of four from it,
// five apart), count.
struct sRecommenderItem {
    SI32 level, unique, count;
    bool random;
};
// Each level stands here once, so a level reached yields at most one reward. A level that is not
// listed yields none.
constexpr sRecommenderItem kRecommenderItems[] = {{20, 5350, 3, true}, {30, 5350, 6, true}, {40, 5350, 9, true},
                                                  {50, 5370, 10, false}};
constexpr SI32 kRecommenderItemStep = 5, kRecommenderItemReason = 21;
constexpr UI16 kRecommenderItemLetter = 61;

// An item for the recommender by post, told by letter 61.
void PostRecommenderItem(cltServer* server, SI32 recommender, const char* name, SI32 level, SI32 unique, SI32 count) {
    cltItemManager* items = MainManager<cltItemManager>(server);
    cltItem item;
    item.Init();
    SI16 grade = 0;
    // If the item cannot be made, neither the parcel nor the letter goes out, so the recommender
    // is not told of something that does not come.
    if (!items || !items->MakeRandItem(unique, &item, 0, 0, &grade)) return;
    item.SetItemNum(static_cast<SI16>(count));
    cltDate today;
    // The parcel is dated by the server's game date, not by the clock of the machine.
    today.MakeFromWord(server->uiGameDate);
    // The parcel goes through the database's post office, so the recommender need not be online.
    SendDB(server, sDBRequest_PostOfficeSendItem(kRecommenderItemReason, recommender, nullptr, &item, today));
    sLetterRecommenderItem letter{};
    letter.uiKind = kRecommenderItemLetter;
    letter.uiSize = sizeof letter;
    CopyStringN(letter.szName, name, sizeof letter.szName);
    letter.siLevel = level;
    letter.siUnique = unique;
    letter.siCount = count;
    MainService<cltServerCore>().SendLetterMsg(recommender, &letter, sizeof letter);
}

// 94: the recommender hears of the level reached; kept for an offline one only above level 50.
void DoMsg_DBMSG_RESPONSE_RECOMMENDREWARD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RecommendReward>(record);
    // Both the letter and the items hang on this result; nothing is sent for any other value.
    if (r.siResult != 1) return;
    sLetterRecommendLevel letter{};
    letter.uiKind = kRecommendLevelLetter;
    letter.uiSize = sizeof letter;
    std::memcpy(letter.szName, r.szName, sizeof letter.szName);
    // The copy above takes the field's bytes as they are, so the last one is made the terminator
    // in case the name fills the field.
    letter.szName[sizeof letter.szName - 1] = '\0';
    letter.siLevel = r.siLevel;
    letter.siValue1 = r.siValue1;
    letter.siValue2 = r.siValue2;
    // An online recommender hears of every level. For one who is offline the level must be above
    // 50, which keeps the lower ones from being stored.
    if (DBOnlinePerson(server, r.siRecommenderID) || r.siLevel > kStoredRecommendLevel)
        MainService<cltServerCore>().SendLetterMsg(r.siRecommenderID, &letter, sizeof letter);
    // From here on the person who reached the level must still be online; the pointer serves only
    // as this test. The letter above has gone out regardless.
    const cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c) return;
    const std::string name = FieldText(r.szName);
    // While the event runs, the server's own reward replaces the item table instead of adding to
    // it.
    if (IsEventTimeAtLocalTime("RecommendReward")) {
        server->GiveRecommendReward(r.siRecommenderID, r.siLevel, name.c_str());
        return;
    }
    // In this edition no items are given outside the event, though the letter has been sent.
    if (server->IsWhereServiceArea(ConstServiceArea_China)) return;
    for (const sRecommenderItem& reward : kRecommenderItems) {
        if (reward.level != r.siLevel) continue;
        // For level 30 a draw of 2 gives 5350 + 10 = 5360, so the four choices are 5350, 5355,
        // 5360 and 5365. Level 50 gives 5370 with no draw.
        const SI32 unique = reward.unique + (reward.random ? kRecommenderItemStep * static_cast<SI32>(platform::GameRand() % 4) : 0);
        PostRecommenderItem(server, r.siRecommenderID, name.c_str(), r.siLevel, unique, reward.count);
    }
}

// 122: a gift taken: the slot and the money, then the gift list asked again.
void DoMsg_DBMSG_RESPONSE_TAKEGIFT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TakeGift>(record);
    // The slot is tested first because it decides where the item is written. A bad one drops the
    // answer, and the list is not asked again either.
    if (!IsPersonItemSlot(r.siSlot)) return;
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo() || !PassesDBResult(r.siResult, eDBResultTest::One)) return;
    // Item and money are stored silently, because the one answer below shows both together with
    // the gift they came from.
    c->PutItem(r.siSlot, r.clItem, eRecordNotice::Silent);
    c->SetMoneyFromAnswer(r.siMoney, eRecordNotice::Silent);
    // Counts the money inside the gift, not siMoney of the record, which is the person's new
    // total.
    MainService<cltServerCore>().AddMoneyCount(kGiftMoneyStat, r.clGift.siMoney);
    sMsgReceiveSystemReward answer{};
    answer.clReward = r.clGift;
    answer.siSlot = r.siSlot;
    answer.clItem = r.clItem;
    answer.siMoney = r.siMoney;
    SendAnswer<GAMEMSG_RESPONSE_RECEIVESYSTEMREWARD>(*c, answer);
    // The gift just taken must leave the list that the client shows. The answer to this request
    // comes back to the gift list handler, which replaces the kept entries and sends them.
    sDBRequest_GiftList again{};
    again.clHead = sDBRequest_Head(DBMSG_REQUEST_GIFTLIST, sizeof again);
    again.siPersonID = r.siPersonID;
    again.siCharUnique = static_cast<SI16>(c->GetCharUnique());
    platform::GetLocalTime(&again.clTime);
    SendDB(server, again);
}

// The answers that only confirm what the database stored.
void DoMsg_Confirmation(cltServer*, const UI8*) {}

// ---- buffs, horses and values ----

// The effect of message 231 a buff kind shows; 0 for none.
SI32 BuffEffect(SI32 kind) {
    // Used when a buff is removed, to know which effect to take off. Adding a buff has its own
    // conditions in the handler of 106, so a kind added to one place may need the other as well.
    switch (kind) {
        case 5: case 9: case 29: case 30: return 5;
        // These two show one effect together, so losing either of them is enough to take it off.
        case 7: case 8: return 18;
        case 12: return 19;
        case 14: return 14;
        case 19: return 19;
        case 20: return 20;
        default: return 0;
    }
}

// The message goes out through SendClientMsg, so the characters around see the effect too and not
// only its owner. It changes nothing in the buffs themselves.
void SendEffect(cltCharServer& c, SI32 kind, bool on, SI32 value) {
    sEffectValue effect;
    effect.Set(kind, on, value, 0, 0);
    sMsgCharStatus body;
    body.Init(static_cast<SI16>(c.GetCharUnique()), effect);
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_CHAR_EFFECT>(body);
    c.SendClientMsg(msg, 1);
}

// 106: a buff the database kept, told to the person and shown around.
void DoMsg_DBMSG_RESPONSE_ADDBUF(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_AddBuf>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    // Cleared before the result is looked at, so that a refused buff does not block the next
    // request.
    c->bBufRequestPending = 0;
    // The index picks the place in the fixed buff array, so it is tested before SetBuf uses it.
    if (r.siResult < 0 || r.siIndex < 0 || r.siIndex >= MAX_BUF_COUNT) return;
    cltBufInfo& buffs = c->GetPersonInfo()->clBI.clBufInfo;
    // Has to come before the effects below, whose IsHave tests must already find the new buff.
    buffs.SetBuf(r.siIndex, r.clBuf.siKind, r.clBuf.siPower, r.clBuf.siType, r.clBuf.siOverTime);
    sMsgAddBuf added{};
    const SI16 unique = static_cast<SI16>(c->GetCharUnique());
    // The character's unique is copied as bytes into the front part of the message body, which has
    // no typed field for it.
    std::memcpy(added.uiPad, &unique, sizeof unique);
    added.siIndex = static_cast<SI16>(r.siIndex);
    // The next copy writes the whole buff over the end of the message, starting at siKindAndPower.
    // The check stops the build if either layout changes and the two lengths no longer agree.
    static_assert(sizeof(stBuf) == sizeof added - offsetof(sMsgAddBuf, siKindAndPower));
    std::memcpy(&added.siKindAndPower, &r.clBuf, sizeof r.clBuf);
    SendAnswer<GAMEMSG_RESPONSE_ADDBUF>(*c, added);
    // Only a buff that came from an item touches the inventory: the slot takes what is left, and
    // the use is added to the item's statistics.
    if (r.uiUseItem && IsPersonItemSlot(r.siSlot)) {
        c->PutItem(r.siSlot, r.clItem);
        if (cltItemManager* items = MainManager<cltItemManager>(server)) items->AddItemStatUseNum(r.siItemUnique, r.siItemCount);
    }
    const SI32 kind = r.clBuf.siKind;
    if (kind == 5 || kind == 9 || kind == 29 || kind == 30) SendEffect(*c, 5, true, 0);
    // Effect 18 needs both buffs. Adding kind 7 alone shows nothing; once kind 8 joins it, the
    // effect appears, and the order of the two does not matter.
    if ((kind == 7 || kind == 8) && buffs.IsHave(7) && buffs.IsHave(8)) SendEffect(*c, 18, true, 0);
    if (kind == 12 && buffs.IsHave(12)) SendEffect(*c, 19, true, 0);
    // Effect 21 is carried by its value, not by the on flag: the buff's power here, and 0 when the
    // buff is removed.
    if (kind == 30 && buffs.IsHave(30)) SendEffect(*c, 21, false, r.clBuf.siPower);
}

// 108: a buff removed, its effect taken off around the person.
void DoMsg_DBMSG_RESPONSE_DELBUF(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DelBuf>(record);
    if (r.siResult < 0 || r.siIndex < 0 || r.siIndex >= MAX_BUF_COUNT) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    cltBufInfo& buffs = c->GetPersonInfo()->clBI.clBufInfo;
    // The kind must be read before DeleteBuf, since the entry is what tells which effect to take
    // off.
    const SI32 kind = buffs.m_stBuf[r.siIndex].siKind;
    // Kind 30 sets the value of effect 21 back to 0. The other kinds go through BuffEffect, and
    // one without an effect sends nothing around.
    if (kind == 30) SendEffect(*c, 21, false, 0);
    else if (const SI32 effect = BuffEffect(kind)) SendEffect(*c, effect, false, 0);
    buffs.DeleteBuf(r.siIndex);
    // The owner is told by index in every case, also when the kind had no effect to show.
    SendAnswer<GAMEMSG_RESPONSE_DELETEBUF>(*c, sMsgBufRemoved{static_cast<SI16>(c->GetCharUnique()),
                                                                    static_cast<SI16>(r.siIndex)});
}

// 3: riding the current horse, or the dismount the database confirmed.
void DoMsg_DBMSG_RESPONSE_RIDEHORSE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RideHorse>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c) return;
    const bool ride = r.uiRide == 1;
    // A mount that the character refuses ends here, so neither the client nor the others around
    // are told of a ride that did not begin. A dismount is passed on without a further test.
    if (ride && !c->RideHorse()) return;
    c->siNeedRefresh = 1;
    const SI32 value = r.siValue;
    // Mounting and dismounting have different answer messages with the same body.
    ride ? SendAnswer<GAMEMSG_RESPONSE_RIDEHORSE>(*c, value) : SendAnswer<GAMEMSG_RESPONSE_UNRIDEHORSE>(*c, value);
    // the others in the cell see the rider mount or get off
    c->SendLooks();
}

// 61: a horse renamed.
void DoMsg_DBMSG_RESPONSE_SETHORSENAME(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetHorseName>(record);
    // An empty name counts as a failed renaming, and the index must name one of the person's
    // horses before it reaches the array.
    if (!PassesDBResult(r.siResult, eDBResultTest::One) || r.siIndex < 0 || r.siIndex >= MAX_HORSE_PER_PERSON ||
        r.szName[0] == '\0')
        return;
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    cltHorse& horse = c->GetPersonInfo()->clHorseInfo.clHorse[r.siIndex];
    std::memcpy(horse.szName, r.szName, sizeof horse.szName);
    // Ends the name even when it fills the whole field. The answer below copies the stored name,
    // so it carries the terminator too.
    horse.szName[sizeof horse.szName - 1] = '\0';
    c->SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
    sMsgHorseName answer{};
    answer.siIndex = r.siIndex;
    std::memcpy(answer.szName, horse.szName, sizeof answer.szName);
    SendAnswer<GAMEMSG_RESPONSE_HORSENAME>(*c, answer);
}

// Shared by the answers to writing and reading the price. The name serves only the log line, and
// resetChanges is the one difference in what they do.
void HorsePrice(cltServer* server, const UI8* record, const char* name, bool resetChanges) {
    const auto r = ReadDBRecord<sDBResponse_HorsePrice>(record);
    if (r.siResult != 1) {
        if (cltLog* log = MainManager<cltLog>(server))
            log->Write("Config/CurrentHorsePrice.log", "%s pclMsg->siResult = %d", name, static_cast<int>(r.siResult));
        return;
    }
    // Without a positive value the record holds no price to use, so the server keeps the one it
    // has, and its valid flag stays as it was.
    if (r.siValue <= 0) return;
    server->bHorsePriceValid = true;
    // A price newly written starts the count of changes again; merely reading the stored price
    // must leave the count alone.
    if (resetChanges) server->siHorsePriceChanges = 0;
    server->clCurrentHorsePrice = r.siPrice;
}

// 53 and 55: the server-wide current horse price written and read.
void DoMsg_DBMSG_RESPONSE_SETCURRENTHORSEPRICE(cltServer* server, const UI8* record) {
    HorsePrice(server, record, "DoMsg_DBMSG_RESPONSE_SETCURRENTHORSEPRICE", true);
}
void DoMsg_DBMSG_RESPONSE_GETCURRENTHORSEPRICE(cltServer* server, const UI8* record) {
    HorsePrice(server, record, "DoMsg_DBMSG_RESPONSE_GETCURRENTHORSEPRICE", false);
}

// 57: the person's link for the community pages: the MD5 of its encoded text. The web side reads
// an unkeyed digest of a public text; nothing secret goes into it and it is never logged.
void DoMsg_DBMSG_RESPONSE_COMMUNITYLINK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_CommunityLink>(record);
    if (r.siValue < 1) return;
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    if (!c) return;
    sMsgCommunityLink answer{};
    // Without the flag the answer still goes out, with an empty text, so that the client is not
    // left waiting.
    if (r.uiFlag) {
        // One byte longer than the field and zeroed, so a text that fills the field completely
        // still ends in a terminator.
        char text[sizeof r.szText + 1] = {};
        std::memcpy(text, r.szText, sizeof r.szText);
        // The digest is taken over the encoded form and not over the text itself; the web side has
        // to encode in the same way to reach the same value.
        const std::string encoded = UrlEncode(text);
        char digest[MD5_STRING_SIZE];
        MakeMD5String(encoded.data(), digest, encoded.size());
        CopyStringN(answer.szText, digest, sizeof answer.szText);
    }
    SendAnswer<GAMEMSG_RESPONSE_COMMUNITYPAGE2>(*c, answer);
}

// 1: the horse the database took away: the person dismounts.
void DoMsg_DBMSG_RESPONSE_HORSEREMOVED(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HorseRemoved>(record);
    // Of the reasons a horse can be taken away for, only this one makes the person dismount here;
    // the others are passed over.
    if (!PassesDBResult(r.siResult, eDBResultTest::One) || r.siReason != kHorseRemovedReason) return;
    cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    // The dismount comes before message 7218, so the client hears of the current horse as it
    // stands afterwards.
    c->UnrideHorse();
    c->siNeedRefresh = 1;
    c->SendMsg7218(c->GetPersonInfo()->clHorseInfo.siCurrentHorseIndex);
}

// 84: the person's text, told to the person and counted for the quests.
void DoMsg_DBMSG_RESPONSE_SETPERSONTEXT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetPersonText>(record);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    // The id must be known as live before the character is fetched by it.
    if (!chars || !chars->IsLiveCharId(r.siCharID) || !PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    cltCharServer* c = chars->GetCharServer(r.siCharID);
    if (!c || !c->GetPersonInfo()) return;
    char* text = c->GetPersonInfo()->clBI.szText216;
    // The copy uses the size of the record's field, so both fields must stay equally long.
    static_assert(sizeof c->GetPersonInfo()->clBI.szText216 == sizeof r.szText);
    std::memcpy(text, r.szText, sizeof r.szText);
    text[sizeof r.szText - 1] = '\0';
    sMsgPersonText answer{};
    // Taken from the stored text and not from the record, so the client gets the terminated form.
    std::memcpy(answer.szText, text, sizeof answer.szText);
    SendAnswer<GAMEMSG_RESPONSE_GREETING>(*c, answer);
    // Comes after the text is stored and told, as the quest condition counts a text that has
    // really been set.
    c->SaveQuestCondition(kPersonTextCondition);
}

// 96 and 110: values the database stored, told to the person.
void DoMsg_DBMSG_RESPONSE_SETVALUE5211(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetValue5211>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    if (cltCharServer* c = DBCharOfPerson(server, r.siCharID, r.siPersonID))
        SendAnswer<GAMEMSG_RESPONSE_RPPOINT>(*c, sMsgValue5211{1, r.siValue});
}
void DoMsg_DBMSG_RESPONSE_SETVALUE7616(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetValue7616>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    if (cltCharServer* c = DBOnlinePerson(server, r.siPersonID)) SendAnswer<GAMEMSG_RESPONSE_VALUE7616>(*c, r.siValue);
}

// 98: the person's group value, told to every other person who shares it.
void DoMsg_DBMSG_RESPONSE_SETGROUPVALUE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetGroupValue>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NotMinusOne)) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    cltCharManager* chars = MainManager<cltCharManager>(server);
    if (!c || !c->GetPersonInfo() || !chars) return;
    // The person's own value is set before the others are told, so the group is complete when they
    // hear of it.
    c->GetPersonInfo()->clBI.siValue40[kGroupValueField] = r.siValue;
    const sMsgGroupValue told{c->GetId(), r.siValue};
    // Walks all character ids from 1, skipping the person itself and ids without a character or
    // person info. Only those holding the same value now are told; members of the group the person
    // left hear nothing.
    for (SI32 id = 1; id < MAX_PERSON_NUMBER; ++id) {
        cltCharServer* other = id == c->GetId() ? nullptr : chars->GetCharServer(id);
        if (other && other->GetPersonInfo() && other->GetPersonInfo()->clBI.siValue40[kGroupValueField] == r.siValue)
            SendAnswer<GAMEMSG_RESPONSE_IGNORED7611>(*other, told);
    }
}

// 132: the character's clock stamped once a second at most.
void DoMsg_DBMSG_RESPONSE_STAMPCLOCK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_StampClock>(record);
    // IsThrottled is called for the stamp it leaves and its return value is dropped. An id of 0
    // stands for no character and is not looked up.
    if (cltCharServer* c = r.siCharID != 0 ? DBCharOfId(server, r.siCharID) : nullptr) c->IsThrottled(kStampMs);
}


// ---- counters, lists, the gift list and the event checks ----

constexpr SI32 kCounterCount = 15;
// The reason given with the quest's money, the statistic that money is counted under, and the
// reason given with the quest's items.
constexpr SI32 kSpecialQuestReason = 28, kSpecialQuestMoneyStat = 7, kSpecialQuestItemReason = 12;
constexpr SI32 kSpecialQuestRareGrade = 7;
constexpr SI32 kSpecialQuestRandomCount = 10;
// The event checks: the flags of the basic info, the day count after them and the reward table's
// week of days.
constexpr SI32 kEventFlags = 7, kRewardWeeks = 28;
constexpr UI8 kEventDaysKind = 3;
constexpr SI16 kEventDoneKind = 2;
// The marked person's gift of the event day and the daily rewards' gifts: item, days and text.
constexpr SI32 kEventDayGift = 2756, kEventDayGiftDays = 1, kEventDayGiftText = 7979;
constexpr SI32 kDailyRewardDays = 30, kDailyRewardText = 10175;

// 21: the stock holdings the database keeps.
void DoMsg_DBMSG_RESPONSE_STOCKINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_StockInfo>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || !c->GetPersonInfo()) return;
    // The record's bytes overwrite the start of the account, so the account must be at least that
    // long. The pointer is cast because the copy goes straight over an object of a class.
    static_assert(sizeof(cltStockAccount) >= kStockHoldingsSize);
    std::memcpy(static_cast<void*>(&c->GetPersonInfo()->clStockAccount), r.uiHoldings, sizeof r.uiHoldings);
    c->SetUpdateSwitch(eUpdateKind::StockHoldings, 1, 0);
}

// An item of the special quest's reward, given when it can be made and has room.
void GiveSpecialQuestItem(cltServer* server, cltCharServer& c, SI32 unique, SI32 count, SI16 grade) {
    cltItemManager* items = MainManager<cltItemManager>(server);
    // A unique of 0 or less means that there is nothing to give; this also covers a random draw
    // that found no item.
    if (!items || unique <= 0) return;
    cltItem item;
    item.Init();
    // The grade is handed in by address: 0 for the plain items, and 7 for the rare one of the
    // server's second reward setting.
    if (!items->MakeRandItem(unique, &item, 0, 0, &grade)) return;
    item.SetItemNum(static_cast<SI16>(count));
    SI32 full = 0;
    c.GiveItem(items, item, kSpecialQuestItemReason, &full);
}

// 33: the special quest's count stored; the reward by the server's setting.
void DoMsg_DBMSG_RESPONSE_SPECIALQUESTREWARD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SpecialQuestReward>(record);
    // The count must have been stored and be positive; otherwise there is no reward and no answer.
    if (!r.uiFlag || r.siCount <= 0) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    person.clQuestInfo.siValue1 = r.siCount;
    SI64 reward = 0;
    // Setting 0 pays money with a small chance of items, setting 1 gives an item, and any other
    // gives nothing. The count is stored and told to the client in each case.
    switch (server->GetGlobalValue("GV_SpecialQuestReward")) {
        case 0: {
            const cltItemManager* items = MainManager<cltItemManager>(server);
            // Level times price rate times 50: level 20 at a rate of 30 gives 30,000. Without an
            // item manager the rate counts as 0.
            reward = static_cast<SI64>(person.clIP.clCommon.siLevel) * (items ? items->GetNPCPriceRate() : 0) * 50;
            // The money is only asked for here. The person's total sent at the end is therefore
            // still the one from before the reward.
            SendDB(server, sDBRequest_ChangeMoney(r.siPersonID, static_cast<SI16>(c->GetId()), kSpecialQuestReason, reward));
            MainService<cltServerCore>().AddMoneyCount(kSpecialQuestMoneyStat, reward);
            // one in a hundred also gets ten of a random reward item
            if (items && platform::GameRand() % 100 == 0)
                GiveSpecialQuestItem(server, *c, items->GetRandomRewardUnique(), kSpecialQuestRandomCount, 0);
            break;
        }
        case 1: {
            // One roll from 0 to 99 decides: 0 to 9 gives item 3899, 10 to 29 ten of a random
            // reward item, and 30 to 99 item 23055 with the rare grade, so the chances are 10, 20
            // and 70 in a hundred.
            const SI32 roll = static_cast<SI32>(platform::GameRand() % 100);
            const cltItemManager* items = MainManager<cltItemManager>(server);
            if (roll < 10) GiveSpecialQuestItem(server, *c, 3899, 1, 0);
            else if (roll >= 30) GiveSpecialQuestItem(server, *c, 23055, 1, kSpecialQuestRareGrade);
            else if (items) GiveSpecialQuestItem(server, *c, items->GetRandomRewardUnique(), kSpecialQuestRandomCount, 0);
            break;
        }
        default: break;
    }
    // The reward field stays 0 when items were given instead of money.
    SendAnswer<GAMEMSG_RESPONSE_PERSON_QUESTVALUE>(*c, sMsgSpecialQuestReward{r.siCount, 0, reward, person.clIP.siMoney});
}

// 41: one of the fifteen counters.
void DoMsg_DBMSG_RESPONSE_SETCOUNTER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetCounter>(record);
    // A value of 0 or less means that the database did not store the counter. The index must be
    // from 0 to 14 before it reaches the array.
    if (r.siValue <= 0 || r.siIndex < 0 || r.siIndex >= kCounterCount) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    c->GetPersonInfo()->clBlock68.siValue[r.siIndex] = r.siCounter;
    SendAnswer<GAMEMSG_RESPONSE_NAMINGQUEST_SUCCESS>(*c, sMsgCounter{r.siIndex, r.siCounter});
}

// 45: the value pair, shown to the characters around.
void DoMsg_DBMSG_RESPONSE_SETPAIRVALUE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetPairValue>(record);
    if (r.siValue <= 0) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    cltValueBlock68& block = c->GetPersonInfo()->clBlock68;
    // Stored unsigned, while the message below sends the signed values from the record; the cast
    // keeps the bits of a negative value.
    block.uiLow = static_cast<UI32>(r.siFirst);
    block.uiHigh = static_cast<UI32>(r.siSecond);
    const sMsgPairValue body{c->GetCharUnique(), r.siFirst, r.siSecond};
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_NAMINGQUEST_SETNAMING>(body);
    c->SendClientMsg(msg, 1);
}

// 71: the teacher's value told to the person.
void DoMsg_DBMSG_RESPONSE_TEACHERINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_TeacherInfo>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    if (cltCharServer* c = DBOnlinePerson(server, r.siPersonID))
        SendAnswer<GAMEMSG_RESPONSE_TEACHERVALUE>(*c, sMsgTeacherValue{static_cast<SI16>(c->GetId()), static_cast<SI16>(r.siValue)});
}

// 73: the person's pupils.
void DoMsg_DBMSG_RESPONSE_PUPILLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PupilList>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c) return;
    sMsgPupilList answer{};
    answer.siCharID = r.siCharID;
    // The whole list is copied at the answer's size, with the unused entries as the database sent
    // them.
    std::memcpy(static_cast<void*>(answer.clPupil), r.clPupil, sizeof answer.clPupil);
    SendAnswer<GAMEMSG_RESPONSE_PUPILLIST>(*c, answer);
}

// 100 and 102: the group byte (the second value of 7600 at log-in) and the value byte (7606).
void DoMsg_DBMSG_RESPONSE_SETGROUPBYTE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetPersonByte>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NotMinusOne)) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    // Only stored: unlike the value byte of 102, this one is not told to the client here.
    if (c && c->GetPersonInfo()) c->GetPersonInfo()->clBI.uiShowCountry = r.uiValue;
}
void DoMsg_DBMSG_RESPONSE_SETVALUEBYTE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetPersonByte>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NotMinusOne)) return;
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    c->GetPersonInfo()->clBI.uiValue349 = r.uiValue;
    SendAnswer<GAMEMSG_RESPONSE_SOUNDOPTION>(*c, r.uiValue);
}

// 120: the gift list.
void DoMsg_DBMSG_RESPONSE_GIFTLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GiftList>(record);
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c || !PassesDBResult(r.siResult, eDBResultTest::One)) return;
    // One index runs over both arrays below, so they must be equally long.
    static_assert(kGiftListEntries == cltCharServer::kListedRewards);
    // Each entry is replaced, also by an empty one, so nothing of an earlier list stays behind.
    // The server thus holds the same list that the client is shown.
    for (SI32 i = 0; i < kGiftListEntries; ++i) c->clListedReward[i] = {r.clGift[i].siIndex, r.clGift[i].clItem};
    SendAnswer<GAMEMSG_RESPONSE_SYSTEMREWARDLIST>(*c, r.clGift);
}

// The single way to the flags. The check ties their length to kEventFlags, the bound that handler
// 128 uses before it writes by kind.
UI8* EventFlags(cltPersonInfo& person) {
    static_assert(sizeof person.clBI.uiOption == kEventFlags);
    return person.clBI.uiOption;
}
// The event's day count, kept behind the flags.
SI32& EventDays(cltPersonInfo& person) { return person.clBI.siValue788; }

// An entry without an item is an empty day. The caller keeps the entry inside the table, for
// instance by the remainder of 28.
bool IsRewardDay(const cltServer& server, SI32 entry) {
    return server.clDailyReward[entry].siItemUnique > 0;
}

// The empty days from the day of the count to the next day with a reward; 0 when none follows.
SI16 SkippedRewardDays(const cltServer& server, SI32 days) {
    // With 3 days counted, entries 3 and 4 empty and a reward at 5, the result is 2. If entry 3
    // itself has a reward it is 0. The search stops at the table's end and does not wrap around.
    SI16 skipped = 0;
    for (SI32 entry = days % kRewardWeeks; entry < cltServer::kDailyRewardCount; ++entry, ++skipped)
        if (IsRewardDay(server, entry)) return skipped;
    // No reward up to the end of the table gives the same 0 as a reward at the very first entry
    // looked at.
    return 0;
}

// The days 1 to N that had a reward.
SI32 RewardDaysUpTo(const cltServer& server, SI32 days) {
    // Days count from 1 and wrap at 28, so day 28 reads entry 0 and day 29 entry 1 again. With
    // rewards at entries 1 and 3, three days give 2, and 0 days give 0.
    SI32 count = 0;
    for (SI32 day = 1; day <= days; ++day) count += IsRewardDay(server, day % kRewardWeeks);
    return count;
}

// An event gift: the item made, in the person's gift list until the days have passed, with its text.
void SendEventGift(cltServer* server, const cltCharServer& c, SI32 unique, SI32 count, SI32 days, const char* text) {
    cltItemManager* items = MainManager<cltItemManager>(server);
    cltItem item;
    item.Init();
    SI16 grade = 0;
    // An empty entry of the reward table ends here with no request, so callers need not test for
    // it themselves.
    if (!items || unique <= 0 || count <= 0 || !items->MakeRandItem(unique, &item, 0, 0, &grade)) return;
    item.SetItemNum(count);
    // Starts as the server's time and is then moved on by the given days; the gift can be taken
    // until then.
    platform::SYSTEMTIME limit = server->sTime;
    AddDaysToTime(&server->sTime, days, &limit);
    sGiveItemInfo gift;
    gift.Init();
    // A text that could not be found becomes an empty one, and the gift still goes out.
    gift.Set(limit, item, text ? text : "");
    sDBRequest_GiveGift request;
    request.Init(GIVEGIFT_KIND_EVENT, c.GetPersonID(), c.GetId(), gift);
    server->SendDBMsg(0, &request, sizeof request);
}

void SendEventDone(cltServer* server, SI32 personId, SI32 charId) {
    // Reports the event of kind 2 as done for today, so that the database can count the day for
    // this person.
    sDBRequest_EventDone done{};
    done.clHead = sDBRequest_Head(DBMSG_REQUEST_ATTEND, sizeof done);
    done.siPersonID = personId;
    done.siCharID = static_cast<SI16>(charId);
    done.clDate = TodayDate(server);
    done.siKind = kEventDoneKind;
    SendDB(server, done);
}

// 126: an event check: the stamp of kind 1, the day of kind 2, the daily rewards' count of kind 3.
void DoMsg_DBMSG_RESPONSE_EVENTCHECK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_EventCheck>(record);
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    // Only a result of exactly 1 may set flags; anything else leaves the person's event state as
    // it was.
    if (!c || !c->GetPersonInfo() || r.siResult != 1) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    UI8* flags = EventFlags(person);
    switch (r.uiKind) {
        case 1:
            flags[1] = 1;
            SendAnswer<GAMEMSG_RESPONSE_ATTENDANCE_STAMP>(*c, sMsgEventStamp{r.siValue, 0, r.uiKind});
            break;
        case 2: {
            // the marked person's gift of the day, to be taken within a day
            const cltItemManager* items = MainManager<cltItemManager>(server);
            // Three things must hold for the gift: the database's value is 0, the person carries
            // the mark, and the server knows the item. Otherwise only the gift is left out.
            if (r.siValue == 0 && person.clBI.uiValue196[2] != 0 && items && items->GetItemInfo(kEventDayGift))
                SendEventGift(server, *c, kEventDayGift, 1, kEventDayGiftDays, GetTxtFromMgr(kEventDayGiftText));
            // Reported with or without the gift, since the day counts as done for persons who are
            // not marked too.
            SendEventDone(server, r.siPersonID, c->GetId());
            flags[2] = 1;
            break;
        }
        case kEventDaysKind: {
            // A negative count is no valid day count, so flags and stored days keep their values
            // and the client is not told.
            if (r.siValue < 0) return;
            const SI32 days = r.siValue;
            // The second value of the record is measured against the days that had a reward. With
            // 3 days, 2 of them rewarded, and a second value of 1, flag 5 becomes 0 and flag 6
            // becomes 1; with 2 it is the other way round.
            const SI32 rewarded = RewardDaysUpTo(*server, days);
            flags[5] = r.siValue2 >= rewarded;
            flags[6] = r.siValue2 < rewarded;
            // Kept for handler 128, which picks the reward by this count; its own record brings no
            // day.
            EventDays(person) = days;
            SendAnswer<GAMEMSG_RESPONSE_ATTENDANCE>(*c, sMsgEventDays{static_cast<SI16>(days), SkippedRewardDays(*server, days), kEventDaysKind, 0});
            break;
        }
        default: break;
    }
}

// 128: an event reward taken: kind 1 asks for the period's check again.
void DoMsg_DBMSG_RESPONSE_EVENTREWARD(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_EventReward>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    // The kind is used as an index into the flags at the end, so one outside them is refused here.
    if (!c || !c->GetPersonInfo() || r.siResult != 1 || r.uiKind >= kEventFlags) return;
    UI8* flags = EventFlags(*c->GetPersonInfo());
    if (r.uiKind == 1) RequestEventCheck(server, c->GetPersonID(), c->GetId(), true);
    if (r.uiKind == kEventDaysKind) {
        // the reward of the day the count has reached, to be taken within 30 days
        const SI32 days = EventDays(*c->GetPersonInfo());
        // A negative count is read as day 0, because the remainder of a negative number would
        // point before the table. A count of 30 picks entry 2.
        const cltDailyReward& reward = server->clDailyReward[(days < 0 ? 0 : days) % kRewardWeeks];
        char text[256] = {};
        // When the text is missing or cannot be filled in with the day, the gift goes out with an
        // empty text instead of being lost.
        if (const char* format = GetTxtFromMgr(kDailyRewardText); !format || !FormatDataText(text, sizeof text, format, {days}))
            text[0] = '\0';
        SendEventGift(server, *c, reward.siItemUnique, reward.siCount, kDailyRewardDays, text);
        // Flag 5 is the one the event check sets when no reward is left to take, so the person
        // stands as settled without another check.
        flags[3] = flags[5] = 1;
    }
    flags[r.uiKind] = 1;
}

// 130: a text the database forwards to an online person's server link.
void DoMsg_DBMSG_RESPONSE_FORWARDTEXT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ForwardText>(record);
    // Sender and target must both be online. Both are only tested for here; the text itself goes
    // out over the server's database link.
    if (r.siPersonID <= 0 || !DBCharOfId(server, r.siCharID) || !DBOnlinePerson(server, r.siTargetID)) return;
    // The packet is built by hand as header and text. It is zeroed first, and its size must be set
    // to the full length before sending.
    UI8 out[kPacketHeaderSize + kForwardTextSize] = {};
    SetPacketSize(out, sizeof out);
    SetPacketType(out, DBMSG_REQUEST_FORWARDTEXT);
    std::memcpy(out + kPacketHeaderSize, r.szText, sizeof r.szText);
    server->SendDBMsg(0, out, sizeof out);
}

// ---- the teacher set and let go, the pair's result and the person's two bytes ----

constexpr SI32 kPupilCondition = 83, kTeacherCondition = 165;

// isNew is 1 for the teacher who gains the pupil and 0 for the former teacher who loses him. Both
// are addressed by person id.
void SendPupilLetter(SI32 personId, UI8 isNew, const char* pupilName) {
    sLetterPupil letter{};
    letter.uiKind = kLetterPupil;
    letter.uiSize = sizeof letter;
    letter.uiNew = isNew;
    CopyStringN(letter.szName, pupilName, sizeof letter.szName);
    MainService<cltServerCore>().SendLetterMsg(personId, &letter, sizeof letter);
}

// 202: the person's teacher as its client keeps it.
void SendTeacherRecord(cltCharServer& c) {
    // Sends what the person info holds at the moment, so it has to be called after the link is
    // changed or cleared. The caller must have checked that the person info exists.
    const cltTeacherLink& teacher = c.GetPersonInfo()->clBI.clTeacher;
    sMsgPersonFather body{};
    body.clTeacher.siPersonID = teacher.siPersonID;
    std::memcpy(body.clTeacher.szName, teacher.szName, sizeof body.clTeacher.szName);
    body.uiValue = teacher.uiValue1;
    std::memcpy(body.szText, teacher.szText, sizeof body.szText);
    SendAnswer<GAMEMSG_RESPONSE_PERSON_FATHER>(c, body);
}

// One side of the friendship a teacher and a pupil are given.
void AddFriend(cltServer* server, const cltCharServer& c, const cltCharServer& other) {
    // A friendship needs two requests, so the caller calls this twice with the two persons
    // exchanged.
    sDBRequest_FriendAdd req;
    req.siPersonID = c.GetPersonID();
    req.siCharID = c.GetId();
    CopyStringN(req.szName, c.GetName(), sizeof req.szName);
    req.siAskerPersonID = other.GetPersonID();
    req.siAskerCharID = other.GetId();
    CopyStringN(req.szAskerName, other.GetName(), sizeof req.szAskerName);
    SendDB(server, req);
}

// 67: a teacher set for a pupil while the teacher is online.
void DoMsg_DBMSG_RESPONSE_SETTEACHER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetTeacher>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    cltCharServer* pupil = DBCharOfPerson(server, r.siCharID, r.siPersonID);
    cltCharServer* teacher = DBOnlinePerson(server, r.siTeacherID);
    // Both must be online: the pupil for the link, the teacher because the link's text is taken
    // from his record. If either is gone, nothing is set in memory.
    if (!pupil || !pupil->GetPersonInfo() || !teacher || !teacher->GetPersonInfo()) return;
    cltTeacherLink& link = pupil->GetPersonInfo()->clBI.clTeacher;
    // Compared before the link is overwritten; afterwards the two ids would always be equal.
    const bool changed = link.siPersonID != r.siTeacherID;
    link.siPersonID = r.siTeacherID;
    std::memcpy(link.szName, r.szTeacherName, sizeof link.szName);
    link.szName[sizeof link.szName - 1] = '\0';
    link.uiValue1 = r.uiValue1;
    link.uiValue2 = r.uiValue2;
    // The link's text is the teacher's account ID, read from the online teacher since the record
    // does not bring it.
    std::memcpy(link.szText, teacher->GetPersonInfo()->clBI.szAccountID, sizeof link.szText);
    link.szText[sizeof link.szText - 1] = '\0';
    SendTeacherRecord(*pupil);
    // An id of 0 means that the pupil had no teacher before, so nobody needs to hear of a loss.
    if (r.siFormerTeacherID != 0) SendPupilLetter(r.siFormerTeacherID, 0, pupil->GetName());
    // When the same teacher is set again, the record is refreshed, but the letter and the two
    // quest conditions are not repeated.
    if (changed) {
        SendPupilLetter(r.siTeacherID, 1, pupil->GetName());
        teacher->SaveQuestCondition(kTeacherCondition);
        pupil->SaveQuestCondition(kPupilCondition);
    }
    // In this edition a teacher and a pupil do not become friends of themselves.
    if (server->IsWhereServiceArea(ConstServiceArea_Japan)) return;
    AddFriend(server, *pupil, *teacher);
    AddFriend(server, *teacher, *pupil);
}

// 114: a teacher let a pupil go; the pupil hears of it and the teacher's list is asked again.
void DoMsg_DBMSG_RESPONSE_DELPUPIL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DelPupil>(record);
    if (r.siCharID < 1) return;
    // May be null, which is allowed for until the pupil's part is done: the pupil must hear of it
    // even when the teacher has gone offline meanwhile.
    cltCharServer* teacher = DBCharOfId(server, r.siCharID);
    const SI32 result = r.siResult;
    if (result == 1) {
        // Only an online pupil has a link in memory to clear; the letter below goes out in either
        // case.
        if (cltCharServer* pupil = DBOnlinePerson(server, r.siPersonID); pupil && pupil->GetPersonInfo()) {
            pupil->GetPersonInfo()->clBI.clTeacher.Init();
            SendTeacherRecord(*pupil);
        }
        sLetterTeacherLeft letter{};
        letter.uiKind = kLetterTeacherLeft;
        letter.uiSize = sizeof letter;
        // When the teacher is gone, the name stays empty, as the letter starts zeroed.
        if (teacher) CopyStringN(letter.szName, teacher->GetName(), sizeof letter.szName);
        MainService<cltServerCore>().SendLetterMsg(r.siPersonID, &letter, sizeof letter);
    }
    if (!teacher) return;
    // The teacher is told of a failure as well; only a success makes his list worth asking for
    // again.
    SendAnswer<GAMEMSG_RESPONSE_NOTICE_6862>(*teacher, result);
    if (result != 1) return;
    sDBRequest_GetChildList again;
    again.clHead.usCharID = static_cast<UI16>(teacher->GetId());
    again.siPersonID = teacher->GetPersonID();
    SendDB(server, again, kTeacherDBSession);
}

// 116: the teacher's reward for the pupil's level is given: the level-ups stop asking, everyone hears
// of the gift, and the pupil gets one item 15,900 by post, through his tired rate.
constexpr SI32 kAnnouncedGift = 15900, kAnnouncedGiftCount = 1;
void DoMsg_DBMSG_RESPONSE_ANNOUNCEGIFT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_AnnounceGift>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One) || r.siCharID < 1) return;
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    if (!c || !c->GetPersonInfo()) return;
    // Set before the item is made, so the level-ups stop asking even if the gift below cannot be
    // made.
    c->clAnswers.bTeacherRewardGiven = 1;
    cltItemManager* items = MainManager<cltItemManager>(server);
    sMsgRareItemNotice notice{};
    SI16 grade = 0;
    if (!items || !items->MakeRandItem(kAnnouncedGift, &notice.clItem, 0, 0, &grade)) return;
    // The item is made once and serves both the notice and the parcel, so what is announced is
    // what arrives.
    notice.clItem.SetItemNum(c->ApplyTiredRate16(kAnnouncedGiftCount));
    CopyStringN(notice.szName, c->GetName(), sizeof notice.szName);
    if (cltCharManager* chars = MainManager<cltCharManager>(server)) {
        cltMsg msg = SentMsg<GAMEMSG_RESPONSE_RAREITEM_NOTICE>(notice);
        chars->SendMsgToAllChars(msg);
    }
    // Goes out even when there is no character manager to announce it.
    server->SendItemByPost(c->GetPersonID(), &notice.clItem, nullptr, 0);
}

// The pair's counters and text in the basic info (the personal information shows them).
constexpr SI32 kPairFirstCount = 1, kPairSecondCount = 2;

// Reads the counters from the person info, so the caller must raise them first. Taking the name as
// an array of 20 fixes its length at build time.
void SendPairResult(cltCharServer& c, UI8 first, const char (&name)[20]) {
    const cltBasicInfo& bi = c.GetPersonInfo()->clBI;
    sMsgPairResult body{};
    body.uiFirst = first;
    std::memcpy(body.szName, name, sizeof body.szName);
    body.szName[sizeof body.szName - 1] = '\0';
    body.siFirstCount = bi.siValue656[kPairFirstCount];
    body.siSecondCount = bi.siValue656[kPairSecondCount];
    std::memcpy(body.szText, bi.szText668, sizeof body.szText);
    SendAnswer<GAMEMSG_RESPONSE_PERSON_PARTNER>(c, body);
}

// 118: a pair made: each of the two counts it and hears the other's name.
void DoMsg_DBMSG_RESPONSE_PAIRRESULT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PairResult>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    // The two sides are handled apart, so one who is offline does not keep the other from being
    // counted and told.
    if (cltCharServer* first = DBCharOfId(server, r.siFirstCharID); first && first->GetPersonInfo()) {
        cltBasicInfo& bi = first->GetPersonInfo()->clBI;
        ++bi.siValue656[kPairFirstCount];
        // Only the first of the pair takes the new text; the second is sent the text that its own
        // record already holds.
        std::memcpy(bi.szText668, r.szText, sizeof bi.szText668);
        bi.szText668[sizeof bi.szText668 - 1] = '\0';
        SendPairResult(*first, 1, r.szSecondName);
    }
    if (cltCharServer* second = DBCharOfId(server, r.siSecondCharID); second && second->GetPersonInfo()) {
        // The second has a counter of its own, so a person's pairs are counted by the side taken
        // in them.
        ++second->GetPersonInfo()->clBI.siValue656[kPairSecondCount];
        SendPairResult(*second, 0, r.szFirstName);
    }
}

// 80: the person's two bytes (its post and the angel's flag).
void DoMsg_DBMSG_RESPONSE_SETPERSONBYTES(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetPersonBytes>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    cltCharServer* c = DBCharOfPerson(server, r.usCharID, r.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    // Both bytes are replaced as stored by the database; the client is not told here.
    c->GetPersonInfo()->clBI.uiGRank = r.uiFirst;
    c->GetPersonInfo()->clBI.uiAngel = r.uiSecond;
}

// 88 and 90: a war-rank record replaces the server's of its index; its first ranked person online
// is marked.
constexpr UI8 kWarRankMark = 3;
void DoMsg_DBMSG_RESPONSE_GETWARRANKINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetWarRankInfo>(record);
    // The record brings the struct as plain bytes, so the copy below is right only while both have
    // the same size.
    static_assert(sizeof(cltWarRankInfo) == sizeof r.uiRecord);
    cltWarRankInfo info;
    std::memcpy(&info, r.uiRecord, sizeof info);
    // The index comes from inside the record and picks the place in the server's array, so it is
    // tested before the write.
    if (info.siIndex < 0 || info.siIndex >= cltServer::kWarRankCount) return;
    server->clWarRank[info.siIndex] = info;
    // Entries whose flag is not 1 and persons who are offline are passed over. If the first
    // flagged person is offline and the second online, the second gets the mark, and the search
    // ends there.
    for (const cltWarRankInfo::sEntry& e : info.clEntry) {
        if (e.siFlag != 1) continue;
        cltCharServer* c = DBOnlinePerson(server, e.siPersonID);
        if (!c || !c->GetPersonInfo()) continue;
        c->GetPersonInfo()->clBI.uiValue215 = kWarRankMark;
        c->SetUpdateSwitch(eUpdateKind::CharFlag, 1, 0);
        break;
    }
}

// A handler takes plain bytes, so the record type in its row must be the one it reads;
// DoMsg_Confirmation reads nothing. Some answers share a handler, such as the two skill level-ups
// and the two war-rank records. A new answer needs a row here to reach its handler by this table.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_HorseRemoved>(DBMSG_RESPONSE_HORSEREMOVED, "DBMSG_RESPONSE_HORSEREMOVED", &DoMsg_DBMSG_RESPONSE_HORSEREMOVED),
    DBRow<sDBResponse_SetPersonText>(DBMSG_RESPONSE_SETPERSONTEXT, "DBMSG_RESPONSE_SETPERSONTEXT", &DoMsg_DBMSG_RESPONSE_SETPERSONTEXT),
    DBRow<sDBResponse_SetValue5211>(DBMSG_RESPONSE_SETVALUE5211, "DBMSG_RESPONSE_SETVALUE5211", &DoMsg_DBMSG_RESPONSE_SETVALUE5211),
    DBRow<sDBResponse_SetValue7616>(DBMSG_RESPONSE_SETVALUE7616, "DBMSG_RESPONSE_SETVALUE7616", &DoMsg_DBMSG_RESPONSE_SETVALUE7616),
    DBRow<sDBResponse_SetGroupValue>(DBMSG_RESPONSE_SETGROUPVALUE, "DBMSG_RESPONSE_SETGROUPVALUE", &DoMsg_DBMSG_RESPONSE_SETGROUPVALUE),
    DBRow<sDBResponse_StampClock>(DBMSG_RESPONSE_STAMPCLOCK, "DBMSG_RESPONSE_STAMPCLOCK", &DoMsg_DBMSG_RESPONSE_STAMPCLOCK),
    DBRow<sDBResponse_InitStatus>(DBMSG_RESPONSE_INITSTATUS, "DBMSG_RESPONSE_INITSTATUS", &DoMsg_DBMSG_RESPONSE_INITSTATUS),
    DBRow<sDBResponse_SkillLevelUp>(DBMSG_RESPONSE_SKILLLEVELUP, "DBMSG_RESPONSE_SKILLLEVELUP", &DoMsg_DBMSG_RESPONSE_SKILLLEVELUP),
    DBRow<sDBResponse_SkillLevelUp>(DBMSG_RESPONSE_SKILLLEVELUP2, "DBMSG_RESPONSE_SKILLLEVELUP2", &DoMsg_DBMSG_RESPONSE_SKILLLEVELUP),
    DBRow<sDBResponse_SetSkillLevel>(DBMSG_RESPONSE_SETSKILLLEVEL, "DBMSG_RESPONSE_SETSKILLLEVEL", &DoMsg_DBMSG_RESPONSE_SETSKILLLEVEL),
    DBRow<sDBResponse_BuySkill>(DBMSG_RESPONSE_BUYSKILL, "DBMSG_RESPONSE_BUYSKILL", &DoMsg_DBMSG_RESPONSE_BUYSKILL),
    DBRow<sDBResponse_RandomQuestCheck>(DBMSG_RESPONSE_RANDOMQUESTCHECK, "DBMSG_RESPONSE_RANDOMQUESTCHECK", &DoMsg_DBMSG_RESPONSE_RANDOMQUESTCHECK),
    DBRow<sDBResponse_ChangeMoney>(DBMSG_RESPONSE_CHANGEMONEY, "DBMSG_RESPONSE_CHANGEMONEY", &DoMsg_DBMSG_RESPONSE_CHANGEMONEY),
    DBRow<sDBResponse_MoveMoney>(DBMSG_RESPONSE_MOVEMONEY, "DBMSG_RESPONSE_MOVEMONEY", &DoMsg_DBMSG_RESPONSE_MOVEMONEY),
    DBRow<sDBResponse_TeacherReward>(DBMSG_RESPONSE_TEACHERREWARD, "DBMSG_RESPONSE_TEACHERREWARD", &DoMsg_DBMSG_RESPONSE_TEACHERREWARD),
    DBRow<sDBResponse_RecommendReward>(DBMSG_RESPONSE_RECOMMENDREWARD, "DBMSG_RESPONSE_RECOMMENDREWARD", &DoMsg_DBMSG_RESPONSE_RECOMMENDREWARD),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_INCREASEEXP, "DBMSG_RESPONSE_INCREASEEXP", &DoMsg_Confirmation),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_INCREASEFAMEEXP, "DBMSG_RESPONSE_INCREASEFAMEEXP", &DoMsg_Confirmation),
    DBRow<sDBResponse_TakeGift>(DBMSG_RESPONSE_TAKEGIFT, "DBMSG_RESPONSE_TAKEGIFT", &DoMsg_DBMSG_RESPONSE_TAKEGIFT),
    DBRow<sDBResponse_AddBuf>(DBMSG_RESPONSE_ADDBUF, "DBMSG_RESPONSE_ADDBUF", &DoMsg_DBMSG_RESPONSE_ADDBUF),
    DBRow<sDBResponse_DelBuf>(DBMSG_RESPONSE_DELBUF, "DBMSG_RESPONSE_DELBUF", &DoMsg_DBMSG_RESPONSE_DELBUF),
    DBRow<sDBResponse_RideHorse>(DBMSG_RESPONSE_RIDEHORSE, "DBMSG_RESPONSE_RIDEHORSE", &DoMsg_DBMSG_RESPONSE_RIDEHORSE),
    DBRow<sDBResponse_SetHorseName>(DBMSG_RESPONSE_SETHORSENAME, "DBMSG_RESPONSE_SETHORSENAME", &DoMsg_DBMSG_RESPONSE_SETHORSENAME),
    DBRow<sDBResponse_HorsePrice>(DBMSG_RESPONSE_SETCURRENTHORSEPRICE, "DBMSG_RESPONSE_SETCURRENTHORSEPRICE", &DoMsg_DBMSG_RESPONSE_SETCURRENTHORSEPRICE),
    DBRow<sDBResponse_HorsePrice>(DBMSG_RESPONSE_GETCURRENTHORSEPRICE, "DBMSG_RESPONSE_GETCURRENTHORSEPRICE", &DoMsg_DBMSG_RESPONSE_GETCURRENTHORSEPRICE),
    DBRow<sDBResponse_CommunityLink>(DBMSG_RESPONSE_COMMUNITYLINK, "DBMSG_RESPONSE_COMMUNITYLINK", &DoMsg_DBMSG_RESPONSE_COMMUNITYLINK),
    // confirmations and the further answers
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_SETABILITY, "DBMSG_RESPONSE_SETABILITY", &DoMsg_Confirmation),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_SETPLAYTIME, "DBMSG_RESPONSE_SETPLAYTIME", &DoMsg_Confirmation),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_SETNAMING, "DBMSG_RESPONSE_SETNAMING", &DoMsg_Confirmation),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_WORDPUZZLE, "DBMSG_RESPONSE_WORDPUZZLE", &DoMsg_Confirmation),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_SETVALUE77, "DBMSG_RESPONSE_SETVALUE77", &DoMsg_Confirmation),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_SETVALUE104, "DBMSG_RESPONSE_SETVALUE104", &DoMsg_Confirmation),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_GIVEGIFT, "DBMSG_RESPONSE_GIVEGIFT", &DoMsg_Confirmation),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_SETABILITY2, "DBMSG_RESPONSE_SETABILITY2", &DoMsg_Confirmation),
    DBRow<sDBResponse_Result>(DBMSG_RESPONSE_WORDPUZZLE2, "DBMSG_RESPONSE_WORDPUZZLE2", &DoMsg_Confirmation),
    DBRow<sDBResponse_StockInfo>(DBMSG_RESPONSE_STOCKINFO, "DBMSG_RESPONSE_STOCKINFO", &DoMsg_DBMSG_RESPONSE_STOCKINFO),
    DBRow<sDBResponse_SpecialQuestReward>(DBMSG_RESPONSE_SPECIALQUESTREWARD, "DBMSG_RESPONSE_SPECIALQUESTREWARD", &DoMsg_DBMSG_RESPONSE_SPECIALQUESTREWARD),
    DBRow<sDBResponse_SetCounter>(DBMSG_RESPONSE_SETCOUNTER, "DBMSG_RESPONSE_SETCOUNTER", &DoMsg_DBMSG_RESPONSE_SETCOUNTER),
    DBRow<sDBResponse_SetPairValue>(DBMSG_RESPONSE_SETPAIRVALUE, "DBMSG_RESPONSE_SETPAIRVALUE", &DoMsg_DBMSG_RESPONSE_SETPAIRVALUE),
    DBRow<sDBResponse_TeacherInfo>(DBMSG_RESPONSE_TEACHERINFO, "DBMSG_RESPONSE_TEACHERINFO", &DoMsg_DBMSG_RESPONSE_TEACHERINFO),
    DBRow<sDBResponse_PupilList>(DBMSG_RESPONSE_PUPILLIST, "DBMSG_RESPONSE_PUPILLIST", &DoMsg_DBMSG_RESPONSE_PUPILLIST),
    DBRow<sDBResponse_SetPersonByte>(DBMSG_RESPONSE_SETGROUPBYTE, "DBMSG_RESPONSE_SETGROUPBYTE", &DoMsg_DBMSG_RESPONSE_SETGROUPBYTE),
    DBRow<sDBResponse_SetPersonByte>(DBMSG_RESPONSE_SETVALUEBYTE, "DBMSG_RESPONSE_SETVALUEBYTE", &DoMsg_DBMSG_RESPONSE_SETVALUEBYTE),
    DBRow<sDBResponse_GiftList>(DBMSG_RESPONSE_GIFTLIST, "DBMSG_RESPONSE_GIFTLIST", &DoMsg_DBMSG_RESPONSE_GIFTLIST),
    DBRow<sDBResponse_EventCheck>(DBMSG_RESPONSE_EVENTCHECK, "DBMSG_RESPONSE_EVENTCHECK", &DoMsg_DBMSG_RESPONSE_EVENTCHECK),
    DBRow<sDBResponse_EventReward>(DBMSG_RESPONSE_EVENTREWARD, "DBMSG_RESPONSE_EVENTREWARD", &DoMsg_DBMSG_RESPONSE_EVENTREWARD),
    DBRow<sDBResponse_ForwardText>(DBMSG_RESPONSE_FORWARDTEXT, "DBMSG_RESPONSE_FORWARDTEXT", &DoMsg_DBMSG_RESPONSE_FORWARDTEXT),
    DBRow<sDBResponse_SetTeacher>(DBMSG_RESPONSE_SETTEACHER, "DBMSG_RESPONSE_SETTEACHER", &DoMsg_DBMSG_RESPONSE_SETTEACHER),
    DBRow<sDBResponse_DelPupil>(DBMSG_RESPONSE_DELPUPIL, "DBMSG_RESPONSE_DELPUPIL", &DoMsg_DBMSG_RESPONSE_DELPUPIL),
    DBRow<sDBResponse_PairResult>(DBMSG_RESPONSE_PAIRRESULT, "DBMSG_RESPONSE_PAIRRESULT", &DoMsg_DBMSG_RESPONSE_PAIRRESULT),
    DBRow<sDBResponse_AnnounceGift>(DBMSG_RESPONSE_ANNOUNCEGIFT, "DBMSG_RESPONSE_ANNOUNCEGIFT", &DoMsg_DBMSG_RESPONSE_ANNOUNCEGIFT),
    DBRow<sDBResponse_SetPersonBytes>(DBMSG_RESPONSE_SETPERSONBYTES, "DBMSG_RESPONSE_SETPERSONBYTES", &DoMsg_DBMSG_RESPONSE_SETPERSONBYTES),
    DBRow<sDBResponse_GetWarRankInfo>(DBMSG_RESPONSE_GETWARRANKINFO, "DBMSG_RESPONSE_GETWARRANKINFO", &DoMsg_DBMSG_RESPONSE_GETWARRANKINFO),
    DBRow<sDBResponse_GetWarRankInfo>(DBMSG_RESPONSE_GETWARRANKINFO2, "DBMSG_RESPONSE_GETWARRANKINFO2", &DoMsg_DBMSG_RESPONSE_GETWARRANKINFO),
};

}  // namespace

// The table is constant and lasts as long as the program, so the rows handed out stay valid.
ServerDBRows PersonDBRows() { return kRows; }

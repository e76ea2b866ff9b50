// Quests made up for the person on the spot: the special quest of event item 13025, the Kindbloom
// quest, the next level of a naming type and the mission. All draws come from the one game source,
// seeded once at start-up: reseeding here with the time would hand every person made up in the same
// second the same quest.
#include <iterator>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/MarketQueries.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/KindConstants.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/PersonLists.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/NamingQuestQueries.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"

namespace {

constexpr SI32 kSpecialType = 0, kNamingType = 20, kKindbloomType = 21, kMissionType = 41;
constexpr SI16 kGoing = 20;
constexpr SI32 kKindbloomRewardItem = 2770;
constexpr SI32 kMissionRewardItem = 13050;
constexpr SI32 kMaxFriendsAsked = 99;
// The item types whose market offers a quest may ask for, the redraws while the person holds the
// item drawn, and the special quest's count.
constexpr SI32 kShopItemTypes[] = {ITEMTYPE_MINERAL, ITEMTYPE_CLOTH, ITEMTYPE_TREE};
constexpr SI32 kShopItemRedraws = 3, kShopItemCount = 50;
// The making skills a quest may ask for, in the order they are offered.
constexpr SI32 kMakingSkills[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 27, 54, 32, 55};

SI32 Rand() { return platform::GameRand(); }

enum class eForm { Special, Kindbloom };

void SetCondition(cltQuestCommonInfo& q, SI32 kind, SI32 first, SI32 second) {
    q.clClearCond.siKind = static_cast<SI16>(kind);
    q.clClearCond.siPara1 = first;
    q.clClearCond.siPara2 = second;
}

// The special form pays the level's experience, the Kindbloom form its one item.
void SetReward(cltQuestCommonInfo& q, eForm form, SI32 level) {
    q.clReward = cltQuestReward{};
    if (form == eForm::Kindbloom) {
        q.clReward.siItemUnique[0] = kKindbloomRewardItem;
        q.clReward.siItemNum[0] = 1;
    } else {
        q.clReward.siExp = level * 100;
    }
}

void ClearMade(cltQuestCommonInfo& q, cltQuestRecord& row) {
    q.Clear();
    row = cltQuestRecord{};
}

// The going state of a made quest: flag 1, going, its condition.
void SetGoing(cltQuestRecord& row, SI32 condition) {
    row = cltQuestRecord{};
    row.siCurQuestUnique = 1;
    row.siValue[0] = kGoing;
    row.siValue[1] = static_cast<SI16>(condition);
}

// The made quest's record request and its going state, both on connection 2, and the quest part
// marked for the client.
template <class Save>
void SendMadeQuest(cltCharServer& c, SI32 type, const Save& save, const cltQuestRecord& row) {
    pclClient->SendDBMsg(2, &save, sizeof save);
    sDBRequest_SetQuestInfo state;
    state.Init(c.GetPersonID(), type, row);
    pclClient->SendDBMsg(2, &state, sizeof state);
    c.SetUpdateSwitch(eUpdateKind::Quests, 1, 0);
}

// The making skills the person has a level in.
std::vector<SI32> HeldMakingSkills(const cltPersonInfo& person) {
    std::vector<SI32> out;
    for (SI32 s : kMakingSkills)
        if (GetSkillLevel(&person.clCharSkill, s) > 0) out.push_back(s);
    return out;
}

class cltQuestMaker {
public:
    cltQuestMaker(cltCharServer& c, cltPersonInfo& person, cltQuestCommonInfo& q, eForm form)
        : m_c(c), m_person(person), m_q(q), m_form(form), m_level(c.GetLevel()) {}

    // A condition of no value but one done: farming, fishing and mining.
    bool Once(SI32 kind) {
        SetCondition(m_q, kind, 0, 1);
        SetReward(m_q, m_form, m_level);
        return true;
    }

    // The next level of one of the making skills the person has.
    bool Skill() {
        const std::vector<SI32> held = HeldMakingSkills(m_person);
        if (held.empty()) return false;
        const SI32 skill = held[Rand() % static_cast<SI32>(held.size())];
        SI32 level = GetSkillLevel(&m_person.clCharSkill, skill) + 1;
        if (m_form == eForm::Kindbloom) level += Rand() % 2;
        SetCondition(m_q, 9, skill, level);
        SetReward(m_q, m_form, m_level);
        return true;
    }

    // Fifty uses of one of the priced event items.
    bool PricedItem() {
        static const std::vector<SI32> kUniques = [] {
            std::vector<SI32> v;
            for (SI32 u = 2565; u <= 2620; u += 5) v.push_back(u);
            v.push_back(2630);
            v.push_back(2635);
            for (SI32 u = 3735; u <= 3840; u += 5) v.push_back(u);
            return v;
        }();
        const SI32 unique = kUniques[Rand() % static_cast<SI32>(kUniques.size())];
        cltItemManager* items = MainManager<cltItemManager>();
        if (!items || !items->GetItemPrice(unique)) return false;
        SetCondition(m_q, 47, unique, 50);
        SetReward(m_q, m_form, m_level);
        return true;
    }

    // One friend more than the person has.
    bool Friend() {
        const SI32 friends = m_c.pclFriendInfo ? m_c.pclFriendInfo->Count() : 0;
        if (friends > kMaxFriendsAsked) return false;
        SetCondition(m_q, 43, 1, friends + 1);
        SetReward(m_q, m_form, m_level);
        return true;
    }

    // Some of a material on sale in the market, one the person does not hold yet when a few draws
    // find it; the special quest never asks for an item kept out of the daily quests.
    bool ShopItem() {
        const cltMarketQueries& market = MainService<cltMarketQueries>();
        SI32 unique = 0;
        for (SI32 draw = 0; draw <= kShopItemRedraws; ++draw) {
            unique = market.RandomOrderItem(kShopItemTypes[static_cast<size_t>(Rand()) % std::size(kShopItemTypes)]);
            if (unique <= 0 || m_person.clCharItem.GetItemNum(unique) <= 0) break;
        }
        if (unique <= 0) return false;
        const cltItemManager* items = MainManager<cltItemManager>();
        if (m_form == eForm::Special && (!items || items->IsItemInfoAtb(unique, ITEMINFOATB_NOTDAILYQUEST))) return false;
        SetCondition(m_q, 2, unique, m_form == eForm::Kindbloom ? Rand() % 20 + 10 : kShopItemCount);
        SetReward(m_q, m_form, m_level);
        return true;
    }

    // Some two hundred of a monster a little above the person's level, as the kind table picks it;
    // the special form pays the experience that pick gives.
    bool Hunt() {
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
        SI32 kind = 0, count = 0, exp = 0;
        if (!kinds || !kinds->PickHuntKind(m_level, &kind, &count, &exp)) return false;
        SetCondition(m_q, 3, kind, count);
        SetReward(m_q, m_form, m_level);
        if (m_form == eForm::Special) m_q.clReward.siExp = exp;
        return true;
    }

    // A few of an item the person can make now with one of the making skills, of a required level
    // between half the skill's level and that level.
    bool Making() {
        const std::vector<SI32> held = HeldMakingSkills(m_person);
        const cltItemManager* items = MainManager<cltItemManager>();
        if (held.empty() || !items) return false;
        const SI32 skill = held[Rand() % static_cast<SI32>(held.size())];
        const SI32 top = GetSkillLevel(&m_person.clCharSkill, skill);
        const SI32 low = top / 2 < 1 ? 1 : top / 2;
        std::vector<SI32> made;
        for (const cltItemInfo* info : items->pclItemInfo) {
            if (!info || info->sMake.siMakeSkill != skill) continue;
            const SI32 need = info->sMake.siMakeSkillLevel;
            if (need < low || need > top) continue;
            if (!info->CanMake(m_c.GetCharManager(), m_c.GetId(), &m_person.clCharItem, &m_person.clIP.clCommon.clBA)) continue;
            made.push_back(info->GetUnique());
        }
        if (made.empty()) return false;
        const SI32 unique = made[Rand() % static_cast<SI32>(made.size())];
        SetCondition(m_q, 4, unique, m_form == eForm::Kindbloom ? Rand() % 3 + 1 : Rand() % 3 + 3);
        SetReward(m_q, m_form, m_level);
        return true;
    }

private:
    cltCharServer& m_c;
    cltPersonInfo& m_person;
    cltQuestCommonInfo& m_q;
    eForm m_form;
    SI32 m_level;
};

// The monster kinds a mission may ask for in a level band.
std::vector<SI32> MissionMonsters(SI32 low, SI32 high) {
    std::vector<SI32> out;
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    if (!kinds) return out;
    for (SI32 k = 1; k < 400 && out.size() < 512; ++k) {
        const cltKindInfo* info = kinds->IsValidKind(k) ? kinds->GetKindInfo(k) : nullptr;
        if (!info || info->siBaseLevel < low || info->siBaseLevel > high || info->IsAtb(ATB_BOSS)) continue;
        if (info->IsAtb(ATB_DAILYQUEST) || info->IsAtb(ATB_DAILYQUEST2)) out.push_back(k);
    }
    return out;
}

// The makeable items whose level lies in the band, among the first 1,500 informations.
std::vector<SI32> MissionItems(SI32 low, SI32 high) {
    std::vector<SI32> out;
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!items) return out;
    for (const cltItemInfo* info : items->pclItemInfo) {
        if (!info || info->sMake.siMakeSkill <= 0) continue;
        if (info->sCondition.siLevel >= low && info->sCondition.siLevel <= high) out.push_back(info->GetUnique());
    }
    return out;
}

}  // namespace

bool cltCharServer::MakeSpecialQuest() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return false;
    cltPersonQuestInfo& quests = person->clQuestInfo;
    ClearMade(quests.clSpecialQuestInfo, quests.clQuest[kSpecialType]);
    if (Rand() % 100 <= 4) return false;
    cltQuestMaker maker(*this, *person, quests.clSpecialQuestInfo, eForm::Special);
    bool made = false;
    for (SI32 tries = 0; tries < 3 && !made; ++tries) {
        switch (Rand() % 11) {
            case 1: made = maker.Once(76); break;
            case 2: made = maker.Once(56); break;
            case 3: made = maker.Once(78); break;
            case 4: made = maker.Skill(); break;
            case 5: made = maker.PricedItem(); break;
            case 6: made = maker.Friend(); break;
            case 7: made = maker.ShopItem(); break;
            case 8: made = maker.Making(); break;
            default: made = maker.Hunt(); break;
        }
    }
    if (!made) {
        quests.clSpecialQuestInfo.Clear();
        return false;
    }
    SetGoing(quests.clQuest[kSpecialType], quests.clSpecialQuestInfo.clClearCond.siKind);
    const sDBRequest_SetSpecialQuest save(GetPersonID(), quests);
    SendMadeQuest(*this, kSpecialType, save, quests.clQuest[kSpecialType]);
    cltMsg msg(GAMEMSG_RESPONSE_QUEST_REWARD, sizeof quests.clSpecialQuestInfo, &quests.clSpecialQuestInfo);
    SendNetMsg(msg);
    return true;
}

bool cltCharServer::MakeKindbloomQuest() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return false;
    cltPersonQuestInfo& quests = person->clQuestInfo;
    ClearMade(quests.clKindbloomQuestInfo, quests.clQuest[kKindbloomType]);
    cltQuestMaker maker(*this, *person, quests.clKindbloomQuestInfo, eForm::Kindbloom);
    bool made = false;
    for (SI32 tries = 0; tries < 5 && !made; ++tries) {
        const SI32 b = Rand() % 400;
        made = b < 100 ? maker.Making() : b < 200 ? maker.ShopItem() : b < 300 ? maker.Skill() : maker.Hunt();
    }
    if (!made) {
        quests.clKindbloomQuestInfo.Clear();
        return false;
    }
    SetGoing(quests.clQuest[kKindbloomType], quests.clKindbloomQuestInfo.clClearCond.siKind);
    sDBRequest_SetHeldQuestInfo save;
    save.Init(DBMSG_REQUEST_SETKINDBLOOMQUESTINFO, GetPersonID(), quests.clKindbloomQuestInfo, 0);
    SendMadeQuest(*this, kKindbloomType, save, quests.clQuest[kKindbloomType]);
    return true;
}

bool cltCharServer::StartNamingQuest(SI32 naming, SI32 step) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient || naming < 0 || naming >= static_cast<SI32>(std::size(siNamingLevel))) return false;
    const cltNamingQuestQueries& levels = MainService<cltNamingQuestQueries>();
    SI32 kind = 0, first = 0, second = 0;
    if (levels.GetMaxLevel(naming) < step || step != siNamingLevel[naming] + 1 ||
        !levels.GetLevelCondition(naming, step, kind, first, second))
        return false;
    cltPersonQuestInfo& quests = person->clQuestInfo;
    cltQuestCommonInfo& q = quests.clNamingQuestInfo;
    q.Clear();
    SetCondition(q, kind, first, second);
    q.clReward.siNamingType = naming;
    q.clReward.siNamingLevel = step;
    SetGoing(quests.clQuest[kNamingType], kind);
    sDBRequest_SetHeldQuestInfo save;
    save.Init(DBMSG_REQUEST_SETNAMINGQUESTINFO, GetPersonID(), q, 0);
    SendMadeQuest(*this, kNamingType, save, quests.clQuest[kNamingType]);
    MainService<cltServerCore>().SendServerResponse(0, 0, 0, GetId());
    return true;
}

bool cltCharServer::MakeMission(SI32 flag) {
    cltPersonInfo* person = GetPersonInfo();
    if (flag != 1 || !person) return true;
    const SI32 level = GetLevel();
    cltPersonQuestInfo& quests = person->clQuestInfo;
    cltQuestCommonInfo& q = quests.clMissionQuestInfo;
    const bool gather = Rand() % 100 > 49 && level > 60;
    if (!gather) {
        const SI32 low = level >= 1 && level <= 30 ? 1 : level >= 31 && level <= 60 ? 31 : level >= 61 && level <= 100 ? 60 : 0;
        const SI32 high = low == 1 ? 30 : low == 31 ? 60 : low == 60 ? 100 : 0;
        const std::vector<SI32> kinds = low ? MissionMonsters(low, high) : std::vector<SI32>{};
        if (kinds.empty()) return true;
        const SI32 kind = kinds[Rand() % static_cast<SI32>(kinds.size())];
        const cltKindInfoSet* table = MainManager<cltKindInfoSet>();
        const SI32 g = table->GetKindInfo(kind)->siBaseLevel;
        if (g <= 0) return true;
        ClearMade(q, quests.clQuest[kMissionType]);
        const SI32 gap = g - level;
        const SI32 difficulty = gap < -10 ? 1 : gap <= 10 ? 2 : 3;
        const SI32 h = Rand() % 41;
        const SI32 cap = h == 0 ? 1 : h <= 20 ? 2 : 3;
        quests.siMissionValue = h == 0 ? 900 : h <= 20 ? 1800 : 3600;
        q.siUnique = 1;
        SetCondition(q, 3, kind, h + 10);
        q.clReward.siItemUnique[0] = kMissionRewardItem;
        q.clReward.siItemNum[0] = static_cast<SI16>(difficulty < cap ? difficulty : cap);
        return true;
    }
    const SI32 low = level <= 90 ? 1 : level <= 100 ? 21 : 0;
    const SI32 high = level <= 90 ? 20 : 100;
    const std::vector<SI32> items = low ? MissionItems(low, high) : std::vector<SI32>{};
    if (items.empty()) return true;
    const SI32 unique = items[Rand() % static_cast<SI32>(items.size())];
    if (unique <= 0) return true;
    const SI32 f = Rand() % 15;
    ClearMade(q, quests.clQuest[kMissionType]);
    q.siUnique = 1;
    SetCondition(q, 4, unique, f + 6);
    quests.siMissionValue = 3600;
    q.clReward.siItemUnique[0] = kMissionRewardItem;
    q.clReward.siItemNum[0] = static_cast<SI16>(Rand() % 2 + 2);
    return true;
}

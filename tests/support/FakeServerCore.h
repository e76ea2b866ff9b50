/*
 * Stands in for the server core in two ways. Questions go to a std::function a test may set, or to
 * plain fields it may assign, such as lifeStep or fish; orders are appended to public vectors or
 * added to counters that the test reads afterwards. Recording carries nothing out: a market
 * purchase is noted and reported as done, and no goods or money move here. The vectors keep call
 * order, and apart from the residents and the house counts nothing here empties them, so a test
 * that checks two phases clears them itself in between.
 */
#pragma once
// The server core's answers for tests: each question a test sets is answered by it, every other one
// by the null object. It fills the server-core slot while it lives. Setting getItemRemainDays makes
// it keep the items' calendar (the characters ask it through the core; the item rules have their
// own fake). Letters, the counters the game systems feed, the answers and the game log are recorded.
#include <functional>
#include <string>
#include <vector>

#include "NLib/Services.h"
#include "NLib/NPacket.h"
#include "common/records/cltItem.h"
#include "common/services/ServerCore.h"
#include "common/systems/cltTradeOrder.h"
#include "tests/support/FakeItemServices.h"

namespace testsupport {

class FakeServerCore : public cltServerCore {
public:
    FakeServerCore() { SetService<cltServerCore>(this); }
    ~FakeServerCore() override { ClearService<cltServerCore>(this); }
    FakeServerCore(const FakeServerCore&) = delete;
    FakeServerCore& operator=(const FakeServerCore&) = delete;

    RemainDaysAnswer getItemRemainDays;
    std::function<void(SI32)> startInstance;
    std::function<void(SI32)> releaseInstance;
    std::function<SI32(SI32)> getWaveEntryMap;
    std::function<bool(SI32, SI32)> holdsInstanceSlot;
    std::function<SI32()> getServerValue;
    std::function<bool(const char*, SI32&)> findNameHash;
    std::function<bool(SI32, SI32&)> findPersonHash;

    // The calendar is on exactly when the function is set, so assigning or clearing
    // getItemRemainDays also switches this answer.
    bool KeepsItemCalendar() override { return static_cast<bool>(getItemRemainDays); }
    bool GetItemRemainDays(const cltItem* item, SI32& days) override {
        return AnswerRemainDays(getItemRemainDays, item, days);
    }
    void StartInstance(SI32 mapIndex) override {
        if (startInstance) startInstance(mapIndex);
    }
    void ReleaseInstance(SI32 parentMap) override {
        if (releaseInstance) releaseInstance(parentMap);
    }
    SI32 GetWaveEntryMap(SI32 entry) override {
        return getWaveEntryMap ? getWaveEntryMap(entry) : Null().GetWaveEntryMap(entry);
    }
    bool HoldsInstanceSlot(SI32 charId, SI32 mapIndex) override {
        return holdsInstanceSlot ? holdsInstanceSlot(charId, mapIndex) : Null().HoldsInstanceSlot(charId, mapIndex);
    }
    SI32 GetServerValue() override { return getServerValue ? getServerValue() : Null().GetServerValue(); }
    bool FindNameHash(const char* name, SI32& id) override {
        return findNameHash ? findNameHash(name, id) : Null().FindNameHash(name, id);
    }
    bool FindPersonHash(SI32 personId, SI32& id) override {
        return findPersonHash ? findPersonHash(personId, id) : Null().FindPersonHash(personId, id);
    }

    // The notices queued and the chat notices sent.
    struct Notice {
        std::string text, name, text2;
        SI32 kind, audience;
    };
    std::vector<Notice> notices;
    bool AddNotice(const char* text, const char* name, const char* text2, SI32 kind, SI32 audience) override {
        // A null text is stored as an empty string, because building a std::string from a null
        // pointer is undefined. The braces fill Notice in declaration order, so its fields must
        // keep the order text, name, text2, kind, audience.
        notices.push_back({text ? text : "", name ? name : "", text2 ? text2 : "", kind, audience});
        return true;
    }
    struct ChatNotice {
        SI32 mapType, village, charId;
        std::string text;
    };
    std::vector<ChatNotice> chatNotices;
    bool SendNoticeMsg(SI32 mapType, SI32 village, SI32 charId, const char* text) override {
        chatNotices.push_back({mapType, village, charId, text ? text : ""});
        return true;
    }
    // The market purchases asked for.
    struct MarketPurchase {
        SI32 buyerId, village;
        cltTradeOrder order;
        SI16 kind;
    };
    std::vector<MarketPurchase> marketBuys;
    bool MarketBuy(SI32 buyerId, SI32 village, const cltTradeOrder& order, SI16 kind) override {
        marketBuys.push_back({buyerId, village, order, kind});
        return true;
    }
    // The system posts asked for.
    struct Post {
        SI32 personId;
        cltItem item;  // zero without an item
        std::string text;
        SI64 money;
    };
    std::vector<Post> posts;
    void SendItemByPost(SI32 personId, const cltItem* item, const char* text, SI64 money) override {
        // The copy is set up by Init first and overwritten only if an item was given, so a post of
        // money alone still holds a defined item.
        cltItem copy;
        copy.Init();
        if (item) copy = *item;
        posts.push_back({personId, copy, text ? text : "", money});
    }
    // The recommend-reward table's gifts asked for, as (person id, level, name).
    struct RecommendReward {
        SI32 personId, level;
        std::string name;
        bool operator==(const RecommendReward&) const = default;
    };
    std::vector<RecommendReward> recommendRewards;
    SI32 GiveRecommendReward(SI32 personId, SI32 level, const char* name) override {
        recommendRewards.push_back({personId, level, name ? name : ""});
        return 1;
    }

    struct Letter {
        SI32 personId;
        std::vector<UI8> bytes;
    };
    std::vector<Letter> letters;
    SI32 SendLetterMsg(SI32 personId, const void* letter, size_t size) override {
        // Copies the bytes out of the caller's buffer, since that buffer may be gone by the time
        // the test looks. The letter must point to at least size readable bytes.
        const UI8* b = static_cast<const UI8*>(letter);
        letters.push_back({personId, std::vector<UI8>(b, b + size)});
        return 0;
    }
    SI32 lifeStep = kDefaultServerLifeStep;
    SI32 GetServerLifeStep() override { return lifeStep; }
    std::vector<SI16> residents;
    void ClearResidents() override { residents.clear(); }
    bool AddResident(SI16 id) override {
        // Ids are kept in the order added, duplicates included: adding 5, 7 and 5 gives {5, 7, 5},
        // and the answer is true each time.
        residents.push_back(id);
        return true;
    }
    SI32 houses = 0, tenants = 0;
    std::vector<SI32> rents;
    // Resets the two counters only; rents keeps what CountRent has added.
    void ClearHouseCounts() override { houses = tenants = 0; }
    void CountHouse(bool tenant) override {
        // houses counts both kinds and tenants only those with a tenant: calls with true, false
        // and true leave houses at 3 and tenants at 2.
        ++houses;
        tenants += tenant ? 1 : 0;
    }
    void CountRent(SI32 village) override { rents.push_back(village); }
    struct MoneyCount {
        SI32 kind;
        SI64 amount;
    };
    std::vector<MoneyCount> moneyCounts;
    void AddMoneyCount(SI32 kind, SI64 amount) override { moneyCounts.push_back({kind, amount}); }
    SI32 huntEntries = 0, huntReference = 0;
    void GetHuntUsage(SI32& entries, SI32& reference) override {
        entries = huntEntries;
        reference = huntReference;
    }
    std::vector<std::pair<SI32, SI64>> huntEarnings;
    void AddHuntEarnings(SI32 village, SI64 amount) override { huntEarnings.emplace_back(village, amount); }
    bool worldMoneyDecay = false;
    bool IsWorldMoneyDecayOn() override { return worldMoneyDecay; }
    SI32 serverEventState = 0;
    SI32 GetServerEventState() override { return serverEventState; }
    struct Response {
        SI32 code, value1, value2, charId;
        bool operator==(const Response&) const = default;
    };
    std::vector<Response> responses;
    void SendServerResponse(SI32 code, SI32 value1, SI32 value2, SI32 charId) override {
        responses.push_back({code, value1, value2, charId});
    }
    std::vector<std::pair<SI32, SI32>> gameLogs;
    void SendGameLog(SI32 category, SI32 subCategory) override { gameLogs.emplace_back(category, subCategory); }
    SI32 UpdateCharFlag(SI32 charUnique, SI32 flag) override {
        charFlags.emplace_back(charUnique, flag);
        return 1;
    }
    std::vector<std::pair<SI32, SI32>> charFlags;
    // A person's leave: what the server was asked, one line each.
    std::vector<std::string> leaves;
    std::vector<std::vector<UI8>> frontMsgs;
    std::function<bool(SI32)> isGuildKnown;
    SI32 logoutsAsked = 0, logoutsDropped = 0, eventMarked = 0;
    // Unset means no guild is known. The function is tested first because calling an empty
    // std::function throws std::bad_function_call.
    bool IsGuildKnown(SI32 guildUnique) override { return isGuildKnown && isGuildKnown(guildUnique); }
    void LeaveServerLists(SI32 charId, SI32 personId, SI32 partyIndex) override {
        // The list, quest and hash steps of a leave write to the same vector, so a test can check
        // their order as well as their values. Character 3, person 70 and party 2 give "lists 3 70
        // 2".
        leaves.push_back("lists " + std::to_string(charId) + " " + std::to_string(personId) + " " +
                         std::to_string(partyIndex));
    }
    void SaveAllQuests(SI32 personId, const cltPersonQuestInfo&) override {
        leaves.push_back("quests " + std::to_string(personId));
    }
    void RemoveLoginHashes(const char* name, SI32 personId) override {
        leaves.push_back(std::string("hashes ") + (name ? name : "") + " " + std::to_string(personId));
    }
    bool frontLinked = true;
    bool SendFrontMsg(const void* msg) override {
        // With frontLinked set to false the send fails before msg is read, and nothing is
        // recorded.
        if (!frontLinked) return false;
        const UI8* b = static_cast<const UI8*>(msg);
        // No size is passed in, so the length comes from the message through GetPacketSize; msg
        // must be a complete packet with its size already filled in, or the copy takes the wrong
        // number of bytes.
        frontMsgs.emplace_back(b, b + GetPacketSize(b));
        return true;
    }
    void CountLogout(bool asked) override { ++(asked ? logoutsAsked : logoutsDropped); }
    void AddEventMarked(SI32 delta) override { eventMarked += delta; }
    std::vector<SI32> droppedConnections;
    void DropConnection(SI32 accountClass) override { droppedConnections.push_back(accountClass); }
    SI16 GetFourLeafUnique() override { return siFourLeafUnique; }
    SI16 siFourLeafUnique = 0;

    // Gathering: the tenants as (farm, village, person), the mine product, the price level, the
    // event windows' percentages, the multiplier, the fish table (fish number n at index n - 1 of
    // fish, each with its item, experience and catch) and the double flag.
    struct sFish {
        // These three have no default and come first, so an entry can be written as {item, exp,
        // catch}, leaving the bait at 0, the fish present and the rods all 0.
        SI32 siItem, siExp, siCatch;
        SI32 siBait = 0;         // listed by the fish's bait list
        bool bHere = true;       // its areas hold every tile
        SI32 siRods[10] = {};
    };
    std::vector<std::vector<SI32>> gatherTenants;
    SI32 siNearMineProduct = 0;
    SI64 siPriceLevel = 0;
    SI32 siGatherEventPercent[2] = {-1, -1};
    SI32 siCollectionMultiplier = 1;
    std::vector<sFish> fish;
    bool bDoubleCatch = false;
    std::vector<SI32> fishLevels;  // the levels the candidates were asked for
    bool IsGatherTenant(bool farm, SI32 village, SI32 personId) override {
        // A row matches only if it is exactly three values long, the first being 1 for a farm and
        // 0 otherwise. A row {1, 4, 77} answers true for a farm in village 4 and person 77, and
        // false for the same pair when farm is false.
        for (const auto& t : gatherTenants)
            if (t == std::vector<SI32>{farm ? 1 : 0, village, personId}) return true;
        return false;
    }
    SI32 GetNearMineProduct(SI32, SI32) override { return siNearMineProduct; }
    SI64 GetPriceLevel() override { return siPriceLevel; }
    // The window is checked before it is used as an index; anything but 0 and 1 gives -1, which is
    // also what both windows hold until a test sets them.
    SI32 GetGatherEventPercent(SI32 window) override { return window == 0 || window == 1 ? siGatherEventPercent[window] : -1; }
    SI32 GetCollectionMultiplier() override { return siCollectionMultiplier; }
    SI32 FindFishCandidates(SI32, SI32, SI32, SI32 level, SI32* out, SI32 capacity) override {
        fishLevels.push_back(level);
        SI32 n = 0;
        // Lists fish numbers from 1, stopping at the table's end or the buffer's: three fish with
        // capacity 2 write 1 and 2 and return 2. The level is only recorded and filters nothing.
        for (; n < static_cast<SI32>(fish.size()) && n < capacity; ++n) out[n] = n + 1;
        return n;
    }
    bool GetFishRecord(SI32 number, SI32& itemUnique, SI32& exp) override {
        // Numbers run from 1 to fish.size(), so 0 and anything past the end go to the null object
        // before number - 1 is used as an index.
        if (number < 1 || number > static_cast<SI32>(fish.size())) return Null().GetFishRecord(number, itemUnique, exp);
        itemUnique = fish[number - 1].siItem;
        exp = fish[number - 1].siExp;
        return true;
    }
    SI32 GetFishCatch(SI32 number, SI32, SI32, SI32) override {
        return number >= 1 && number <= static_cast<SI32>(fish.size()) ? fish[number - 1].siCatch : 0;
    }
    bool IsDoubleCatch() override { return bDoubleCatch; }
    SI32 FindBaitFish(SI32 bait, SI32, SI32, bool here) override {
        // The first match in table order wins and its number is the index plus one, which leaves 0
        // free to mean no match. siBait starts at 0, so a search for bait 0 finds a fish whose
        // bait was never set.
        for (size_t i = 0; i < fish.size(); ++i)
            if (fish[i].siBait == bait && (!here || fish[i].bHere)) return static_cast<SI32>(i + 1);
        return 0;
    }
    bool IsFishingTile(SI32, SI32) override {
        // The tile is not looked at: one fish with bHere true makes all tiles count, and an empty
        // table makes none.
        for (const sFish& f : fish)
            if (f.bHere) return true;
        return false;
    }
    bool GetFishRods(SI32 number, SI32 (&rods)[10]) override {
        if (number < 1 || number > static_cast<SI32>(fish.size())) return Null().GetFishRods(number, rods);
        for (SI32 i = 0; i < 10; ++i) rods[i] = fish[number - 1].siRods[i];
        return true;
    }

    // The uses of a slot asked: (char id, slot, unique) each.
    std::vector<std::vector<SI32>> itemUses;
    bool UseItemInSlot(SI32 charId, SI32 slot, SI32 unique) override {
        itemUses.push_back({charId, slot, unique});
        return true;
    }
    // The event monsters' attackers, in order.
    std::vector<SI32> eventAttackers;
    void AddEventAttacker(SI32 charId) override { eventAttackers.push_back(charId); }
    // The counted map entries.
    SI32 mapEntries = 0;
    void CountMapEntry() override { ++mapEntries; }
};

}  // namespace testsupport

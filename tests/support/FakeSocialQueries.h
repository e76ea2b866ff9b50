/*
 * Answers party and guild questions with functions from a test, through two separate fakes that
 * can be used alone or together. Their base, FakeService, registers the object in its constructor
 * and gives the slot up in its destructor, so a test has to keep the object alive while the code
 * under test runs. Calls that return a value fall back to Null() when no function is set; those
 * that return nothing then do nothing. What one call is told is not remembered for another.
 */
#pragma once
// The party and guild managers' answers for tests: each question a test sets is answered by it,
// every other one by the null object. Each fills its slot while it lives.
#include <functional>
#include <string>
#include <vector>

#include "common/services/GuildQueries.h"
#include "common/services/PartyQueries.h"
#include "common/records/cltItem.h"
#include "tests/support/FakeService.h"

namespace testsupport {

class FakePartyQueries : public FakeService<cltPartyQueries> {
public:
    // The array is passed by reference with its length in the type, so a function that takes an
    // array of another size does not compile. Its contents go back to the caller as the function
    // left them, whatever it returns.
    std::function<bool(SI32, cltPartyMemberEntry (&)[MAX_PARTY_MEMBER])> getPartyMembers;
    std::function<void(SI32, SI32, SI32, SI32)> notifyPartyMove;
    std::function<bool(SI32, SI32)> isPartyMember;
    std::function<bool(SI32)> isMyPartyMember;
    std::function<bool(SI32)> isMyPartyMemberPresent;
    std::function<void(SI32, SI32, SI32)> addExperience;
    std::function<SI32(SI32, SI32)> countMembersWithQuest;
    std::function<void(SI32, SI32, const cltItem&)> notifyItemGet;
    std::function<void(SI32, SI32, SI32)> notifyPartyLevel;

    bool GetPartyMembers(SI32 party, cltPartyMemberEntry (&members)[MAX_PARTY_MEMBER]) override {
        return getPartyMembers ? getPartyMembers(party, members) : Null().GetPartyMembers(party, members);
    }
    void NotifyPartyMove(SI32 party, SI32 unique, SI32 x, SI32 y) override {
        // A move reported while the function is unset leaves no trace, so a test that must see it
        // sets the function beforehand.
        if (notifyPartyMove) notifyPartyMove(party, unique, x, y);
    }
    bool IsPartyMember(SI32 id, SI32 party) override {
        return isPartyMember ? isPartyMember(id, party) : Null().IsPartyMember(id, party);
    }
    bool IsMyPartyMember(SI32 unique) override {
        return isMyPartyMember ? isMyPartyMember(unique) : Null().IsMyPartyMember(unique);
    }
    bool IsMyPartyMemberPresent(SI32 id) override {
        return isMyPartyMemberPresent ? isMyPartyMemberPresent(id) : Null().IsMyPartyMemberPresent(id);
    }
    void AddExperience(SI32 party, SI32 personId, SI32 amount) override {
        if (addExperience) addExperience(party, personId, amount);
    }
    SI32 CountMembersWithQuest(SI32 party, SI32 clearKind) override {
        return countMembersWithQuest ? countMembersWithQuest(party, clearKind) : Null().CountMembersWithQuest(party, clearKind);
    }
    void NotifyItemGet(SI32 party, SI32 charId, const cltItem& item) override {
        if (notifyItemGet) notifyItemGet(party, charId, item);
    }
    void NotifyPartyLevel(SI32 party, SI32 unique, SI32 level) override {
        if (notifyPartyLevel) notifyPartyLevel(party, unique, level);
    }
    std::function<void(SI32, SI32, SI32, SI32)> notifyPartyWarp;
    void NotifyPartyWarp(SI32 party, SI32 unique, SI32 x, SI32 y) override {
        if (notifyPartyWarp) notifyPartyWarp(party, unique, x, y);
    }
    // Each item notice from now on, as "party charId uniquexcount".
    void RecordItemGets(std::vector<std::string>& out) {
        // Replaces any function set before in notifyItemGet. The lambda holds out by reference, so
        // the vector must live as long as notices can arrive. Party 3, character 12 and two of
        // item 501 add "3 12 501x2"; earlier lines in out are kept.
        notifyItemGet = [&out](SI32 party, SI32 charId, const cltItem& item) {
            out.push_back(std::to_string(party) + " " + std::to_string(charId) + " " + std::to_string(item.siUnique) + "x" +
                          std::to_string(item.siItemNum));
        };
    }
};

class FakeGuildQueries : public FakeService<cltGuildQueries> {
public:
    std::function<SI32(SI32)> getGuildRecord;
    std::function<void(SI32, SI32)> setGuildRecord;
    std::function<bool(SI32, const char*, char (&)[MAX_GUILD_LEADER_NAME])> findGuildLeaderName;
    std::function<void(SI32, SI32)> arenaRevive;
    std::function<bool(SI32, SI32)> isInSameMatch;
    std::function<bool(SI32, SI32 (&)[GUILD_STATUS_VALUES])> getGuildStatus;
    std::function<bool(SI32, SI32, SI32)> countMatchItemUse;

    SI32 GetGuildRecord(SI32 parent) override { return getGuildRecord ? getGuildRecord(parent) : Null().GetGuildRecord(parent); }
    void SetGuildRecord(SI32 parent, SI32 record) override {
        // Storing a record does not change what GetGuildRecord answers; a test that wants the two
        // to agree lets both functions use one variable.
        if (setGuildRecord) setGuildRecord(parent, record);
    }
    bool FindGuildLeaderName(SI32 guild, const char* name, char (&leader)[MAX_GUILD_LEADER_NAME]) override {
        // The leader buffer is not cleared here before or after the call: on false the caller sees
        // whatever the function left in it.
        return findGuildLeaderName ? findGuildLeaderName(guild, name, leader) : Null().FindGuildLeaderName(guild, name, leader);
    }
    void ArenaRevive(SI32 mapIndex, SI32 personId) override {
        if (arenaRevive) arenaRevive(mapIndex, personId);
    }
    bool IsInSameMatch(SI32 a, SI32 b) override { return isInSameMatch ? isInSameMatch(a, b) : Null().IsInSameMatch(a, b); }
    bool GetGuildStatus(SI32 guild, SI32 (&status)[GUILD_STATUS_VALUES]) override {
        return getGuildStatus ? getGuildStatus(guild, status) : Null().GetGuildStatus(guild, status);
    }
    bool CountMatchItemUse(SI32 mapIndex, SI32 personId, SI32 unique) override {
        return countMatchItemUse ? countMatchItemUse(mapIndex, personId, unique) : Null().CountMatchItemUse(mapIndex, personId, unique);
    }
};

}  // namespace testsupport

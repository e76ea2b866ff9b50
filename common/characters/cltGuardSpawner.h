#pragma once
// The server's guard groups: up to 99 recipes of five weighted kinds placed around a point of a map,
// each with up to five members of which one leads. The members follow their leader while idle and
// are called to a member's target; a dead member's slot is freed and a dead leader replaced. Nothing
// configures a group yet and the character creation answers no character until the server installs
// its own, so the groups stay empty.
#include <functional>

#include "NLib/NDataTypes.h"

struct sCharStatus;

constexpr SI32 MAX_GUARD_GROUP = 100;  // groups 1..99; group 0 is never used
constexpr SI32 MAX_GUARD_MEMBER = 5;
constexpr SI32 MAX_GUARD_CHOICE = 5;

struct cltGuardChoice {
    SI32 siKind;  // 0: no kind
    SI32 siWeight;
    SI32 siLevel;  // 1..100 to be usable
};

struct cltGuardRecipe {
    cltGuardChoice clChoice[MAX_GUARD_CHOICE];
    SI32 siMapIndex;  // -1: not configured
    SI32 siX;
    SI32 siY;
    SI32 siSpread;  // a tile offset 0..spread - 1 is added to x and y; -1 when not configured
    UI8 uiFlag;
};

struct cltGuardMembers {
    SI32 siMember[MAX_GUARD_MEMBER];  // 0: empty
    SI32 siLeader;                    // 0: none
    UI8 uiNoRespawn;                  // 1 keeps the group from being refilled
    UI8 uiFlag2;
};

class cltGuardSpawner {
public:
    // The server's character creation: the new character's id, 0 when none was made.
    using CreateCharFn = std::function<SI32(SI32 kind, SI32 mapIndex, SI32 level, SI32 x, SI32 y,
                                            const sCharStatus& status)>;

    cltGuardSpawner();
    explicit cltGuardSpawner(CreateCharFn create);
    void Reset();

    // Only for a group 0..99 whose map index is still below 0.
    bool Configure(SI32 group, SI32 mapIndex, SI32 x, SI32 y, SI32 spread, const SI32 (&kinds)[MAX_GUARD_CHOICE],
                   const SI32 (&levels)[MAX_GUARD_CHOICE], const SI32 (&weights)[MAX_GUARD_CHOICE]);
    bool IsConfigured(SI32 group) const;
    static bool IsChoiceUsable(const cltGuardChoice (&choices)[MAX_GUARD_CHOICE], SI32 i);
    // Fills the five slots from the weighted kinds around the group's point.
    void Spawn(SI32 group);
    // A new leader at random among the members, when none leads.
    void ChooseLeader(SI32 group);
    // A dead member's slot freed (and a new leader chosen when it led); its group, slot and leader
    // flag cleared.
    void Release(SI32 group, SI32 slot, bool wasLeader);
    SI32 GetLeader(SI32 group) const;
    // The first member in slot order that attacks, with its target.
    bool GetAttackTarget(SI32* target, SI32 group, SI32 enabled) const;
    // Every member that may attack the person and is not at it yet is ordered to; always 0.
    SI32 CallHelp(SI32 target, SI32 group);
    // Refills the configured groups whose five slots are all empty.
    void RespawnAll();

    const cltGuardRecipe& GetRecipe(SI32 group) const { return m_recipe[group]; }
    const cltGuardMembers& GetMembers(SI32 group) const { return m_members[group]; }
    void SetNoRespawn(SI32 group, bool on) {
        if (group >= 1 && group < MAX_GUARD_GROUP) m_members[group].uiNoRespawn = on ? 1 : 0;
    }
    void SetCreateChar(CreateCharFn create) { m_create = std::move(create); }

private:
    static bool IsGroup(SI32 group) { return group >= 1 && group < MAX_GUARD_GROUP; }

    cltGuardRecipe m_recipe[MAX_GUARD_GROUP] = {};
    cltGuardMembers m_members[MAX_GUARD_GROUP] = {};
    CreateCharFn m_create;
};

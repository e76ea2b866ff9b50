#pragma once
// What the character parameters ask of owners that are not built yet: the guilds, the villages'
// event statues and the naming quests of the game systems, and the blessing magic of combat. Until
// each owner installs its answer no guild, statue or naming record is found and no blessing adds
// life.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltCharCommon;

constexpr SI32 GUILD_STATUS_VALUES = 6;

struct cltCharParamServices {
    // ---- the game systems ----
    // The six status values of a guild (slot order str, dex, vit, mag, hnd, luk); false when the
    // guild is not found.
    std::function<bool(SI32 guildUnique, SI32 (&status)[GUILD_STATUS_VALUES])> GetGuildStatus;
    // Whether the village's structure unit lists the kind in one of its four event statue slots.
    std::function<bool(SI32 village, SI32 kind)> HasEventStatue;
    // The attack and defence percents of the naming-quest record of a type and level; false when
    // there is no such record.
    std::function<bool(SI32 type, SI32 level, SI32& attack, SI32& defence)> GetNamingQuestPercents;

    // ---- combat ----
    // The life bonus of the character's running blessing.
    std::function<SI32(const cltCharCommon& character)> GetBlessLifeBonus;

    bool GuildStatus(SI32 guildUnique, SI32 (&status)[GUILD_STATUS_VALUES]) const {
        return GetGuildStatus && GetGuildStatus(guildUnique, status);
    }
    bool EventStatue(SI32 village, SI32 kind) const { return HasEventStatue && HasEventStatue(village, kind); }
    bool NamingQuestPercents(SI32 type, SI32 level, SI32& attack, SI32& defence) const {
        return GetNamingQuestPercents && GetNamingQuestPercents(type, level, attack, defence);
    }
    SI32 BlessLifeBonus(const cltCharCommon& character) const {
        return GetBlessLifeBonus ? GetBlessLifeBonus(character) : 0;
    }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetGuildStatus", static_cast<bool>(GetGuildStatus));
        visit("HasEventStatue", static_cast<bool>(HasEventStatue));
        visit("GetNamingQuestPercents", static_cast<bool>(GetNamingQuestPercents));
        visit("GetBlessLifeBonus", static_cast<bool>(GetBlessLifeBonus));
    }
};

// The one set the parameters ask.
cltCharParamServices& CharParamServices();

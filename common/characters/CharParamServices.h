#pragma once
// What the character parameters ask of owners that are not built yet: the guilds, the villages'
// event statues and the naming quests of the game systems. Until each owner installs its answer no
// guild, statue or naming record is found.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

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

    bool GuildStatus(SI32 guildUnique, SI32 (&status)[GUILD_STATUS_VALUES]) const {
        return GetGuildStatus && GetGuildStatus(guildUnique, status);
    }
    bool EventStatue(SI32 village, SI32 kind) const { return HasEventStatue && HasEventStatue(village, kind); }
    bool NamingQuestPercents(SI32 type, SI32 level, SI32& attack, SI32& defence) const {
        return GetNamingQuestPercents && GetNamingQuestPercents(type, level, attack, defence);
    }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetGuildStatus", static_cast<bool>(GetGuildStatus));
        visit("HasEventStatue", static_cast<bool>(HasEventStatue));
        visit("GetNamingQuestPercents", static_cast<bool>(GetNamingQuestPercents));
    }
};

// The one set the parameters ask.
cltCharParamServices& CharParamServices();

// Installs the parameters' own answers into the hook sets of the lower layers: the kind queries'
// attack values and the player's skill level, and the summon parameters of the item manager's
// summon equipment test. The shared create step calls it once the character table exists.
void InstallCharParamAnswers();

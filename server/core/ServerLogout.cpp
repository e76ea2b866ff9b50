// What the server does for a person's leave beyond the character itself: the lists of persons
// online, the party and the private trade it was in, its quests, and the counts the server keeps.
#include "NLib/Managers.h"
#include "common/map/cltFatherList.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltPartyManager.h"
#include "common/systems/cltPrivateTradeManager.h"
#include "common/systems/cltQuestManager.h"
#include "common/systems/cltSkillMasterList.h"
#include "server/core/cltServer.h"

bool cltServer::IsGuildKnown(SI32 guildUnique) {
    cltGuildManager* guilds = MainManager<cltGuildManager>(this);
    return guilds && guildUnique > 0 && guilds->GetGuild(guildUnique) != nullptr;
}

void cltServer::LeaveServerLists(SI32 charId, SI32 personId, SI32 partyIndex) {
    // the lists of persons online: the teachers, the skill masters and the question desk
    if (cltFatherList* teachers = MainManager<cltFatherList>(this)) teachers->Remove(personId);
    if (cltSkillMasterList* masters = MainManager<cltSkillMasterList>(this)) masters->RemoveFromAll(charId);
    clQuestionDesk.OnPersonLeave(personId);
    if (partyIndex >= 1)
        if (cltPartyManager* parties = MainManager<cltPartyManager>(this)) parties->LeaveParty(personId, partyIndex);
    if (cltPrivateTradeManager* trades = MainManager<cltPrivateTradeManager>(this)) trades->EndTrade(personId);
    if (pclPendingOffers) pclPendingOffers->OnPersonLeave(personId);
}

void cltServer::SaveAllQuests(SI32 personId, const cltPersonQuestInfo& quests) {
    if (const cltQuestManager* manager = MainManager<cltQuestManager>(this)) manager->SendAllToDB(quests, personId);
}

void cltServer::DropConnection(SI32 accountClass) {
    static constexpr SI32 kClasses[5] = {0, 2, 4, 8, 10};
    for (SI32 i = 0; i < 5; ++i)
        if (kClasses[i] == accountClass) --siConnections[i];
}

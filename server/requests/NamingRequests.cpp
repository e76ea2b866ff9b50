/*
 * Starts naming quests and lets a player wear a title already reached. The running quest is kept
 * twice, in the person record and in the character's own naming record, and a start first brings
 * the two together. The start then runs on the character itself, while a chosen title goes to the
 * database manager.
 */
#include "server/requests/NamingRequests.h"

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltNamingQuestManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kNamingTypes = 15;
// Tells the client that a naming quest is already under way.
constexpr SI16 kNamingRunningCode = 30025;
constexpr const char* kQuestErrorLog = "Config\\QuestError.log";

// The body is four 16-bit values, of which the first stays 0.
void SendServerResponse(cltCharServer& to, SI16 code, SI16 sub, SI16 value) {
    const SI16 body[4] = {0, code, sub, value};
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_SERVERRESPONSEVALUE>(body);
    to.SendNetMsg(out);
}

void DoMsg_GAMEMSG_REQUEST_NAMINGQUEST_START(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    if (!c || !c->GetPersonInfo()) return;
    cltQuestCommonInfo& quest = c->GetPersonInfo()->clQuestInfo.clNamingQuestInfo;
    // Both names are references, so clearing them below changes the live records.
    cltCharServer::sNamingRecord& naming = c->clNamingRecord;
    // two records that disagree are repaired, and the start goes on
    if ((quest.siUnique > 0 || naming.siUnique > 0) && quest.siUnique != naming.siUnique) {
        if (cltLog* log = MainManager<cltLog>(server))
            log->Write(kQuestErrorLog, "Name[%s], NamingQuestUnique[%d, %d]", c->GetName(), static_cast<int>(quest.siUnique),
                       static_cast<int>(naming.siUnique));
        // Neither record can be trusted over the other, so both are emptied. With 5 in one and 0
        // in the other, the quest is dropped.
        quest.Clear();
        naming = {};
    }
    // a started quest carries no unique, only its title: a second start would throw its progress away
    if (naming.siUnique > 0 || quest.clReward.siNamingLevel > 0) {
        SendServerResponse(*c, kNamingRunningCode, 0, 0);
        return;
    }
    const sRequest_Naming r = MsgPrefix<sRequest_Naming>(msg, kPacketHeaderSize);
    c->StartNamingQuest(r.siType, r.siLevel);
}

void DoMsg_GAMEMSG_REQUEST_SELECTNAMING(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = GetRequestSender(server, senderId);
    const cltNamingQuestManager* naming = MainManager<cltNamingQuestManager>(server);
    const sRequest_Naming r = MsgPrefix<sRequest_Naming>(msg, kPacketHeaderSize);
    // The type is used as an array index below, so its range of 0 to 14 is tested first.
    if (!c || !naming || r.siType < 0 || r.siType >= kNamingTypes) return;
    // The level must be reached by the character and exist for the type. With level 3 reached of
    // 10, level 3 passes and level 4 is refused.
    if (c->siNamingLevel[r.siType] < r.siLevel || naming->GetMaxLevel(r.siType) < r.siLevel) return;
    const sDBRequest_SelectNaming out(c->GetPersonID(), r.siType, r.siLevel);
    SendDBRequest(server, 2, &out);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_NAMINGQUEST_START, "DoMsg_GAMEMSG_REQUEST_NAMINGQUEST_START", &DoMsg_GAMEMSG_REQUEST_NAMINGQUEST_START,
     sizeof(sRequest_Naming)},
    {GAMEMSG_REQUEST_NAMINGQUEST_SETNAMING, "DoMsg_GAMEMSG_REQUEST_SELECTNAMING", &DoMsg_GAMEMSG_REQUEST_SELECTNAMING,
     sizeof(sRequest_Naming)},
};

}  // namespace

ServerRequestRows NamingRequestRows() { return kRows; }

#pragma once
// The handlers of the trade answers: the private trade and its enchant-other form, the NPC shop, the
// merchants and the investment NPC.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"

class cltClient;
class cltHorse;

// The family's table of rows.
ClientHandlerRows TradeHandlerRows();

// The lines the horse balloon shows for the current horse's abilities, before and after a horse
// record: a rise or fall text per changed ability, none without a horse before.
std::string HorseAbilityLines(const cltHorse* before, const cltHorse* after);
// A horse changed: another kind, or a horse only before or only after.
bool HorseChanged(const cltHorse* before, const cltHorse* after);

// The nonzero places of an NPC position answer (a message, header first), no more than its body holds.
std::vector<UI8> ReadNPCPlaces(const UI8* msg);
// The (unique, price) pairs of a foreign merchant's list answer, no more than its body holds nor the
// capacity; the count read.
SI32 ReadForeignMerchantList(const UI8* msg, SI16* uniques, UI16* prices, SI32 capacity);

// The quest manager's text of a quest record's clear condition for the player (the record's unique
// and clear condition, its first kQuestRecordSize bytes) read as the record's quest type; false when
// there is none, a record shorter than kQuestRecordSize included.
bool QuestClearText(cltClient* client, const UI8* record, UI32 recordSize, char* out, SI32 size);

// The recommendation merchant's list entries with a name, each value at least 1; the count kept.
SI32 ReadRecommendList(const UI8* msg, sMsgRPListEntry (&out)[kRPListEntries]);

// The teacher list answer: four bytes, then ten candidates of 48 bytes led by a person id.
constexpr UI32 kTeacherListOffset = 4;
constexpr SI32 kTeacherCandidates = 10;
constexpr UI32 kTeacherCandidateSize = 48;
// The candidates with a person id above 0, copied one after another; their count.
SI32 ReadTeacherCandidates(const UI8* msg, UI8 (&out)[kTeacherCandidates * kTeacherCandidateSize]);

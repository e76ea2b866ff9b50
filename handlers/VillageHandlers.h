#pragma once
// The handlers of the villages and their structures: the village and city-hall answers, the
// structure information and the village wars, the village states and the server's war and event
// notices, the ministries' answers and the guilds.
#include <cstddef>
#include <vector>

#include "client/cltClient.h"
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows VillageHandlerRows();
// The info book's village page for the body of 5128 (the village, the structure kind, its record
// and the chief and meeting values): the city hall's or the hunting ground's text; false for the
// other kinds.
bool MakeVillageDetailText(cltClient* client, const UI8* body, UI32 size, char* text, size_t textSize);
// A ministry's information answer (401 to 413) as its window shows it; false for another type or a
// body without the minister record.
bool MakeMinistryInfo(UI16 type, const UI8* body, UI32 size, cltClient::sMinistryInfo& info);
// The rows the guild war recommendation window lists for its answer (2955); none for another type.
std::vector<cltClient::sGuildRow> MakeGuildRows(cltClient* client, UI16 type, const UI8* body, UI32 size);

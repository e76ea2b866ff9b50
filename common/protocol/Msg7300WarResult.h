#pragma once
// Block 7300: war results, MVP, treasure boxes, persons' names and records, destroying items.
#include <cstddef>

#include "NLib/NDataTypes.h"

// The 9-byte request of a person's record (7308) or name (7310): header, then the person id.
constexpr UI16 GAMEMSG_REQUEST_PERSONRECORD = 7308;
constexpr UI16 GAMEMSG_REQUEST_PERSONNAME = 7310;
constexpr UI16 MSG_DROP_ENCHANTED = 7312;

constexpr size_t PERSON_REQUEST_SIZE = 9;
void BuildPersonRequest(UI8 (&message)[PERSON_REQUEST_SIZE], UI16 type, SI32 personId);

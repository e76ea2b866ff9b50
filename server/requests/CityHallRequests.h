#pragma once
// The city hall's administration: the chief's guards, structures, event structures and money, the
// donations and materials anybody gives, the stockholders' meeting with its chat room, and the
// read-only pages (posts, values, the villages' overview, the residents online). Changes go to the
// database; only the chat room changes here.
#include "server/core/ServerHandlers.h"

ServerRequestRows CityHallRequestRows();

#include "server/dbhandlers/VillageDBHandlers.h"

ServerDBRows VillageDBRows() { return {}; }

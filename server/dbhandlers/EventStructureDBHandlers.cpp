#include "server/dbhandlers/EventStructureDBHandlers.h"

ServerDBRows EventStructureDBRows() { return {}; }

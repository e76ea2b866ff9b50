#include "server/dbhandlers/HuntDBHandlers.h"

ServerDBRows HuntDBRows() { return {}; }

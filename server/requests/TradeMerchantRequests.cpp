#include "server/requests/TradeMerchantRequests.h"

ServerRequestRows TradeMerchantRequestRows() { return {}; }

#include "server/requests/ForeignMerchantRequests.h"

ServerRequestRows ForeignMerchantRequestRows() { return {}; }

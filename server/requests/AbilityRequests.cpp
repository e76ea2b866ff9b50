#include "server/requests/AbilityRequests.h"

namespace {
const sServerRequestRow kRows[] = {{0, "", nullptr, 0}};
}  // namespace

ServerRequestRows AbilityRequestRows() { return ServerRequestRows(kRows).first(0); }

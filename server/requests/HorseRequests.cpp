#include "server/requests/HorseRequests.h"

namespace {
const sServerRequestRow kRows[] = {{0, "", nullptr, 0}};
}  // namespace

ServerRequestRows HorseRequestRows() { return ServerRequestRows(kRows).first(0); }

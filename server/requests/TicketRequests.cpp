#include "server/requests/TicketRequests.h"

namespace {
const sServerRequestRow kRows[] = {{0, "", nullptr, 0}};
}  // namespace

ServerRequestRows TicketRequestRows() { return ServerRequestRows(kRows).first(0); }

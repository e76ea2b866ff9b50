#include "server/requests/TransformRequests.h"

namespace {
const sServerRequestRow kRows[] = {{0, "", nullptr, 0}};
}  // namespace

ServerRequestRows TransformRequestRows() { return ServerRequestRows(kRows).first(0); }

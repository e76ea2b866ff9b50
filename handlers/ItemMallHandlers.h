#pragma once
// The item mall's storage, the old and the new mall, name and appearance changes bought there, timed
// services, web pages and publisher-portal links opened on the server's word, and the gacha.
#include <cstddef>
#include <string>

#include "NLib/NDataTypes.h"
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows ItemMallHandlerRows();

// The portal's login address (the client's strPortalLoginAddress) with the path in Base64 and the
// token, both percent-encoded, as "<login>p&q=token"; false when it does not fit.
bool MakePortalAddress(const char* login, const char* path, const char* token, char* out, size_t outSize);

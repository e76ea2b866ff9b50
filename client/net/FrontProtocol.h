#pragma once
// What the client's front-server link and the game-server logon need beside the messages: the
// adapter address, the banner cookie and the wiping of passwords.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NString.h"  // WipeBytes
#include "common/protocol/FrontMsg.h"
#include "common/protocol/Msg0000Welcome.h"
#include "platform/Socket.h"

// The hardware address of the adapter owning the connected socket's local IPv4 address, as twelve
// upper-case hex digits cut to size - 1; empty when none owns it (a loopback link has none).
void GetMacAddressTextOfSocket(platform::SocketHandle socket, char* text, size_t size);
// The same for a local address in dotted text.
void GetMacAddressTextOfAddress(const char* dotted, char* text, size_t size);

// The banner value of the "tkbanner" cookie text (null: no cookie) into a 20-byte field: the text
// after the first '=' up to ';' or the end, or "GAME" when the cookie is shorter than 9 or longer
// than 254 characters, does not name "tkbanner", has a second '=' within the value, or the value is
// empty or longer than 19 characters.
void GetBannerValue(const char* cookie, char* out);


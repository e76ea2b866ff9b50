/*
 * Writes a person request into the caller's buffer.
 */
#include "common/protocol/Msg7300WarResult.h"

#include <cstring>

#include "NLib/NPacket.h"

void BuildPersonRequest(UI8 (&message)[PERSON_REQUEST_SIZE], UI16 type, SI32 personId) {
    std::memset(message, 0, sizeof message);
    SetPacketSize(message, static_cast<UI16>(PERSON_REQUEST_SIZE));
    SetPacketType(message, type);
    // The id starts at byte 5, unaligned, so it is copied bytewise.
    std::memcpy(message + kPacketHeaderSize, &personId, sizeof personId);
}

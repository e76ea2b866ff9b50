#pragma once
// Block 6800: the thank-you note for a received present.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_PRESENT_ANSWER = 6837;  // sMsgPresentAnswer

// 6837: the present's kind, whom the note thanks, the second name of the present and the note.
struct sMsgPresentAnswer {
    SI16 siKind;
    char szReceiver[20];
    char szSecondName[20];
    char szNote[200];
};
static_assert(std::is_trivially_copyable_v<sMsgPresentAnswer> && sizeof(sMsgPresentAnswer) == 242 &&
              offsetof(sMsgPresentAnswer, szReceiver) == 2 && offsetof(sMsgPresentAnswer, szSecondName) == 22 &&
              offsetof(sMsgPresentAnswer, szNote) == 42);

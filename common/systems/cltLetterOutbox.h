#pragma once
// Letters the structures send to persons. The server core delivers them once it exists (to an online
// person at once, to an offline one through the database); until then they are kept here, in order.
// A letter above 64 bytes is reported and not sent.
#include <cstddef>
#include <vector>

#include "NLib/NDataTypes.h"

class cltLetterOutbox {
public:
    struct sLetter {
        SI32 siPersonID;
        std::vector<UI8> clBytes;
    };
    // False (reported as "cltLetterUnit" "Exceed: size:%d type:%d") for a letter above 64 bytes.
    bool Send(SI32 personId, const void* letter, size_t size);
    const std::vector<sLetter>& Letters() const { return clLetters; }
    void Clear() { clLetters.clear(); }

private:
    std::vector<sLetter> clLetters;
};

// The 10-byte letters of a rented unit's coming end: kind 8 for a house, 37 for farm land.
struct sLetterRentEnd {
    SI16 siKind;
    SI16 siSize;
    SI16 siVillage;
    SI16 siIndex;
    SI16 siMonths;
};
static_assert(sizeof(sLetterRentEnd) == 10);
constexpr SI16 LETTER_HOUSE_RENTEND = 8;
constexpr SI16 LETTER_LAND_RENTEND = 37;

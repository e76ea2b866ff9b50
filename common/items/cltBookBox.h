#pragma once
// The book box of the China edition (Data\BookBox\BookBox.txt): three groups of up to 30 books, a
// roll choosing the group and a second roll the book, both by running chances out of 100.
#include <cstddef>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_BOOKBOX_GROUP = 3;
constexpr SI32 MAX_BOOKBOX_BOOK = 30;

// In memory only; the fields are kept as the file gives them.
class cltBookBox {
public:
    // Reads the file in the China service area only (elsewhere nothing happens and false is
    // answered); a file that cannot be opened is reported in a box.
    bool Load();
    bool Load(const char* fileName);
    // Reads the file's text; false when it holds no book line.
    bool LoadText(const char* text, size_t size);
    // The unique of the rolled book, 0 when the roll meets none.
    SI32 GetRandomBook() const;

    SI32 siFirstValue = 0;
    SI32 siGroupChance[MAX_BOOKBOX_GROUP] = {};          // running sums t1, t2, t3
    SI32 siBookUnique[MAX_BOOKBOX_GROUP][MAX_BOOKBOX_BOOK] = {};
    SI32 siReserved = 0;
    SI32 siBookChance[MAX_BOOKBOX_GROUP][MAX_BOOKBOX_BOOK] = {};  // running sums per group
    SI32 siBookNum = 0;
};

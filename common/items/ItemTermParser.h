#pragma once
// The item lists of the data files: "unique(count)+unique(count)...", blanks ignored.
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace itemterms {

// One number token of a material or tool term; longer tokens make the term unreadable.
struct Token {
    static constexpr size_t kMax = 127;
    char text[kMax + 1] = {};
    size_t len = 0;
    bool overflow = false;

    void Clear() {
        text[0] = 0;
        len = 0;
        overflow = false;
    }
    void Append(char c) {
        if (len >= kMax) {
            overflow = true;
            return;
        }
        text[len++] = c;
        text[len] = 0;
    }
    // Decimal with the C library's rules; -1 for anything that cannot be a unique or a count.
    long Value() const {
        if (overflow) return -1;
        return std::strtol(text, nullptr, 10);
    }
};

// Walks "unique(count)+unique(count)..." and hands each readable term to store. Returns false when a
// term's unique reads "NULL".
template <class Store>
bool ParseTerms(const char* text, Store store) {
    Token unique, count;
    bool inCount = false;
    for (const char* p = text; p && *p; ++p) {
        char c = *p;
        if (c == ' ') continue;
        if (c == '+') {
            unique.Clear();
            count.Clear();
            inCount = false;
        } else if (c == '(') {
            inCount = true;
        } else if (c == ')') {
            if (!unique.overflow && std::strcmp(unique.text, "NULL") == 0) return false;
            if (!unique.overflow && !count.overflow) store(unique.Value(), count.Value());
            count.Clear();
        } else if (inCount) {
            count.Append(c);
        } else {
            unique.Append(c);
        }
    }
    return true;
}

}  // namespace itemterms

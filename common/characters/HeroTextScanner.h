#pragma once
// The reading of the hero-image text files: whitespace-separated words and numbers, the way the files
// were written to be read with scanf. Every read stays inside the bytes given; past the end a word
// reads empty and a number 0.
#include <cstddef>

#include "NLib/NDataTypes.h"

class cltHeroTextScanner {
public:
    cltHeroTextScanner(const char* text, size_t size) : m_p(text), m_end(text + size) {}

    // The next run of non-blank bytes, cut to size - 1 bytes and terminated (the rest of a long word
    // is skipped). Empty at the end.
    void Word(char* out, size_t size);
    // Skips the next word.
    void SkipWord();
    // The next non-blank byte; 0 at the end.
    char Char();
    // A decimal number with an optional sign, read as far as its digits go and held to 32 bits; a
    // word that does not start as a number is skipped and reads 0.
    SI32 Int();
    bool AtEnd();

private:
    void SkipBlanks();

    const char* m_p;
    const char* m_end;
};

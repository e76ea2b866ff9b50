#pragma once
// The bad-word filter: masks forbidden words with '*' in texts the player types, except where they
// lie inside an allowed (longer) word that occurs whole. Two word lists, loaded from data tables;
// every word and every text is compared in upper case (ASCII letter bytes only, byte by byte, so a
// trail byte in 'a'..'z' is upper-cased too, in the lists and in the texts alike). The common base's
// create step builds one (pclWordFilter). Main thread only.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"

constexpr SI32 kWordFilterMaxWords = 10240;        // per list
constexpr size_t kWordFilterTextSize = 307200;     // the words of both lists, terminators included
constexpr size_t kWordFilterWorkSize = 1024;       // the first 1,023 bytes of a text are filtered
constexpr size_t kWordFilterWordSize = 64;         // a word holds at most 63 bytes
constexpr char kBadWordFile[] = "GImg\\mirror1.txt";
constexpr char kAllowedWordFile[] = "GImg\\mirror2.txt";

class CWordFilter {
public:
    CWordFilter();
    ~CWordFilter();
    CWordFilter(const CWordFilter&) = delete;
    CWordFilter& operator=(const CWordFilter&) = delete;

    // Empties both lists and reads them again from the two tables (the container when a service area
    // is set, plain files with none). A missing file leaves its list empty and is not reported; words
    // past either limit are dropped.
    void Load(const char* badWordFile, const char* allowedWordFile);

    // Masks the bad words of the text in place; only '*' bytes are written, and only within the
    // first 1,023 bytes. False (nothing changed) for a null text or no bad words, else true whether
    // or not anything was masked.
    bool Filter(char* text) const;
    // The same masking on a copy: true when the copy then holds a '*' (one typed by the player too).
    bool HasBadWord(const char* text) const;

    SI32 GetBadWordCount() const { return m_siBadWordCount; }
    SI32 GetAllowedWordCount() const { return m_siAllowedWordCount; }
    // A word of a list as stored (upper case); null out of range.
    const char* GetBadWord(SI32 index) const;
    const char* GetAllowedWord(SI32 index) const;

private:
    // Appends the rows of one table to a list; false when the file could not be read.
    bool LoadList(const char* fileName, const char** list, SI32* count);
    void MaskWord(char* work, const char* badWord) const;

    std::unique_ptr<char[]> m_pText;
    std::unique_ptr<const char*[]> m_pBadWords;
    std::unique_ptr<const char*[]> m_pAllowedWords;
    SI32 m_siBadWordCount = 0;
    SI32 m_siAllowedWordCount = 0;
    size_t m_uiTextUsed = 0;
};

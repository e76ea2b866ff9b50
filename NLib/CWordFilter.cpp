/*
 * Loads two word lists into one shared text buffer and stars out the bad words of a text. Load
 * must run first: until then the lists are empty and Filter returns false. Filter works on an
 * upper-cased copy, has MaskWord star that copy for each bad word in turn, and carries only the
 * stars back, so the caller's letters keep their case. HasBadWord runs Filter on a copy and looks
 * for a star.
 */
#include "NLib/CWordFilter.h"

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "platform/CodePage.h"

namespace {

// The C locale's toupper byte by byte: only 'a'..'z' change, whatever byte they are of a character.
void UpperAscii(char* s) {
    for (; *s; ++s)
        if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 'a' + 'A');
}

}  // namespace

CWordFilter::CWordFilter() = default;

CWordFilter::~CWordFilter() = default;

// Fresh buffers replace the old ones, so pointers obtained from GetBadWord or GetAllowedWord
// before this call dangle afterwards.
void CWordFilter::Load(const char* badWordFile, const char* allowedWordFile) {
    m_pText = std::make_unique<char[]>(kWordFilterTextSize);
    m_pBadWords = std::make_unique<const char*[]>(kWordFilterMaxWords);
    m_pAllowedWords = std::make_unique<const char*[]>(kWordFilterMaxWords);
    m_siBadWordCount = 0;
    m_siAllowedWordCount = 0;
    m_uiTextUsed = 0;
    LoadList(badWordFile, m_pBadWords.get(), &m_siBadWordCount);
    LoadList(allowedWordFile, m_pAllowedWords.get(), &m_siAllowedWordCount);
}

bool CWordFilter::LoadList(const char* fileName, const char** list, SI32* count) {
    if (!fileName) return false;
    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(fileName) : table.LoadFile(fileName))) return false;
    char word[kWordFilterWordSize] = {};
    const TextTableColumn columns[] = {{TEXTTABLE_TEXT, word, sizeof word}, {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        UpperAscii(word);
        const size_t length = std::strlen(word);
        if (length == 0) continue;
        // past either limit the word is dropped
        if (*count >= kWordFilterMaxWords || m_uiTextUsed + length + 1 > kWordFilterTextSize) continue;
        // The list keeps pointers into m_pText, which has a fixed size and does not move while
        // words are appended.
        char* at = m_pText.get() + m_uiTextUsed;
        std::memcpy(at, word, length + 1);
        m_uiTextUsed += length + 1;
        list[(*count)++] = at;
    }
    return true;
}

const char* CWordFilter::GetBadWord(SI32 index) const {
    return index >= 0 && index < m_siBadWordCount ? m_pBadWords[index] : nullptr;
}

const char* CWordFilter::GetAllowedWord(SI32 index) const {
    return index >= 0 && index < m_siAllowedWordCount ? m_pAllowedWords[index] : nullptr;
}

void CWordFilter::MaskWord(char* work, const char* badWord) const {
    const size_t n = std::strlen(badWord);
    const char* found = platform::FindText(work, badWord);
    if (n == 0 || !found) return;

    // the allowed words that hold the bad word, with where it starts in them
    struct Exception {
        const char* word;
        size_t length;
        size_t offset;
    };
    std::vector<Exception> exceptions;
    for (SI32 i = 0; i < m_siAllowedWordCount; ++i) {
        const char* allowed = m_pAllowedWords[i];
        if (const char* at = platform::FindText(allowed, badWord))
            exceptions.push_back({allowed, std::strlen(allowed), static_cast<size_t>(at - allowed)});
    }

    const size_t textLength = std::strlen(work);
    // With bad word ASS and allowed word CLASS (offset 2), the text ASS CLASS is first hit at 0,
    // which is below 2, so it becomes *** CLASS. The next hit is at 6: the allowed word would
    // start at 4 and end at 9, the text length, and it matches, so the search resumes at 9 and
    // finds nothing.
    while (found) {
        const size_t q = static_cast<size_t>(found - work);
        const char* from = nullptr;
        for (const Exception& e : exceptions) {
            // the allowed word must lie wholly inside the text
            if (q < e.offset || q - e.offset + e.length > textLength) continue;
            if (std::memcmp(work + q - e.offset, e.word, e.length) != 0) continue;
            from = work + q - e.offset + e.length;
            break;
        }
        if (!from) {
            std::memset(work + q, '*', n);
            // one byte on, not the same place: a word of '*' would match again for ever
            from = work + q + 1;
        }
        found = platform::FindText(from, badWord);
    }
}

bool CWordFilter::Filter(char* text) const {
    if (!text || m_siBadWordCount <= 0) return false;
    char work[kWordFilterWorkSize];
    const size_t length = strnlen(text, kWordFilterWorkSize - 1);
    std::memcpy(work, text, length);
    work[length] = '\0';
    UpperAscii(work);
    // The words run in list order on the same copy: a star written for one can break up a later
    // bad or allowed word, so the order of the list matters.
    for (SI32 i = 0; i < m_siBadWordCount; ++i) MaskWord(work, m_pBadWords[i]);
    for (size_t i = 0; i < length; ++i)
        if (work[i] == '*') text[i] = '*';
    return true;
}

bool CWordFilter::HasBadWord(const char* text) const {
    if (!text) return false;
    std::string copy(text);
    // The result is not used, because true only says that there were bad words to look for.
    Filter(copy.data());
    return copy.find('*') != std::string::npos;
}

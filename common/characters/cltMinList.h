#pragma once
// The layer files CCD\MinData\*.Min: one per body base and action, each giving the image number, the
// frames per direction, the animation delay and, for five direction rows, the order in which the
// eight part layers of a hero are drawn. One list serves the whole program; it is read once.
#include <cstddef>
#include <set>
#include <string>

#include "NLib/NDataTypes.h"

constexpr SI32 MIN_ROWS = 5;
constexpr SI32 MIN_LAYERS = 8;
constexpr size_t MIN_NAME_SIZE = 260;
constexpr size_t MIN_NAME_CHARS = 7;  // body base code and action code, as in TP11HSU

struct sMinRecord {
    sMinRecord* pPrev = nullptr;
    sMinRecord* pNext = nullptr;
    char szName[MIN_NAME_SIZE] = {};
    char chLetter = 'K';
    SI32 siBaseType = 1;   // 1 for the odd hero kinds, 2 for the even ones
    SI32 siFrameNum = 0;   // frames per direction
    SI32 siValue4 = 0;
    SI32 siRowCount = 0;   // 0 to 5
    char szWord2[8] = {};
    SI32 siImageNumber = 0;
    SI32 siDelay = 0;
    SI32 siLayer[MIN_ROWS][MIN_LAYERS] = {};
    bool bLoaded = false;  // the file was read

    // Reads the file at path and names the record after it; false when it cannot be opened.
    bool Load(const char* path);
    // The file's bytes: six header lines of a label and values, then the rows of nine numbers whose
    // first is ignored. Rows past the fifth are read and dropped; the eighth layer code of a row is
    // always 8.
    void Read(const char* text, size_t size);
    // The name from a path: the file name's characters before its four-character extension (at most
    // the last seven), upper-cased.
    void SetNameFromPath(const char* path);
};

class cltMinList {
public:
    cltMinList() = default;
    // The program's start: LoadAll. A file that cannot be opened is reported ("Load Min File Error",
    // caption "strFileName") except in server mode.
    explicit cltMinList(SI32 programMode);
    ~cltMinList();
    cltMinList(const cltMinList&) = delete;
    cltMinList& operator=(const cltMinList&) = delete;

    // Every .Min file of CCD\MinData, in name order, each appended (also when it could not be read).
    // The list is emptied first. With no file at all it stays empty and not loaded.
    void LoadAll();
    void Clear();
    // Appends a record (the list owns it); the new count.
    SI32 Add(sMinRecord* record);

    // The first record in list order whose name is the text upper-cased; null when none. Records
    // whose file could not be read are never found.
    const sMinRecord* FindByName(const char* text) const;
    // The delay (as a signed 8-bit value) of the first record with the image number and base type;
    // 0 for an empty list, -1 when none matches. Records whose file could not be read are skipped.
    SI32 FindDelay(SI32 imageNumber, SI32 parity) const;
    // True the first time a missing name is told, so that it is reported once.
    bool NoteMissing(const char* name);

    const sMinRecord* GetFirst() const { return m_first; }
    SI32 GetCount() const { return m_count; }
    bool IsLoaded() const { return m_loaded; }

private:
    sMinRecord* m_first = nullptr;
    sMinRecord* m_last = nullptr;
    bool m_loaded = false;
    SI32 m_count = 0;
    SI32 m_programMode = 0;
    std::set<std::string, std::less<>> m_missing;
};

// Upper-cases ASCII letters in place, stepping over the second byte of a double-byte character of
// the edition's code page.
void HeroUpperCase(char* text);

#pragma once
// The reader of the game's tab-separated data tables (UTF-16LE, TAB between cells, CR LF after each
// row). Free text comes first; the data starts after the row whose first cell begins "<data>" (any
// case) and the title row under it, and ends at a row beginning "<end>" or at the end of the text.
// Cells go by position into variables bound beforehand. The text is cut up in place: terminators are
// written into it, so every row can be read once. While a start is watched (NLib/NLoadFaults.h) the
// reader notes a file that is there but cannot be read, a text without "<data>" or empty, and a row
// that the end of the text cuts off.
//
//     TextTableReader table;
//     if (!table.LoadFile(name)) { ReportError(...); return false; }
//     TextTableColumn cols[] = {{TEXTTABLE_INT32, &unique, 4}, {TEXTTABLE_TEXT, szName, sizeof szName},
//                               {TEXTTABLE_END, nullptr, 0}};
//     table.SetColumns(cols);
//     while (!table.IsEnd()) if (table.ReadRow()) { ... }
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"

enum : SI32 {
    TEXTTABLE_END = 0,     // closes a binding list
    TEXTTABLE_INT32 = 1,   // SI32
    TEXTTABLE_INT64 = 2,   // SI64
    TEXTTABLE_FLOAT = 3,   // float
    TEXTTABLE_DOUBLE = 4,  // double
    TEXTTABLE_TEXT = 5,    // char[size] in the edition's code page; "\r" in the cell becomes CR LF
    TEXTTABLE_WTEXT = 6,   // char16_t[size], as stored
};

// One column binding. `size` counts bytes for TEXTTABLE_TEXT and code units for TEXTTABLE_WTEXT; the
// number types ignore it.
struct TextTableColumn {
    SI32 type;
    void* pDest;
    SI32 size;
};

class TextTableReader {
public:
    static constexpr SI32 kMaxColumns = 64;
    static constexpr size_t kFileNameSize = 260;

    TextTableReader() = default;
    ~TextTableReader() { Release(); }
    TextTableReader(const TextTableReader&) = delete;
    TextTableReader& operator=(const TextTableReader&) = delete;

    // A whole plain file. False when it cannot be opened (the earlier text stays) or read whole (the
    // reader then holds no text).
    bool LoadFile(const char* fileName);
    // A whole file in the scrambled container; false when it cannot be read, lacks the "NCR" mark or is
    // cut short (the earlier text stays in those cases).
    bool LoadNCRFile(const char* fileName);
    // A copy of a table text already in memory.
    bool SetBuffer(const void* bytes, size_t length);

    // Binds columns by position from a list closed by TEXTTABLE_END; at most kMaxColumns are taken.
    // The bindings survive a reload.
    void SetColumns(const TextTableColumn* columns);

    // Fills the bound variables from the next data row. False at the "<end>" row and when no data row
    // is left. Cells of a short row and a last cell that the end of the text cuts short zero their
    // variables; cells beyond the bound columns are ignored.
    bool ReadRow();
    // True once the text is used up, after the "<end>" row, and for a reader without text.
    bool IsEnd() const { return m_pos >= m_end; }
    // Moves past the "<data>" row and the title row; ReadRow runs it first.
    void FindData();
    void Release();
    // The data rows ReadRow has delivered since the load.
    SI32 GetRowCount() const { return m_siRow; }

    const char* GetFileName() const { return m_szFileName; }
    SI32 GetColumnCount() const { return m_siColumnCount; }

private:
    void RememberName(const char* fileName);
    void Drop();  // Release without its check of an unread text
    // Makes `text` (room for bytes / 2 + 2 units) the table text of `bytes` bytes.
    void TakeText(std::unique_ptr<char16_t[]> text, size_t bytes);
    char16_t* SkipLine(char16_t* from) const;
    void FillColumn(SI32 index, char16_t* cell, char16_t* cellEnd);
    void ZeroColumn(SI32 index);

    TextTableColumn m_columns[kMaxColumns] = {};
    SI32 m_siColumnCount = 0;
    bool m_bDataFound = false;
    bool m_bSearched = false;  // FindData ran on this text
    SI32 m_siRow = 0;
    std::unique_ptr<char16_t[]> m_text;
    char16_t* m_cell = nullptr;
    char16_t* m_pos = nullptr;
    char16_t* m_end = nullptr;
    char m_szFileName[kFileNameSize] = {};
};

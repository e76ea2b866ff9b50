#pragma once
// The hint browser's two text files: the file list (filelist<L>.txt: name, key and a number per line)
// and a hint file (<key><L>.txt: a topic title and a text key per line). Both skip six head lines,
// cut lines at 1,024 bytes and keep at most 20 entries; the readers take the bytes whole, so they
// never read past what they hold.
#include <cstddef>

#include "NLib/NDataTypes.h"

namespace hintfiles {

constexpr SI32 kMaxEntries = 20;
constexpr size_t kLineMax = 1024;  // a line's bytes past these are dropped
constexpr SI32 kHeadLines = 6;
constexpr size_t kNameSize = 128;   // names and keys: 127 characters
constexpr size_t kTitleSize = 256;  // topic titles: 255 characters

struct sHintFileEntry {
    char szName[kNameSize];
    char szKey[kNameSize];
};

struct sHintTopic {
    char szTitle[kTitleSize];
    char szKey[kNameSize];
};

// The language letter of a service area (Korea K, China C, Japan J, English E, Taiwan T, USA U,
// QZT-China C, Europe G); 0 for any other.
char LanguageLetter(UI32 area);

// The entries of a file list, cleared first; their count. A line with fewer than three cells ends
// the list; one whose number is not positive is skipped.
SI32 ReadFileList(const char* bytes, size_t size, sHintFileEntry (&out)[kMaxEntries]);
// The topics of a hint file, cleared first; their count. A line without a title and a key ends it.
SI32 ReadTopics(const char* bytes, size_t size, sHintTopic (&out)[kMaxEntries]);

// Collation of two texts of the edition's code page: characters in order, letters without regard
// to case first (case breaks a tie), double-byte characters as one unit by their byte values.
SI32 Collate(const char* a, const char* b);
// The list's own exchange sort: the greatest name first (entries with an empty key stay out of it).
void SortFileList(sHintFileEntry (&entries)[kMaxEntries]);

}  // namespace hintfiles

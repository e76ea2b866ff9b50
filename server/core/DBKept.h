#pragma once
// The database requests a stop could not have confirmed, as the server keeps them in a file of its
// folder for the next start: the link's run, each session's next number, and every request the
// manager had not confirmed, in order, with its session, its number (0: no ring took it yet) and
// the person it was made for (0: none known). The file's form, little-endian:
//   "VDBKEPT1", UI32 run, UI32 next number of sessions 0..4, UI32 count,
//   count x {SI32 session, UI32 number, SI32 person, the request (its header gives its size)},
//   UI32 check: FNV-1a of every byte before it.
#include <cstddef>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

// The file in the server's folder (written beside and renamed into place).
constexpr const char* kDBKeptFile = "DBOutbox.dat";
constexpr SI32 kDBKeptSessions = 5;

struct sDBKeptRequest {
    SI32 siSession = 0;
    UI32 uiNumber = 0;
    SI32 siPerson = 0;
    std::vector<UI8> bytes;
};

struct sDBKept {
    UI32 uiRun = 0;
    UI32 uiNext[kDBKeptSessions] = {};
    std::vector<sDBKeptRequest> requests;
};

std::vector<UI8> FormatDBKept(const sDBKept& kept);
// False, with the reason, for bytes that are not a whole file of the form: a wrong mark or check,
// a count or a request past the end, bytes after the check, a session outside 0..4, a request
// shorter than a database record's head, numbers that do not rise within a session or reach its
// next number, or a numbered request after an unnumbered one of its session.
bool ParseDBKept(const UI8* bytes, size_t size, sDBKept* out, std::string* why);

#pragma once
// What the client core asks of the masters dialog and of the teacher and pupil windows for the
// answers of their lists.
#include "NLib/NDataTypes.h"

struct sPersonIdName2;

// CNMasterDlg (43): the masters of a skill and a master's greeting.
class cltMasterFace {
public:
    virtual ~cltMasterFace() = default;
    // The skill's row of the table takes the entries (56 bytes each, at most 20), then the list shows it.
    virtual void SetList(SI16 skill, const UI8* entries, SI32 count) = 0;
    virtual void ShowGreeting(const char* name, const char* text) = 0;
};

// CNFatherDlg (28): the teacher's pupils.
class cltFatherFace {
public:
    virtual ~cltFatherFace() = default;
    // false when the record is refused (no person, listed already, no free record).
    virtual bool AddPupil(const sPersonIdName2& pupil) = 0;
    // The list is rebuilt on the next tick.
    virtual void MarkListChanged() = 0;
};

// CNChildDlg (29): the players who offer themselves as teachers.
class cltChildFace {
public:
    virtual ~cltChildFace() = default;
    // Fifty 56-byte records over the window's; the list is refilled on the next tick.
    virtual void SetTeacherList(const UI8* records) = 0;
};

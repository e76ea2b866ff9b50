#pragma once
// The handlers of the ministries: each ministry's information, the lists and settings of the Hozo
// and the Hyungzo, and the ruler's policy.
#include "client/net/ClientHandlers.h"

// A ministry's information as its window shows it: the window (factory index), its sound (none for
// the Hozo), the title formatted with the minister's character name and the heading after it, the
// minister, the greeting, the Byungzo's check box (0 to 2) and the game dates of the day counts
// (year, month, day; 403 one, 407 two).
struct sMinistryInfo {
    SI16 siWindow = 0;
    const char* pszSound = nullptr;
    char szTitle[256] = {};
    char szHeading[512] = {};
    SI32 siMinisterId = 0;
    char szMinister[21] = {};
    char szCharName[21] = {};
    char szGreeting[257] = {};
    SI32 siCheckBox = 0;
    SI32 siDateCount = 0;
    SI32 siDate[2][3] = {};
};

// The family's table of rows.
ClientHandlerRows MinistryHandlerRows();
// A ministry's information answer (401 to 413) as its window shows it; false for another type or a
// body without the minister record.
bool MakeMinistryInfo(UI16 type, const UI8* body, UI32 size, sMinistryInfo& info);

#pragma once
// What the government dialogs (the city hall, the ministries, the ruler) ask of the client besides
// the common face. Without a client the null face answers: nothing known or sent.
#include "NLib/NDataTypes.h"

class cltVillageMark;

class cltGovernmentHost {
public:
    virtual ~cltGovernmentHost() = default;

    // The village of the running village event; 0.
    virtual SI16 GetEventVillage() const = 0;
    virtual cltVillageMark* GetVillageMark() const = 0;
    // A whisper through the client's whisper requests; false, nothing sent.
    virtual bool SendWhisperToName(const char* name, const char* text) = 0;

    static cltGovernmentHost& Null();
};

cltGovernmentHost& GovernmentHost();

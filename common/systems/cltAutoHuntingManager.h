#pragma once
// Reports of persons suspected of hunting with a macro: the suspect is asked to type an item name
// back within a time limit; a right answer clears him, three wrong ones or the time running out send
// him to prison, take experience from him and give a tenth of it to the reporter.
#include <cstddef>

#include "NLib/NDataTypes.h"

// Minister 5's (the justice ministry's) settings.
struct sAutoHuntSettings {
    SI16 siTimeLimit;  // seconds
    SI16 siPrisonMinutes;
    SI16 siPenaltyFactor;
};

// What the reports ask of the world: the default reaches the server's characters and services,
// tests record.
class cltAutoHuntingWorld {
public:
    virtual ~cltAutoHuntingWorld() = default;
    // Minister 5's settings; false when there is no such minister.
    virtual bool Minister(sAutoHuntSettings* out);
    virtual UI32 Clock();
    // The online person's character id (1..2,999) by name, 0 when not online.
    virtual SI32 FindPerson(const char* name);
    virtual SI32 Level(SI32 charId);
    // Lowers the experience by the amount, never below 0; the amount taken.
    virtual SI64 TakeExp(SI32 charId, SI64 amount);
    virtual void GiveExp(SI32 charId, SI64 amount);
    virtual void SendToChar(SI32 charId, UI16 type, const void* body, size_t size);
    // A whole request on the database link.
    virtual void SendDB(const void* packet, size_t size);
    // The server's answer to one client (an empty operation until the server core comes).
    virtual void ServerResponse(SI32 charId, SI32 code);
    // The game calendar's day count.
    virtual SI32 DayCount();
    virtual const char* Text(SI32 number);

    static cltAutoHuntingWorld& Current();
    static void Set(cltAutoHuntingWorld* world);
};

class cltAutoHuntingManager {
public:
    static constexpr SI32 kSlots = 3000;
    static constexpr SI32 kWrongAnswers = 3;
    static constexpr SI32 kFreeLevel = 100;
    static constexpr UI32 kNoticeInterval = 2000;
    static constexpr SI32 kReporterPrisonMinutes = 5;
    static constexpr SI32 kTextRightAnswer = 5087;
    static constexpr SI32 kTextWrongAnswers = 529;
    static constexpr SI32 kTextTimeOut = 6308;

    struct sSlot {
        UI8 uiInUse;
        SI32 siReporterPersonID;
        SI32 siWrongAnswers;
        UI32 uiStartClock;
        UI32 uiNoticeClock;
        char szReporter[20];
        char szSuspect[20];
        char szAnswer[64];
    };

    cltAutoHuntingManager() { Clear(); }
    void Clear();

    bool IsReported(const char* suspect) const;
    bool Add(const char* answer, const char* reporter, const char* suspect, SI32* slot, SI32 reporterPersonId);
    void Remove(SI32 slot);
    void RemoveBySuspect(const char* suspect);
    // True for the right answer; the count of wrong answers so far goes out.
    bool Answer(const char* suspect, const char* answer, SI32 slot, SI32* count);
    void SendPrison(const char* name, SI32 personId, SI32 minutes, const char* reason);
    // The question (170) and the first reminder (173) to the suspect of a new report.
    void SendQuestion(SI32 slot, SI32 suspectCharId);
    // The time-out step.
    void Action();

    const sSlot& GetSlot(SI32 i) const { return m_slot[i]; }
    // Minister 5's settings within their bounds: the limit 20..300 s, the prison 5..60 minutes.
    static bool GetSettings(sAutoHuntSettings* out);

private:
    void Punish(const sSlot& s, SI32 suspectCharId, SI32 factor, bool timeOut);
    sSlot m_slot[kSlots];
};

#pragma once
// The server's vote: the candidates read from ./Vote/Vote.txt, the polling gate and the voters'
// way out; and the result shown to everybody as bars that fill over an hour.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"

class cltMsg;
struct sVoteStatusStartBody;

constexpr const char* kVoteFile = "./Vote/Vote.txt";
constexpr const char* kVoteResultLog = "Config\\voteresult.txt";
constexpr SI32 MAX_VOTE_CANDIDATE = 20;
constexpr SI32 VOTE_NAME_SIZE = 20;
constexpr SI32 VOTE_DESCRIPTION_SIZE = 260;
constexpr SI32 VOTE_TITLE_SIZE = 256;
constexpr SI32 VOTE_TITLE_LENGTH = 252;
constexpr SI32 VOTE_MAP = 96;
constexpr SI32 VOTE_SCORE_BASE = 200;
constexpr SI32 VOTE_STEPS = 61;

struct sVoteCandidate {
    SI32 siNumber;
    char szName[VOTE_NAME_SIZE];
    char szDescription[VOTE_DESCRIPTION_SIZE];
};

// The Vote.txt text: the title (line 1), a skipped line, then "number name description" triples.
struct sVoteFile {
    char szTitle[VOTE_TITLE_SIZE] = {};
    sVoteCandidate clCandidate[MAX_VOTE_CANDIDATE] = {};
    SI32 siCount = 0;
    // False when the title is empty.
    bool Parse(const void* bytes, size_t length);
};

class cltVoteManager {
public:
    cltVoteManager();
    virtual ~cltVoteManager() = default;

    bool LoadVote();
    void StartVote();
    void SetVote(bool on);
    void EndVote();
    void WarpVotersOut();
    void SetPollingGate(bool on);
    bool IsRunning() const { return bRunning != 0; }
    const sVoteCandidate* GetCandidates() const { return pclCandidate.get(); }
    const char* GetTitle() const { return pszTitle.get(); }
    SI32 GetPollingGate() const { return siPollingGate; }

private:
    void Clear();

    std::unique_ptr<sVoteCandidate[]> pclCandidate;
    UI8 bRunning = 0;
    std::unique_ptr<char[]> pszTitle;
    SI32 siPollingGate = 0;
};

class cltVoteResult {
public:
    cltVoteResult() { Reset(); }
    virtual ~cltVoteResult() = default;

    bool LoadNames();
    void WriteResult(const SI32* votes);
    void ShowResult(const SI32* votes);
    void Tick();

    bool IsShowing() const { return bShowing != 0; }
    SI32 GetShown(SI32 i) const { return i >= 0 && i < MAX_VOTE_CANDIDATE ? siShown[i] : 0; }
    SI32 GetScore(SI32 i) const { return i >= 0 && i < MAX_VOTE_CANDIDATE ? siScore[i] : 0; }
    SI32 GetCount() const { return uiCount; }
    // The count as shown: the names, how many, the total and the winner's score.
    void FillStatus(sVoteStatusStartBody& body) const;

protected:
    // Every character receives the message.
    virtual void SendToAll(cltMsg& msg);

private:
    void Reset();
    void Step();

    char szName[MAX_VOTE_CANDIDATE][VOTE_NAME_SIZE];
    SI32 siWinnerScore;
    UI8 uiCount;
    SI32 siTotalScore;
    SI32 siScore[MAX_VOTE_CANDIDATE];
    SI32 siShown[MAX_VOTE_CANDIDATE];
    UI8 uiSteps;
    UI8 bShowing;
    bool bTimerOn;
    UI64 uiLastTick;
    UI64 uiInterval;
};

#pragma once
// The question desk: 100 places where players ask and other players take a question, answer it
// and are rated by the questioner. The desk answers with the server response 30206 and a sub-code;
// an answer comes only from the player who took the question, once, and only the questioner rates
// it or takes it back.
#include "NLib/NDataTypes.h"

class cltServer;
class cltCharServer;

class cltQuestionDesk {
public:
    static constexpr SI32 kPlaces = 100;
    static constexpr SI32 kTitleSize = 48;
    static constexpr SI32 kTextSize = 2048;
    static constexpr SI32 kDailyQuestions = 5;
    static constexpr SI16 kResponseCode = 30206;
    enum : SI16 {
        SUB_NONE = 0, SUB_TAKENOTHER = 1, SUB_TAKEN = 2, SUB_ADDED = 3, SUB_DELETED = 5, SUB_FULL = 8,
        SUB_NOQUESTION = 9, SUB_DAILYLIMIT = 10, SUB_ANSWERED = 11,
    };
    struct sQuestion {
        SI32 siPersonId = 0;  // 0: a free place
        SI32 siCharId = 0;
        SI32 siAnswerer = 0;  // the person id of who took it, 0 none
        UI8 bAnswered = 0;
        char szTitle[kTitleSize] = {};
        char szText[kTextSize] = {};
    };

    explicit cltQuestionDesk(cltServer* server) : m_server(server) {}

    void SendList(SI32 senderId);
    void SendContent(SI32 personId, cltCharServer& sender);
    void CanAsk(cltCharServer& sender);
    void AddQuestion(const sQuestion& question, SI32 senderId);
    void TakeQuestion(cltCharServer& sender, SI32 personId);
    void SendAnswer(cltCharServer& sender, SI32 personId, const char* title, const char* text);
    void RateAnswer(bool satisfied, SI32 answerer, SI32 senderId);
    void DeleteQuestion(cltCharServer& of, bool answer);
    void ReleaseQuestion(cltCharServer& sender);
    // A person left the game: its question goes without a word, and the first question it had taken
    // is free for another to take.
    void OnPersonLeave(SI32 personId);

    const sQuestion* Find(SI32 personId) const;
    SI32 GetDailyCount(SI32 personId) const;

private:
    sQuestion* FindMutable(SI32 personId);
    void Respond(cltCharServer& to, SI16 sub, SI16 value = 0);
    cltCharServer* Online(SI32 personId);

    cltServer* m_server;
    sQuestion m_questions[kPlaces];
};

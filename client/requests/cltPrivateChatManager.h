#pragma once
// The client's whisper store: the reject list, the auto answer, the icon place the minimised
// whisper windows share and the queue of whisper lines the in-game step sends. Its routing decides
// which whisper window (139 + i) shows an arriving line, opens one, or asks the server first.
// Nothing of it is saved. Main thread only.
#include <deque>

#include "NLib/NDataTypes.h"
#include "client/requests/DialogActionPump.h"

class cltClient;

// A whisper line to a partner, the name and the text cut to their fields; the record keeps the low
// half of the id, which is all that message 119 carries.
sWhisperLine MakeWhisperLine(SI32 partner, const char* name, const char* text);

class cltPrivateChatManager {
public:
    static constexpr SI32 kRejectCount = 100;
    static constexpr size_t kNameSize = 20;
    static constexpr size_t kAutoAnswerSize = 100;
    static constexpr SI32 kWindows = 10;

    explicit cltPrivateChatManager(cltClient& client);

    // 1 when a window took the line, -1 otherwise.
    SI32 OnWhisper(bool gm, SI32 id, const char* name, const char* text, SI32 level, bool open);

    void AddReject(const char* name);
    void RemoveReject(const char* name);
    bool IsRejected(const char* name) const;
    // Entry i (0..99); empty when free.
    const char* GetReject(SI32 i) const { return i >= 0 && i < kRejectCount ? m_szReject[i] : ""; }

    // The first matching window adds the line without a speaker; whether one did.
    bool ShowDeclined(SI32 id, const char* name, const char* text);
    // The first window of the partner id says that the partner is not there.
    bool ShowAbsent(SI32 id);
    // Every whisper window; 0 also frees the icon place.
    void SetMinimizedAll(SI32 mode);
    SI16 GetIconPlace() const { return m_siIconPlace; }
    void SetIconPlace(SI16 place) { m_siIconPlace = place; }

    // A line of the player is refused while the auto answer is on (with its notice): false then.
    bool QueueMessage(const sWhisperLine& line, bool automatic);
    bool PopMessage(sWhisperLine* out);
    size_t GetQueuedCount() const { return m_Queue.size(); }

    const char* GetAutoAnswerText() const { return m_szAutoAnswer; }
    void SetAutoAnswerText(const char* text);
    bool IsAutoAnswerOn() const { return m_bAutoAnswer; }
    void SetAutoAnswerOn(bool on) { m_bAutoAnswer = on; }

private:
    void AutoAnswer(SI32 id, const char* name);
    void AskInvitation(SI32 window, const char* name);
    const char* OwnName() const;

    cltClient& m_Client;
    char m_szReject[kRejectCount][kNameSize] = {};
    SI16 m_siIconPlace = 0;
    char m_szAutoAnswer[kAutoAnswerSize] = {};
    bool m_bAutoAnswer = false;
    std::deque<sWhisperLine> m_Queue;
};

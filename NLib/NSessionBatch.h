#pragma once
// A frame's sends around the cells, gathered per user and written user by user. A message for a
// neighbourhood is copied once; each user in sight gets a link to it, so the fan-out touches only
// the users themselves, and each user's rings are visited once a flush instead of once a message.
// The bytes each user's ring receives and their order are the same as when every send is written
// at once: the flush writes through the user's own SendSectorMsg, and anything that would write to
// a user directly or change its session flushes that user's queue first.
// A batch serves the one thread it is open on (the server's frame thread); sends on any other
// thread, or with none open, are written at once.
#include <vector>

#include "NLib/NDataTypes.h"

class NSectorUser;

class NSendBatch {
public:
    NSendBatch() = default;
    ~NSendBatch();
    NSendBatch(const NSendBatch&) = delete;
    NSendBatch& operator=(const NSendBatch&) = delete;

    // The batch open on this thread; null while none is open or while it is flushing.
    static NSendBatch* Active();

    // Opens the batch on this thread for the scope's life and flushes it at the end. Opening one
    // while another is open does nothing (the outer one flushes).
    class Scope {
    public:
        explicit Scope(NSendBatch& batch);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        NSendBatch* m_opened = nullptr;
    };

    // Copies one whole framed message; the handle names it for Queue until the next flush.
    UI32 Keep(const void* msg);
    // The kept message goes to the user at the flush, after everything queued for it before.
    void Queue(NSectorUser* user, UI32 handle);
    // Writes what is queued for the user now; the number of messages written.
    UI32 FlushUser(NSectorUser* user);
    // Writes everything queued and empties the batch; the number of messages written.
    UI32 Flush();
    // Drops what is queued for a user that goes away.
    void Forget(NSectorUser* user);

    UI32 GetQueuedCount() const { return static_cast<UI32>(m_entries.size()); }

private:
    static constexpr UI32 kNone = 0xFFFFFFFFu;
    struct Entry {
        UI32 uiOffset;  // of the message in m_bytes
        UI32 uiNext;    // the user's next entry, or kNone
    };

    std::vector<UI8> m_bytes;
    std::vector<Entry> m_entries;
    std::vector<NSectorUser*> m_users;  // in the order of their first message; null once forgotten
    bool m_flushing = false;
};

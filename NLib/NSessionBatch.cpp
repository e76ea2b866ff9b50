#include "NLib/NSessionBatch.h"

#include <cstring>

#include "NLib/NPacket.h"
#include "NLib/NSectorGrid.h"

namespace {
thread_local NSendBatch* t_active = nullptr;
}  // namespace

NSendBatch::~NSendBatch() {
    // Users keep a pointer to the batch while they have messages in it.
    for (NSectorUser* u : m_users)
        if (u && u->pclSendBatch == this) u->pclSendBatch = nullptr;
    if (t_active == this) t_active = nullptr;
}

NSendBatch* NSendBatch::Active() { return t_active; }

NSendBatch::Scope::Scope(NSendBatch& batch) {
    if (t_active || batch.m_flushing) return;
    t_active = &batch;
    m_opened = &batch;
}

NSendBatch::Scope::~Scope() {
    if (!m_opened) return;
    m_opened->Flush();
    t_active = nullptr;
}

UI32 NSendBatch::Keep(const void* msg) {
    const UI32 length = GetPacketSize(msg);
    const UI32 offset = static_cast<UI32>(m_bytes.size());
    m_bytes.resize(m_bytes.size() + length);
    std::memcpy(&m_bytes[offset], msg, length);
    return offset;
}

void NSendBatch::Queue(NSectorUser* user, UI32 handle) {
    const UI32 index = static_cast<UI32>(m_entries.size());
    m_entries.push_back(Entry{handle, kNone});
    if (user->pclSendBatch != this) {
        user->pclSendBatch = this;
        user->uiBatchHead = index;
        m_users.push_back(user);
    } else {
        m_entries[user->uiBatchTail].uiNext = index;
    }
    user->uiBatchTail = index;
}

UI32 NSendBatch::FlushUser(NSectorUser* user) {
    if (!user || user->pclSendBatch != this) return 0;
    user->pclSendBatch = nullptr;
    // Sends made while writing (none are expected: a full ring only closes its link) go out at once;
    // nothing is added to the batch, so the kept bytes stay where they are.
    const bool wasFlushing = m_flushing;
    NSendBatch* const active = t_active;
    m_flushing = true;
    if (active == this) t_active = nullptr;
    UI32 written = 0;
    for (UI32 i = user->uiBatchHead; i != kNone; i = m_entries[i].uiNext, ++written)
        user->SendSectorMsg(&m_bytes[m_entries[i].uiOffset]);
    if (active == this) t_active = this;
    m_flushing = wasFlushing;
    return written;
}

UI32 NSendBatch::Flush() {
    UI32 written = 0;
    for (NSectorUser* u : m_users) written += FlushUser(u);
    m_users.clear();
    m_entries.clear();
    m_bytes.clear();
    return written;
}

void NSendBatch::Forget(NSectorUser* user) {
    if (!user || user->pclSendBatch != this) return;
    user->pclSendBatch = nullptr;
    for (NSectorUser*& u : m_users)
        if (u == user) u = nullptr;
}

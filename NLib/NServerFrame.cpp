#include "NLib/NServerFrame.h"

#include <algorithm>
#include <chrono>

#include "platform/Clock.h"
#include "platform/Process.h"

NServerFrame::NServerFrame() : m_listener(std::make_unique<NListener>()), m_iocp(std::make_unique<NIocpServer>()) {
    NetStartup();
}

NServerFrame::~NServerFrame() {
    Stop();
    m_listener.reset();
    m_iocp.reset();
    m_pool.Release();
}

bool NServerFrame::Start() {
    if (m_running || m_thread.joinable()) return false;
    m_running = true;
    m_thread = std::thread([this] {
        platform::NameThisThread("frame");
        Run();
    });
    return true;
}

void NServerFrame::Stop() {
    m_running = false;
    if (m_thread.joinable()) m_thread.join();
    m_listener->Stop();
    m_iocp->Stop();
}

void NServerFrame::SetFrameRate(SI32 rate) { m_frameRate = rate < 1 ? 1 : (rate > 1000 ? 1000 : rate); }

void NServerFrame::Run() {
    const UI32 period = 1000u / static_cast<UI32>(m_frameRate);
    // Deadlines follow a fixed grid from the start: frames that fall behind run back to back.
    UI32 deadline = platform::GetMilliseconds() + period;
    while (m_running) {
        // Before the deadline the thread sleeps until it, at most 10 ms at a time, so that a frame
        // starts on its grid rather than up to 10 ms late.
        const SI32 ahead = static_cast<SI32>(deadline - platform::GetMilliseconds());
        if (ahead > 1) {
            platform::SleepMs(std::min(static_cast<UI32>(ahead - 1), kIdleSleepMs));
            continue;
        }
        if (ahead == 1) {
            // The tick counts whole milliseconds, so a sleep of one would wake up to a whole
            // millisecond late; within the last one the thread looks again at short intervals.
            std::this_thread::sleep_for(std::chrono::microseconds(kLastTickSliceUs));
            continue;
        }
        DoFrame();
        m_pool.Update();
        bool written = false;
        if (NSessionPoolCore* core = m_pool.GetCore()) {
            NSendBatch::Scope batch(m_sendBatch);
            for (NPoolElement* e = core->GetUsedQueue()->GetFirst(); e; e = e->GetNext()) {
                auto* s = static_cast<NSession*>(e);
                if (s->GetState() != SESSION_STATE_ESTABLISHED) continue;
                DoSession(s);
                if (s->GetSendBuffer() && s->GetSendBuffer()->GetPending() > 0) written = true;
            }
            if (m_sendBatch.Flush() > 0) written = true;
        }
        // What the frame wrote goes out now rather than at the workers' next pass.
        if (written) m_iocp->Wake();
        deadline += period;
    }
}

#pragma once
// The recording double of the drawing interface: while it lives, every sprite drawing call made
// through g_Graphics is kept in order (call, image, frame, x, y, mirror and the call's own values).
// The calls still draw; a test without a locked surface just gets the records.
#include <vector>

#include "graphics/CGraphics.h"

namespace testsupport {

class RecordingGraphics : public ISprDrawRecorder {
public:
    explicit RecordingGraphics(CGraphics& graphics = g_Graphics) : m_graphics(graphics) {
        m_previous = graphics.GetDrawRecorder();
        graphics.SetDrawRecorder(this);
    }
    ~RecordingGraphics() override { m_graphics.SetDrawRecorder(m_previous); }
    RecordingGraphics(const RecordingGraphics&) = delete;
    RecordingGraphics& operator=(const RecordingGraphics&) = delete;

    void OnSprDraw(const sSprDrawRecord& record) override { m_records.push_back(record); }

    const std::vector<sSprDrawRecord>& Records() const { return m_records; }
    // The records of one kind of call, in order.
    std::vector<sSprDrawRecord> Of(eSprDraw call) const {
        std::vector<sSprDrawRecord> out;
        for (const auto& r : m_records)
            if (r.call == call) out.push_back(r);
        return out;
    }
    // The records that drew the given image, in order.
    std::vector<sSprDrawRecord> OfImage(const void* image) const {
        std::vector<sSprDrawRecord> out;
        for (const auto& r : m_records)
            if (r.image == image) out.push_back(r);
        return out;
    }
    void Clear() { m_records.clear(); }

private:
    CGraphics& m_graphics;
    ISprDrawRecorder* m_previous = nullptr;
    std::vector<sSprDrawRecord> m_records;
};

}  // namespace testsupport

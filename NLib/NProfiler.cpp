#include "NLib/NProfiler.h"

#include "platform/Clock.h"

namespace {

// Cycles and frequency come from the same counter.
double CountsToSeconds(UI64 counts) {
    return static_cast<double>(counts) / static_cast<double>(platform::PerfFrequency());
}

struct Profiler {
    NProfileSample root{"Root", nullptr};
    NProfileSample* current = &root;
    UI32 frames = 0;
    UI64 resetTime = platform::PerfCounter();
};

Profiler& Prof() {
    static Profiler p;
    return p;
}

void ResetTree(NProfileSample* node) {
    for (; node; node = node->pSibling) {
        node->uiCalls = 0;
        node->fTotalTime = 0.0f;
        ResetTree(node->pChild);
    }
}

}  // namespace

NProfileSample::~NProfileSample() {
    // Siblings are freed iteratively so a long list does not recurse deeply.
    NProfileSample* child = pChild;
    while (child) {
        NProfileSample* next = child->pSibling;
        child->pSibling = nullptr;
        delete child;
        child = next;
    }
}

void BeginSample(const char* name) {
    Profiler& p = Prof();
    if (name != p.current->name) {
        NProfileSample* child = p.current->pChild;
        while (child && child->name != name) child = child->pSibling;
        if (!child) {
            child = new NProfileSample(name, p.current);
            child->pSibling = p.current->pChild;
            p.current->pChild = child;
        }
        p.current = child;
    }
    NProfileSample* node = p.current;
    ++node->uiCalls;
    if (node->siRecursion++ == 0) node->uiStartTime = platform::PerfCounter();
}

void EndSample() {
    Profiler& p = Prof();
    NProfileSample* node = p.current;
    // An unmatched end at the root would leave no current sample.
    if (node == &p.root) return;
    if (--node->siRecursion == 0) {
        if (node->uiCalls)
            node->fTotalTime += static_cast<float>(CountsToSeconds(platform::PerfCounter() - node->uiStartTime));
        p.current = node->pParent;
    }
}

void ResetSamples() {
    Profiler& p = Prof();
    p.root.uiCalls = 0;
    p.root.fTotalTime = 0.0f;
    ResetTree(p.root.pChild);
    p.frames = 0;
    p.resetTime = platform::PerfCounter();
}

void CountFrame() { ++Prof().frames; }
UI32 GetProfileFrameCount() { return Prof().frames; }
double SecondsSinceReset() { return CountsToSeconds(platform::PerfCounter() - Prof().resetTime); }
NProfileSample* GetProfileRoot() { return &Prof().root; }
const NProfileSample* GetCurrentSample() { return Prof().current; }

NProfileCursor::NProfileCursor(NProfileSample* node) : m_pNode(node), m_pCurrent(node ? node->pChild : nullptr) {}

void NProfileCursor::First() { m_pCurrent = m_pNode ? m_pNode->pChild : nullptr; }

void NProfileCursor::Next() {
    if (m_pCurrent) m_pCurrent = m_pCurrent->pSibling;
}

bool NProfileCursor::IsDone() const { return m_pCurrent == nullptr; }

void NProfileCursor::EnterChild(int index) {
    if (!m_pNode || index < 0) return;
    NProfileSample* child = m_pNode->pChild;
    for (int i = 0; child && i < index; ++i) child = child->pSibling;
    if (!child) return;
    m_pNode = child;
    First();
}

void NProfileCursor::EnterParent() {
    if (!m_pNode || !m_pNode->pParent) return;
    m_pNode = m_pNode->pParent;
    First();
}

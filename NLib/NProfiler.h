#pragma once
// A small hierarchical profiler for the main thread: BeginSample/EndSample pairs build a tree of named
// samples below one root; the client's debug windows walk it with NProfileCursor. Unlocked.
#include "NLib/NDataTypes.h"

struct NProfileSample {
    const char* name = nullptr;  // compared by identity, not by content
    UI32 uiCalls = 0;
    float fTotalTime = 0.0f;     // seconds
    UI64 uiStartTime = 0;        // counter value of the outermost running call
    SI32 siRecursion = 0;
    NProfileSample* pParent = nullptr;
    NProfileSample* pChild = nullptr;
    NProfileSample* pSibling = nullptr;

    NProfileSample() = default;
    NProfileSample(const char* sampleName, NProfileSample* parent) : name(sampleName), pParent(parent) {}
    ~NProfileSample();
    NProfileSample(const NProfileSample&) = delete;
    NProfileSample& operator=(const NProfileSample&) = delete;
};

// Enters the child of the current sample with this name (made on first use), or counts a recursive
// call when the current sample already has it.
void BeginSample(const char* name);
// Leaves the current sample once its recursion has unwound. At the root it does nothing.
void EndSample();
// Zeroes every sample's calls and time and the frame count, and restarts the reset clock.
void ResetSamples();
void CountFrame();
UI32 GetProfileFrameCount();
double SecondsSinceReset();

NProfileSample* GetProfileRoot();
const NProfileSample* GetCurrentSample();

// Walks the children of one sample.
class NProfileCursor {
public:
    explicit NProfileCursor(NProfileSample* node);

    void First();
    void Next();
    bool IsDone() const;
    // The index-th child becomes the node when it exists.
    void EnterChild(int index);
    // The parent becomes the node when there is one.
    void EnterParent();

    NProfileSample* Node() const { return m_pNode; }
    NProfileSample* Current() const { return m_pCurrent; }

private:
    NProfileSample* m_pNode;
    NProfileSample* m_pCurrent;
};

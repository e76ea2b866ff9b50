#pragma once
// What a structure manager asks of the structure window linked to it. The window implements it and
// sets the link when it is created.
#include "NLib/NDataTypes.h"

class cltStrWindow {
public:
    virtual ~cltStrWindow() = default;
    virtual void SetExplainText(const char* text) = 0;
    // Font height 13.
    virtual void SetTitle(const char* text) = 0;
    virtual void RefreshTitle() = 0;
    // The text of a control of the window's current page; null when the page has none.
    virtual const char* GetPageControlText(SI32 control) = 0;
};

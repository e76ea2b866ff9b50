#pragma once
// What other dialog families ask of the information book (CNInfoParentDlg, 227 and 231).
#include "NLib/NDataTypes.h"

class cltInfoParentFace {
public:
    virtual ~cltInfoParentFace() = default;
    // The book shown on its current page, or hidden, by a key binding.
    virtual void ShowPage() = 0;
    virtual void Hide() = 0;
    // Shows the book at the tab (372 the item page) with the page's entry of the name chosen.
    virtual void OpenPageByName(SI16 tab, const char* name) = 0;
};

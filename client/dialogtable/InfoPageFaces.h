#pragma once
// What the client core asks of the information books' pages (the books' child dialogs).
#include "NLib/NDataTypes.h"

// The village page: the chosen village's information, the rankings' answer and the city-hall list.
class cltVillageInfoPageFace {
public:
    virtual ~cltVillageInfoPageFace() = default;
    // The text of the page's information box.
    virtual void SetInfoText(const char* text) = 0;
    // The ranking answer's body: the kind and one value per village number.
    virtual void ShowDetailList(const UI8* body, UI32 size) = 0;
    // The villages' general-meeting states with the switch to change one.
    virtual void ShowCityHallList() = 0;
};

// The information book (227): what the village answers ask of it.
class cltInfoParentFace {
public:
    virtual ~cltInfoParentFace() = default;
    virtual bool IsActive() const = 0;
    // Shows the book at its current page.
    virtual void ShowPage() = 0;
    // The village tab.
    virtual void ShowVillages() = 0;
};

#pragma once
// What the client core takes of the letter dialog (menus family, row 97): a letter with its title
// text number. Reached through the dialog table; CNLetterDlg implements it.
#include "NLib/NDataTypes.h"

class cltShopLetterFace {
public:
    virtual ~cltShopLetterFace() = default;
    virtual void AddLetter(const char* text, SI32 titleText) = 0;
};

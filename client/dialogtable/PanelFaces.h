#pragma once
// What the panel manager asks of the game screen's panels (319 to 322).
#include "NLib/NDataTypes.h"

// CNPannelDateMoneyDlg (319): the date and money lines, each kept when null.
class cltDateMoneyPanelFace {
public:
    virtual ~cltDateMoneyPanelFace() = default;
    virtual void SetTexts(const char* date, const char* money) = 0;
};

// CNPannelSummonDlg (321): whether the player has a summon.
class cltSummonPanelFace {
public:
    virtual ~cltSummonPanelFace() = default;
    virtual bool HasSummon() const = 0;
};

// CNBuffRouletteDlg (335): whether its roulette is turning; the buff icon panel pauses meanwhile.
class cltBuffRouletteFace {
public:
    virtual ~cltBuffRouletteFace() = default;
    virtual bool IsRunning() const = 0;
};

// CNBuffPanelDlg (279): the tooltip it last gave a buff icon (by the icon's frame); empty when none.
class cltBuffPanelFace {
public:
    virtual ~cltBuffPanelFace() = default;
    virtual const char* GetToolTip(SI32 icon) const = 0;
};

#pragma once
// What the client core asks of the guild house window for the guild messages.
#include "NLib/NDataTypes.h"
#include "client/cltClient.h"

// CNGuildStrDlg (183): the guild house.
class cltGuildStrFace {
public:
    virtual ~cltGuildStrFace() = default;
    // The guild list and the applications shown again from the guild manager's records (the list's
    // second values when the answer gave them).
    virtual void Refresh(const SI16* secondValues, SI32 count) = 0;
    // The war page's reservations (records of 44 bytes), when the window has the page.
    virtual void SetWarReserves(const UI8* entries, SI32 count) = 0;
};

// CNGuildWarApplyDlg (271): a guild war application to the challenged guild's master.
class cltGuildWarApplyFace {
public:
    virtual ~cltGuildWarApplyFace() = default;
    // The 48-byte application record; null changes nothing.
    virtual void SetInfo(const UI8* record) = 0;
};

// CNMyGuildBaseDlg (250): the player's own guild window.
class cltMyGuildFace {
public:
    virtual ~cltMyGuildFace() = default;
    // The pages shown again from the guild record (level and points) and the own-guild record.
    virtual void Refresh(const UI8* guildRecord) = 0;
};

// CNBeGuildMemberDlg (258): the applicants of the own guild.
class cltBeGuildMemberFace {
public:
    virtual ~cltBeGuildMemberFace() = default;
    // The applicants listed again from the own-guild record.
    virtual void Refresh() = 0;
};

// CNGuildWarRecommandDlg (272): guilds fit to fight.
class cltGuildWarRecommandFace {
public:
    virtual ~cltGuildWarRecommandFace() = default;
    // The rows of the answer: name, master, level and members (the first four columns).
    virtual void SetList(const cltClient::sGuildRow* rows, SI32 count) = 0;
};

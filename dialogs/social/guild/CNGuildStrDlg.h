#pragma once
// CNGuildStrDlg (183): the village's guild house, a structure window on the guild manager. Every
// visitor gets the guild list, the guild user page, the structure information and, where guild wars
// are on, the war page; the guild-house chief also the chief page, tax, repair, resign and the
// applications. The question boxes of its pages are answered here, which sends the confirmed guild
// requests. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"

class CNGuildManageDlg;
class CNGuildStrListDlg;

// How many of the first n bytes of the text differ from c.
SI32 CountOtherChars(const char* text, char c, SI32 n);

class CNGuildStrDlg : public CNStrBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_GUILDSTR;
    static constexpr SI32 kPortraitFrame = 3;
    static constexpr UI32 kActionInterval = 200;
    static constexpr SI32 kOpenCondition = 135;
    static constexpr SI32 kDefaultExplainText = 6596;
    static constexpr SI32 kWarTab = 3;
    static constexpr SI32 kManageTab = 4;
    // The question boxes of the pages.
    enum : SI16 {
        MSG_CREATE = 0,
        MSG_ACCEPT = 1,
        MSG_REFUSE = 2,
        MSG_JOIN = 3,
        MSG_LEAVE = 4,
        MSG_REGISTER = 5,
        MSG_MOVE = 6,
    };

    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void ShowDefaultExplain() override;
    // The guild list page and the application page shown again.
    void RefreshGuildList();

    // The list page's member counts when given (the list's second values), then RefreshGuildList.
    void Refresh(const SI16* secondValues, SI32 count);
    // The war page's reservations (records of 44 bytes), where guild wars are on.
    void SetWarReserves(const UI8* entries, SI32 count);

    CNGuildStrListDlg* GetListPage() const;
    CNGuildManageDlg* GetManagePage() const;

private:
    // The create box: the village and the name typed, refused for a filtered word or blanks only.
    void CreateGuild(const UI8* data, SI32 dataLength);
};

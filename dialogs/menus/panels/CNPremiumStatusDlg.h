#pragma once
// The premium status icon panel (277): a strip of status icons at the top right, the icons that
// apply closing up from the top; re-evaluated every three seconds.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CImageStatic;

class CNPremiumStatusDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_PREMIUMSTATUS;
    static constexpr SI16 kIconId = 792;
    static constexpr SI32 kMaxIcons = 20;
    static constexpr SI32 kRuledIcons = 18;

    CNPremiumStatusDlg();
    ~CNPremiumStatusDlg() override;

    void Create() override;
    void Action() override;
    // all it draws is its controls'
    bool AppendDrawKey(std::vector<UI8>&) const override { return true; }
    // Whether icon i applies now.
    bool Applies(SI32 i) const;

    CImageStatic* GetIcon(SI32 i) const;
    SI16 GetIconHeight() const { return m_siIconHeight; }
    // The tooltip the panel last gave the icon; empty when none.
    const char* GetToolTip(SI32 i) const;

    // The rebuilt tooltips (into text when not null): the server event's (its step's bonus while
    // "server_event" runs, else this server's first or second place of the ranking), the league's
    // times and its grade bonuses. False when the rule gives no text (a record is missing).
    static bool ServerEventToolTip(std::string* text);
    static bool LeagueTimeToolTip(std::string* text);
    static bool LeagueBonusToolTip(std::string* text);

private:
    void SetTip(SI32 i, const std::string& text);

    CSprFile m_clSpr;
    SI16 m_siIconWidth = 0;
    SI16 m_siIconHeight = 0;
    SI16 m_siIconCount = 0;
    bool m_bLayoutDone = false;
    std::vector<std::unique_ptr<CImageStatic>> m_clIcons;
    std::vector<std::string> m_clTips;
};

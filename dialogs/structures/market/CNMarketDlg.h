#pragma once
// CNMarketDlg (171): the village market's structure window. User tab 0 puts items on sale, user
// tab 1's button opens the buy window (248) beside the window in place of a page, user tab 2 is the
// market's information; the chief sets the fee rate and has the tax, repair and resign pages. The
// sell page's questions are owned here and passed back to it. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/structures/bank/CNBankPages.h"

class CNMarketUserBuyDlg;
class CNMarketUserBuySubDlg;
class CNMarketUserSellDlg;
class cltMarketManager;

class CNMarketDlg : public CNStrBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_MARKET;
    static constexpr SI32 kPortraitFrame = 2;
    static constexpr UI32 kActionInterval = 200;
    static constexpr SI32 kTabWidth = 80;
    static constexpr SI32 kScreenRight = 800;  // a buy window that would pass it goes to the left

    void Create() override;
    // Text 1667 and the order limit's text: 10167 with the market premium, 10168 without.
    void ShowDefaultExplain() override;
    // Boxes 0 and 1 are the sell page's.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // Close and ESC close the buy window too; user tab 1's button opens the buy window.
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    // The order list asked again when the market manager marked the window after value 420.
    void Action() override;

    CNMarketUserSellDlg* GetSellPage() const;
    CNMarketUserBuyDlg* GetBuyPage() const;

    // The buy window (built when missing) beside the market window: at its right, or at its left when
    // the right side reaches x 800; null when it cannot be built.
    static CNMarketUserBuySubDlg* OpenBuyWindow();
};

// Chief tab 0: the market's fee rate, as the bank's with its own request.
class CNMarketChiefDlg : public CNBankChiefDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_MarketChief.ddf";
    static constexpr const char* kDialogName = "dialog_marketchief";
    CNMarketChiefDlg();
};

// The market manager of the client; null without one.
cltMarketManager* ClientMarket();

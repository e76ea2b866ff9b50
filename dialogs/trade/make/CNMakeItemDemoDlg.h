#pragma once
// CNMakeItemDemoDlg (273): makes an item again and again on the client alone, with the game's random
// item maker, and counts the results of each rare kind. Nothing is sent and no item is kept.
#include <functional>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexTrade.h"
#include "dialogs/trade/CNControlTableDlg.h"

class CControllerObj;

class CNMakeItemDemoDlg : public CNControlTableDlg {
public:
    static constexpr SI16 kIndex = DLG_MAKEITEMDEMO;
    // the id the window is built with: the guild war apply row's, not its own
    static constexpr SI16 kLayoutDialogId = DLG_GUILDWARAPPLY;
    static constexpr const char* kLayout = "NInterface/Data/DLG_MakeItemDemo.ddf";
    static constexpr const char* kDialogEntry = "dialog_makeitemdemo";

    enum : SI16 {
        ID_UNIQUE_LABEL = 739,
        ID_UNIQUE = 740,
        ID_EXECUTE = 741,
        ID_CANCEL = 742,
        ID_TOTAL = 743,
        ID_RARE1 = 744,
        ID_RARE2 = 745,
        ID_RARE3 = 746,
    };

    // One making: the unique, the make rate and the bonus value; true when made, with its rare kind.
    using Maker = std::function<bool(SI32 unique, SI32 rate, SI32 bonus, SI16* rareKind)>;

    CNMakeItemDemoDlg();
    ~CNMakeItemDemoDlg() override;
    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Trial();
    // Replaces the item manager's maker.
    void SetMaker(Maker maker) { m_fnMaker = std::move(maker); }

    bool IsRunning() const { return m_bRunning; }
    SI32 GetCount(SI32 which) const { return which >= 0 && which < 4 ? m_siCount[which] : 0; }

private:
    void ShowCounts();
    bool Make(SI32 unique, SI16* rareKind);

    bool m_bRunning = false;
    SI32 m_siUnique = 0;
    SI32 m_siCount[4] = {};  // trials, rare kinds 1 to 3
    Maker m_fnMaker;
};

#pragma once
// CNCharStatusAssetDlg: the asset page of the character status window (child 2290): wealth rank and
// total wealth, bank, stocks, houses, guild, battle record and acu, read again on every action
// step. The parent builds it with CreatePage and switches it with ShowPage and HidePage.
#include "NLib/NDataTypes.h"
#include "common/records/PersonParts.h"
#include "dialogs/entry/charstatus/CNCharStatusChildDlg.h"

class CEditBox;
class CListBox;
class CStaticText;
class cltPersonInfo;

// What the page shows of the person.
struct sAssetView {
    struct sHouse {
        SI32 siKind;  // 1..3; others add no row
        SI32 siVillage;
        SI32 siIndex;
    };
    SI32 siWealthRank = 0;
    SI16 siLevel = 0;
    SI64 siTotalWealth = 0;
    SI32 siAssessDay = 0;  // a day count
    SI64 siBankMoney = 0;
    SI32 siBankVillage = 0;
    cltStockAccount clStock{};
    sHouse clHouse[10] = {};
    SI32 siBattleWins = 0;
    SI32 siDefeatScore = 0;
    char szBestRun[32] = {};
    SI64 siAcu = 0;
    UI8 uiGuildRankKind = 0;
    SI32 siGuildVillage = 0;
    char szGuildName[16] = {};
};

// Both holdings have the same count and, in all ten entries, the same village and amount.
bool IsSameStockInfo(const cltStockAccount& a, const cltStockAccount& b);

class CNCharStatusAssetDlg : public CNCharStatusChildDlg {
public:
    static constexpr SI16 kChildId = 2290;

    CNCharStatusAssetDlg();
    ~CNCharStatusAssetDlg() override;

    void CreatePage(CDialogController* parent);
    // Empty texts leave their box empty.
    void SetGuildInfo(SI32 village, const char* guildName, const char* rankText);
    void Action() override;
    // One action step over a view (the person's, or a test's).
    void ShowView(const sAssetView& view);
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    // The view of a person record: level, bank, stocks, houses and guild from their parts; the
    // wealth rank and total, the assessment day, the battle record, the best run, acu and the guild
    // rank kind have no field in the record yet: they read 0 and the call reports itself.
    static sAssetView ReadAssetView(const cltPersonInfo& person);
    // The stock copy the last rebuild of the list took, shared by every asset page.
    static cltStockAccount& ListedStocks();

    CEditBox* GetEdit(SI16 id) const;
    CStaticText* GetStatic(SI16 id) const;
    CListBox* GetList(SI16 id) const;
};

#pragma once
// The mining dialog (130): starting and stopping mining at the tile the player clicked, the status
// of the work, the mining sound while it is shown, the tally of the results and the mine rent.
#include <memory>

#include "common/records/DialogIndexTrade.h"
#include "client/input/WorldInputFaces.h"
#include "dialogs/trade/gathering/CNGatheringWorkDlg.h"

class CButton;
class CStaticText;

class CNMiningDlg : public CNGatheringFaceDlg<cltMiningFace> {
public:
    static constexpr SI16 kIndex = DLG_MINING;
    static constexpr SI32 kMaxDuration = 300000;
    enum : SI16 {
        ID_EXPLAIN = 3355,
        ID_STATUS = 3356,
        ID_START = 3357,
        ID_TALLY = 3358,
        ID_IMAGE = 3359,
        ID_OUTLINE = 3360,
        ID_NONAME_STATIC = 3361,
    };

    CNMiningDlg();
    ~CNMiningDlg() override;
    void Create() override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId) override;

    // (item, count, duration ms, remaining seconds).
    void StartWork(SI32 itemUnique, SI32 first, SI32 second, SI32 remaining) override;
    // cltMiningFace
    void SetMineTile(SI32 x, SI32 y) override;

    void SetMiningInfo(SI32 item, SI32 count, SI32 duration);
    void RefreshStatus() override;

    SI32 GetMineX() const { return m_siMineX; }
    SI32 GetMineY() const { return m_siMineY; }
    CButton* GetStartButton() const { return m_pStart.get(); }
    CStaticText* GetStatus() const { return m_pStatus.get(); }

protected:
    // Only the new interface shows the tally.
    void ShowTally(const std::string& text) override;
    // The fee of the mine rent, paid while the player mines and has the money.
    void PayRent(const UI8* data, SI16 dataLength) override;

private:
    void Start();
    // The field-object value of the mine tile on the player's map.
    SI32 MineFieldObject() const;

    SI32 m_siMineX = 0;
    SI32 m_siMineY = 0;
    SI16 m_siSoundCounter = 0;
    std::unique_ptr<CStaticText> m_pExplain;
    std::unique_ptr<CStaticText> m_pStatus;
    std::unique_ptr<CButton> m_pStart;
};

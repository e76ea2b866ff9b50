#pragma once
// The farming dialog (45): the crop chosen from the item manager's crop list, starting and stopping
// the farming order, the status of the work, the tally of the harvest and the land-rent offer.
#include <memory>

#include "common/records/DialogIndexTrade.h"
#include "client/input/WorldInputFaces.h"
#include "dialogs/trade/gathering/CNGatheringWorkDlg.h"

class CButton;
class CComboBox;
class CEditBox;
class CStaticText;

class CNFarmingDlg : public CNGatheringFaceDlg<cltGatheringFace> {
public:
    static constexpr SI16 kIndex = DLG_FARMING;
    enum : SI16 {
        ID_IMAGE = 1089,
        ID_COMBO = 1090,
        ID_BUTTON = 1091,
        ID_STATUS = 1092,
        ID_STATIC1 = 1093,
        ID_STATIC2 = 1094,
        ID_NONAME_STATIC = 1095,
        ID_TALLY = 1096,
        ID_OUTLINE = 1097,
    };

    CNFarmingDlg();
    ~CNFarmingDlg() override;
    void Create() override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId) override;

    // (item, duration ms, count, remaining seconds).
    void StartWork(SI32 itemUnique, SI32 first, SI32 second, SI32 remaining) override;
    // The server's land-rent offer.
    void OfferLandRent(const char* villageName, SI64 fee, SI16 value);

    void SetFarmingInfo(SI32 item, SI32 duration, SI32 count);
    void RefreshStatus() override;
    void ShowFirst();
    void Reset();

    SI32 GetCropCount() const { return m_siCropCount; }
    SI32 GetCrop(SI32 i) const { return i >= 0 && i < m_siCropCount ? m_pCrops[i] : 0; }
    SI16 GetSelectedCrop() const { return m_siSelected; }
    CComboBox* GetCombo() const { return m_pCombo.get(); }
    CButton* GetButton() const { return m_pButton.get(); }
    CEditBox* GetStatus() const { return m_pStatus.get(); }

protected:
    // The fee and the value of the land-rent offer.
    void PayRent(const UI8* data, SI16 dataLength) override;

private:
    void AddCropNames();
    void Start();
    bool InClientTable() const;

    bool m_bShownOnce = false;
    SI32 m_siCropCount = 0;
    std::unique_ptr<SI32[]> m_pCrops;
    SI16 m_siSelected = -1;
    std::unique_ptr<CComboBox> m_pCombo;
    std::unique_ptr<CButton> m_pButton;
    std::unique_ptr<CEditBox> m_pStatus;
    std::unique_ptr<CStaticText> m_pStatic1;
    std::unique_ptr<CStaticText> m_pStatic2;
};

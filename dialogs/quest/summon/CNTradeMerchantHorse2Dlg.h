#pragma once
// The summon merchant (90), the window of the KIND_SUMMONMERCHANT NPC: the summon that is out, its
// price asked of the server, and its sale after a confirmation.
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNTradeMerchantHorse2Dlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_TRADEMERCHANTHORSE2;
    enum : SI16 {
        ID_MERCHANT = 4208,
        ID_SUMMON = 4209,
        ID_MESSAGE = 4210,
        ID_DETAILS = 4211,
        ID_SELL = 4212,
        ID_CLOSE = 4213,
    };
    static constexpr SI32 kMaxMoney = 2'100'000'000;

    CNTradeMerchantHorse2Dlg();
    ~CNTradeMerchantHorse2Dlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // Answer 7120: the server's echo of the summon priced, and its price.
    void SetPrice(SI32 echoedSummon, SI64 price);
    // Answer 7122: the sale is done.
    void Reset();
    void Sell();

    SI32 GetSummon() const { return m_siSummon; }
    SI16 GetGrade() const { return m_siGrade; }
    SI64 GetPrice() const { return m_siPrice; }
    CEditBox* GetMessageBox() const { return m_pMessage.get(); }
    CEditBox* GetDetailsBox() const { return m_pDetails.get(); }
    CButton* GetSellButton() const { return m_pSell.get(); }
    CStaticText* GetSummonPicture() const { return m_pSummon.get(); }

private:
    void ShowSummon(SI32 slot);
    void Say(const char* text);
    void ShowNoSummon(const char* text);

    bool m_bBuilt = false;
    // The slot shown, then the summon id that 7120 echoes: the sale sells the summon priced. The echo
    // is kept whole, as the server sends it: summon ids are game-wide and outgrow 16 bits.
    SI32 m_siSummon = -1;
    SI16 m_siGrade = 0;
    SI64 m_siPrice = 0;
    std::unique_ptr<CStaticText> m_pMerchant;
    std::unique_ptr<CStaticText> m_pSummon;
    std::unique_ptr<CEditBox> m_pMessage;
    std::unique_ptr<CEditBox> m_pDetails;
    std::unique_ptr<CButton> m_pSell;
    std::unique_ptr<CButton> m_pClose;
};

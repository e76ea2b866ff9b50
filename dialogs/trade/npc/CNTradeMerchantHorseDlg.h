#pragma once
// The horse merchant (59): the player's current horse with its picture and description, the price
// the merchant pays for it, and its sale once confirmed. Asking the factory for it while it is open
// closes it.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "common/protocol/Msg5300TradeMerchantBodies.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;

class CNTradeMerchantHorseDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_TRADEMERCHANTHORSE;
    enum : SI16 { ID_PORTRAIT = 1244, ID_PICTURE = 1245, ID_MESSAGE = 1246, ID_HORSE = 1247, ID_SELL = 1248, ID_CLOSE = 1249 };
    static constexpr SI16 kMsgSell = 0;
    static constexpr SI16 kNoHorseFrame = 2;

    CNTradeMerchantHorseDlg();
    ~CNTradeMerchantHorseDlg() override;
    void Create() override;
    // The handlers' record of 5312 (kind 0, the price) and 5314 (kind 1, sold): an sHorseMerchantRecord.
    void OnRecord(const UI8* record) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // The body of answer 5312 (kind 0) or 5314 (kind 1) as the record to the dialog when it is open;
    // false for a short body. (The handler of 5314 sets the money and dismounts the character.)
    static bool TakeAnswer(SI16 kind, const UI8* body, size_t size);
    // The picture frame of a horse type.
    static SI16 PictureFrame(SI32 horseType);

    CEditBox* GetMessage() const { return m_pMessage.get(); }
    CEditBox* GetHorseText() const { return m_pHorse.get(); }
    CStaticText* GetPicture() const { return m_pPicture.get(); }
    CStaticText* GetPortrait() const { return m_pPortrait.get(); }
    SI64 GetPrice() const { return m_siPrice; }
    SI32 GetPictureFrame() const { return m_siPictureFrame; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ShowHorse();
    void Sell();

    SI32 m_siPictureFrame = kNoHorseFrame;
    SI64 m_siPrice = 0;
    bool m_bBuilt = false;
    std::unique_ptr<CStaticText> m_pPortrait;
    std::unique_ptr<CStaticText> m_pPicture;
    std::unique_ptr<CEditBox> m_pMessage;
    std::unique_ptr<CEditBox> m_pHorse;
    std::unique_ptr<CButton> m_pSell;
    std::unique_ptr<CButton> m_pClose;
};

#include "dialogs/trade/npc/CNTradeMerchantHorseDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

using namespace npcdialogs;

namespace {

constexpr const char* kLayout = "NInterface/Data/NTradeMerchantHorseDlg/DLG_TradeMerchantHorse.ddf";
constexpr const char* kDialogEntry = "dialog_TradeMerchant_Horse";
constexpr SI32 kFirstBagSlot = 35;
constexpr SI32 kLastBagSlot = 54;

cltCharCommon* Player() {
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars && chars->IsValidCharId(kPlayerCharId) ? chars->GetChar(kPlayerCharId) : nullptr;
}

// The person's current horse when it holds one.
const cltHorse* CurrentHorse() {
    const cltPersonInfo* person = Person();
    const cltHorse* horse = person ? person->clHorseInfo.GetCurrentHorse() : nullptr;
    return horse && horse->siHorseType != 0 ? horse : nullptr;
}

void SendToMerchant(UI16 type) {
    const SI32 kind = KindNumber("KIND_MERCHANTHORSE");
    DialogHost().SendBody(type, kind);
}

}  // namespace

CNTradeMerchantHorseDlg::CNTradeMerchantHorseDlg() = default;

CNTradeMerchantHorseDlg::~CNTradeMerchantHorseDlg() {
    m_pClose.reset();
    m_pSell.reset();
    m_pHorse.reset();
    m_pMessage.reset();
    m_pPicture.reset();
    m_pPortrait.reset();
}

void CNTradeMerchantHorseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNTradeMerchantHorseDlg*>(dialog)) self->OnEvent(event, controlId);
}

SI16 CNTradeMerchantHorseDlg::PictureFrame(SI32 horseType) {
    switch (horseType) {
        case 2: return 111;
        case 3: return 112;
        case 4: return 151;
        case 5: return 167;
        case 6: return 179;
        case 7: return 189;
        case 8: return 207;
        default: return 56;
    }
}

void CNTradeMerchantHorseDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    BuildFrame(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 300, 320);
    m_pPortrait = std::make_unique<CStaticText>(this);
    m_pPicture = std::make_unique<CStaticText>(this);
    m_pMessage = std::make_unique<CEditBox>(this);
    m_pHorse = std::make_unique<CEditBox>(this);
    m_pSell = std::make_unique<CButton>(this);
    m_pClose = std::make_unique<CButton>(this);
    factory.CreateController(m_pPortrait.get(), ID_PORTRAIT, "statictext_NONAME1", 0);
    factory.CreateController(m_pPicture.get(), ID_PICTURE, "statictext_NONAME2", 0);
    factory.CreateController(m_pMessage.get(), ID_MESSAGE, "editbox_NONAME1", 0);
    factory.CreateController(m_pHorse.get(), ID_HORSE, "editbox_NONAME2", 0);
    factory.CreateController(m_pSell.get(), ID_SELL, "button_NONAME1", 0);
    factory.CreateController(m_pClose.get(), ID_CLOSE, "button_NONAME2", 0);
    m_pPortrait->m_siImageFrame = static_cast<SI16>(KindNumber("KIND_MERCHANTHORSE") - 1);
    m_pPicture->m_siImageFrame = static_cast<SI16>(m_siPictureFrame);

    const cltCharCommon* me = Player();
    if (me && me->HasHorse()) {
        m_pMessage->SetText(GetTxtFromMgr(2115));
        SendToMerchant(GAMEMSG_REQUEST_TRADEMERCHANTHORSEINFO);
        ShowHorse();
    } else {
        m_pMessage->SetText(GetTxtFromMgr(2114));
    }
}

void CNTradeMerchantHorseDlg::ShowHorse() {
    const cltHorse* horse = CurrentHorse();
    if (!horse) return;
    m_siPictureFrame = PictureFrame(horse->siHorseType);
    m_pPicture->m_siImageFrame = static_cast<SI16>(m_siPictureFrame);
    cltCommonLogic* client = ClientLogic();
    const cltHorseManager* horses = client ? MainManager<cltHorseManager>(client) : nullptr;
    char text[1024];
    if (horses && horses->GetHorseText(horse, text, sizeof text)) m_pHorse->SetText(text);
}

void CNTradeMerchantHorseDlg::OnRecord(const UI8* record) {
    if (!record || !m_bBuilt) return;
    sHorseMerchantRecord r;
    std::memcpy(&r, record, sizeof r);
    if (r.siKind == 0) {
        cltCommonLogic* client = ClientLogic();
        const cltHorseManager* horses = client ? MainManager<cltHorseManager>(client) : nullptr;
        const char* name = horses ? horses->GetHorseTypeName(r.siHorseType) : nullptr;
        char text[512];
        FormatText(text, sizeof text, 2116, {name ? name : "", r.siPrice});
        m_pMessage->SetText(text);
        m_siPrice = r.siPrice;
    } else if (r.siKind == 1) {
        m_pMessage->SetText(GetTxtFromMgr(2117));
        m_siPrice = 0;
        m_pHorse->SetText("");
        m_siPictureFrame = kNoHorseFrame;
        m_pPicture->m_siImageFrame = kNoHorseFrame;
    }
}

bool CNTradeMerchantHorseDlg::TakeAnswer(SI16 kind, const UI8* body, size_t size) {
    if (!body || size < sizeof(sMsgHorsePrice)) return false;
    sMsgHorsePrice answer;
    std::memcpy(&answer, body, sizeof answer);
    sHorseMerchantRecord record{};
    record.siHorseType = answer.siHorseType;
    record.siPrice = kind == 0 ? answer.siValue : 0;
    record.siKind = kind;
    cltCommonLogic* client = ClientLogic();
    if (CDialogBase* dialog = client ? DialogHost().GetDialog(kIndex) : nullptr) {
        UI8 bytes[sizeof record];
        std::memcpy(bytes, &record, sizeof record);
        dialog->OnRecord(bytes);
    }
    return true;
}

void CNTradeMerchantHorseDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || (controlId == ID_CLOSE && event == EVENT_BUTTON_CLICKED)) DeleteDialog();
    else if (controlId == ID_SELL && event == EVENT_BUTTON_CLICKED) Sell();
}

void CNTradeMerchantHorseDlg::Sell() {
    if (m_siPrice <= 0 || !CurrentHorse()) return;
    const cltCharCommon* me = Player();
    const cltPersonInfo* person = Person();
    if (me && me->IsRiding()) {
        m_pMessage->SetText(GetTxtFromMgr(2088));
        return;
    }
    for (SI32 slot = kFirstBagSlot; person && slot <= kLastBagSlot; ++slot)
        if (person->clCharItem.clItem[slot].siUnique != 0) {
            m_pMessage->SetText(GetTxtFromMgr(2107));
            return;
        }
    char text[512];
    FormatText(text, sizeof text, 2110, {m_siPrice});
    AskYesNo(this, GetTxtFromMgr(2113), text, kMsgSell);
}

void CNTradeMerchantHorseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (msgNumber == kMsgSell && ok) SendToMerchant(GAMEMSG_REQUEST_TRADEMERCHANTHORSESELL);
}

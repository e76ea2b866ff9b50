/*
 * Asks for a recommender's name and sends it, or an empty choice, together with the selected
 * character slot. Create builds the window hidden, Open shows it, and an answer hides it again
 * without deleting it, so the controls live on for another Open. Both answer buttons go through
 * SendName, and a null name stands for the choice without one.
 */
#include "dialogs/menus/letters/CNRecommendPersonDlg.h"

#include <cstring>

#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "common/protocol/Msg0100Questions.h"
#include "common/protocol/SentBodies.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NRecommendPersonDlg/DLG_RecommendPerson.ddf";
constexpr const char* kDialogEntry = "dialog_RecommendPerson";
constexpr SI32 kEventClick = 0;
constexpr SI32 kCharSlots = 4;

}  // namespace

CNRecommendPersonDlg::CNRecommendPersonDlg() = default;

CNRecommendPersonDlg::~CNRecommendPersonDlg() {
    for (auto& text : m_pTexts) text.reset();
    for (auto& button : m_pButtons) button.reset();
    m_pName.reset();
}

void CNRecommendPersonDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNRecommendPersonDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNRecommendPersonDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    if (!factory.LoadFile(kLayout) || !factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true)) return;
    cltCommonLogic* client = ClientLogic();
    const SI32 screenWidth = client ? client->GetScreenXSize() : 0;
    const SI32 screenHeight = client ? DialogHost().GetScreenYSize() : 0;
    // The window sits 40 pixels right of the centre: on a screen 1024 wide, a width of 300 gives x
    // = 724 / 2 + 40 = 402.
    SetRect(static_cast<SI16>((screenWidth - m_siWidth) / 2 + 40), static_cast<SI16>((screenHeight - m_siHeight) / 2),
            m_siWidth, m_siHeight);
    m_pName = std::make_unique<CEditBox>(this);
    factory.CreateController(m_pName.get(), ID_NAME, "editbox_NONAME1", 0);
    const char* buttons[] = {"button_NONAME1", "button_NONAME2", "button_NONAME3"};
    const char* texts[] = {"statictext_NONAME1", "statictext_NONAME2", "statictext_NONAME3"};
    // The ids are counted up from the first of each group, 1197 to 1199 for buttons and 1200 to
    // 1202 for texts. The enum has to keep these runs unbroken, or OnControl would compare against
    // the wrong button.
    for (SI16 i = 0; i < 3; ++i) {
        m_pButtons[i] = std::make_unique<CButton>(this);
        factory.CreateController(m_pButtons[i].get(), static_cast<SI16>(ID_SEND + i), buttons[i], 0);
        m_pTexts[i] = std::make_unique<CStaticText>(this);
        factory.CreateController(m_pTexts[i].get(), static_cast<SI16>(ID_TEXT1 + i), texts[i], 0);
    }
    Show(false);
}

void CNRecommendPersonDlg::Open() {
    if (m_bCreated && !IsShown()) Show(true);
}

void CNRecommendPersonDlg::OnControl(SI32 event, SI32 controlId) {
    if (event != kEventClick) return;
    if (controlId == ID_SEND) SendName(m_pName ? m_pName->GetText() : nullptr);
    else if (controlId == ID_NO_NAME) SendName(nullptr);
}

void CNRecommendPersonDlg::SendName(const char* name) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sMsgRecommendPerson body;
    // At most 19 bytes are copied; a null name skips the copy and the request still goes out.
    if (name) std::memcpy(body.szName, name, platform::SafeCutLength(name, std::strlen(name), kMaxNameLength));
    const SI32 slot = MenusHost().GetSelectedCharSlot();
    // Slots 0 to 3 are sent as they are; a value such as -1 or 4 becomes kNoSlot.
    body.uiSlot = slot >= 0 && slot < kCharSlots ? static_cast<UI8>(slot) : sMsgRecommendPerson::kNoSlot;
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_RECOMMEND_PERSON>(body);
    client->SendMsg(msg);
    // Reached only after sending; without a client the window stays visible.
    Show(false);
}

/*
 * Lets the player choose one of several character kinds, type a name and ask the server to create
 * the character. Create builds the controls, a kind button updates the highlight and
 * m_siChosenKind, and the make button starts CheckName. That method checks the name and pushes a
 * message box whose answer comes back to RetMsgBox; on a yes, BuildRequest fills the record from
 * the box and the chosen kind, the request is sent, and the select dialog returns. Meanwhile
 * Action counts its calls to send a keep-alive message, and DrawFront paints the captions.
 */
#include "dialogs/entry/CNMakeCharDlg.h"

#include <cstring>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/EntryHost.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/SentBodies.h"
#include "common/records/CharSlotInfo.h"
#include "common/records/NameChars.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/entry/CNSelectCharDlg.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/FontCharSet.h"
#include "graphics/SurfaceText.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "dialogs/entry/EntryDialogLayout.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"
#include "platform/TextCanvas.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NMakeChar.ddf";
constexpr const char* kDialogEntry = "dialog_MakeNewChar";
constexpr const char* kKindImage = "Interface/CharMake/CharImg.SPR";
// One more than kMaxNameBytes, which leaves a byte for the terminator.
constexpr SI32 kNameBufferSize = 17;
constexpr SI32 kSwitchSounds = 33;
constexpr SI32 kSwitchLifeMana = 105;
constexpr size_t kMaxNameBytes = 16;
constexpr size_t kMaxNameBytesChina = 12;
constexpr SI32 kCaptionHeight = 18;

}  // namespace

SI32& CNMakeCharDlg::TickCounter() {
    // The counter is static, so it outlives a dialog: closing and opening again continues the
    // count instead of restarting it.
    static SI32 counter = 0;
    return counter;
}

CNMakeCharDlg::CNMakeCharDlg() = default;

CNMakeCharDlg::~CNMakeCharDlg() {
    // the controls leave the dialog's list before the dialog goes
    m_pLabel.reset();
    for (auto& button : m_pKind) button.reset();
    m_pBack.reset();
    m_pMake.reset();
    m_pName.reset();
}

void CNMakeCharDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNMakeCharDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNMakeCharDlg::Create() {
    // the button that opens the dialog also closes it
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    const bool fullScreen = g_clClientSettings.bFullScreen;
    CInterfaceFactory factory;
    CreateEntryDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 800, 600);
    SetRect(fullScreen ? 130 : 98, fullScreen ? 40 : -8, m_siWidth, m_siHeight);

    m_pName = std::make_unique<CEditBox>(this);
    m_pMake = std::make_unique<CButton>(this);
    m_pBack = std::make_unique<CButton>(this);
    m_pLabel = std::make_unique<CStaticText>(this);
    factory.CreateController(m_pName.get(), ID_NAME, "editbox_Name", 0);
    factory.CreateController(m_pMake.get(), ID_MAKE, "button_Make", 0);
    factory.CreateController(m_pBack.get(), ID_BACK, "button_Back", 0);
    static constexpr const char* kKindButtons[] = {"button_easthero", "button_eastheroine", "button_westhero",
                                                   "button_westheroine"};
    for (SI32 i = 0; i < kKinds; ++i) {
        // The index i ties the tables together: button name, control id, sound, caption and image
        // frame of a kind have to stand in the same order.
        m_pKind[i] = std::make_unique<CButton>(this);
        factory.CreateController(m_pKind[i].get(), static_cast<SI16>(ID_KIND + i), kKindButtons[i], 0);
    }
    factory.CreateController(m_pLabel.get(), ID_LABEL, "statictext_Charname", 0);
    m_siChosenKind = 0;
    m_pName->SetBufferSize(kNameBufferSize);
    m_pLabel->m_uiTextColor = InterfaceRGB(24, 42, 89);
    m_pLabel->m_siFontWeight = 700;
    m_pLabel->m_siFontHeight = 15;
    m_pLabel->SetText(GetTxtFromMgr(5248), 2);

    // the captions are bold, unlike the font cache's fonts
    platform::FontDesc desc;
    desc.height = kCaptionHeight;
    desc.weight = platform::FW_BOLD;
    desc.charSet = GetFontCharSetFromKeyboard();
    platform::SetFontFace(desc, platform::kTextFaceGulim);
    // The font is made once here and kept for DrawFront, which selects it on each call.
    m_pCaptionFont = platform::GetTextBackend().CreateFont(desc);

    // Action counts its calls, so this interval and kKeepAliveTicks together set how often the
    // keep-alive message goes out.
    m_uiActionInterval = 1000;
    m_bActionTimer = true;
    // A negative index loads the images without changing which kind is highlighted.
    SetKindImages(-1);
}

void CNMakeCharDlg::SetKindImages(SI32 index) {
    if (index >= 0) m_siShownKind = index;
    for (SI32 i = 0; i < kKinds; ++i) {
        if (!m_pKind[i]) continue;
        SetControlFileName(m_pKind[i].get(), kKindImage);
        // The kinds' frames lie 8 apart and the highlighted one is 4 further on: kind 2 uses frame
        // 16, or 20 when highlighted.
        m_pKind[i]->m_siImageFrame = static_cast<SI16>(8 * i + (i == m_siShownKind ? 4 : 0));
        m_pKind[i]->Refresh();
    }
}

void CNMakeCharDlg::Action() {
    SI32& counter = TickCounter();
    // The test comes before the increment. From 0, the first message goes out on call
    // kKeepAliveTicks + 1; the counter then ends that call at 1, so later ones follow every
    // kKeepAliveTicks calls. Without a client the count still restarts.
    if (counter >= kKeepAliveTicks) {
        counter = 0;
        if (cltCommonLogic* client = ClientLogic()) {
            cltMsg msg(kMsgKeepAlive, 0);
            client->SendMsg(msg);
        }
    }
    ++counter;
}

void CNMakeCharDlg::DrawFront(SI16 x, SI16 y) {
    // With no valid choice none of the captions are drawn.
    if (m_siChosenKind < 0 || m_siChosenKind >= kKinds) return;
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    if (!back) return;
    static constexpr SI32 kTexts[] = {2530, 2531, 7500, 7501};
    static constexpr SI32 kChinaTexts[] = {6457, 6458, 6459, 6460};
    const bool china = pclClient && pclClient->uiServiceArea == ConstServiceArea_China;
    platform::TextCanvas canvas(TextSurfaceOf(*back));
    canvas.SelectFont(m_pCaptionFont.get());
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    static constexpr int kOutline[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (SI32 i = 0; i < kKinds; ++i) {
        const char* text = GetTxtFromMgr(china ? kChinaTexts[i] : kTexts[i]);
        // Captions are 220 wide and start 232 apart, leaving a gap of 12. For i = 2 the left edge
        // is 4 + 464 = 468 from the dialog's shifted origin, and the right edge 688.
        const int left = m_siX + x + 4 + 232 * i, top = m_siY + y + 503;
        canvas.SetTextColor(i == m_siShownKind ? platform::TextRGB(76, 58, 128) : platform::TextRGB(26, 58, 128));
        // The text is drawn eight times, moved by one pixel in each direction, to form a coloured
        // outline. The white text must come afterwards, or the copies would cover it.
        for (const auto& d : kOutline) {
            platform::TextRect moved{left + d[0], top + d[1], left + 220 + d[0], top + 35 + d[1]};
            canvas.DrawText(text, -1, &moved, 5);
        }
        canvas.SetTextColor(platform::TextRGB(255, 255, 255));
        platform::TextRect rect{left, top, left + 220, top + 35};
        canvas.DrawText(text, -1, &rect, 5);
    }
}

void CNMakeCharDlg::PlaySound(const char* name) const {
    // Without a client, or with the switch off, the dialog stays silent.
    if (pclClient && pclClient->IsCountrySwitch(kSwitchSounds))
        pclClient->PlaySoundEffect(pclClient->GetUniqueFromHash(name), 0, 0);
}

void CNMakeCharDlg::ReopenSelect() const {
    cltCommonLogic* client = ClientLogic();
    auto* select = client ? dynamic_cast<CNSelectCharDlg*>(DialogHost().GetDialog(CNSelectCharDlg::kIndex)) : nullptr;
    // A select dialog that is already visible is left alone.
    if (select && !select->IsShown()) select->Open();
}

void CNMakeCharDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    // Control id 0 closes the dialog whatever the event is, and without reopening the select
    // dialog, so this test stands before the click filter.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId >= ID_KIND && controlId < ID_KIND + kKinds) {
        static constexpr const char* kSounds[] = {"SOUND_EFFECT_SELECT_HERO", "SOUND_EFFECT_SELECT_HEROINE",
                                                  "SOUND_EFFECT_SELECT_HERO2", "SOUND_EFFECT_SELECT_HEROINE2"};
        const SI32 i = controlId - ID_KIND;
        // The highlight and m_siChosenKind are set to the same index; BuildRequest uses the
        // latter.
        SetKindImages(i);
        PlaySound(kSounds[i]);
        m_siChosenKind = i;
        return;
    }
    if (controlId == ID_MAKE) {
        PlaySound("SOUND_EFFECT_CLICK_BUTTON");
        CheckName();
    } else if (controlId == ID_BACK) {
        PlaySound("SOUND_EFFECT_CLICK_BUTTON");
        ReopenSelect();
        DeleteDialog();
    }
}

void CNMakeCharDlg::CheckName() {
    cltCommonLogic* client = ClientLogic();
    if (!client || !m_pName) return;
    const char* name = m_pName->GetText();
    if (!name || !name[0]) return;
    // The limit counts bytes, not characters: 16 bytes hold 8 double-byte characters, and the 12
    // allowed for China hold 6.
    const size_t limit = client->uiServiceArea == ConstServiceArea_China ? kMaxNameBytesChina : kMaxNameBytes;
    if (std::strlen(name) > limit) {
        PlaySound("SOUND_EFFECT_OPEN_WARNING");
        EntryHost().ShowText(GetTxtFromMgr(836), GetTxtFromMgr(5748));
        return;
    }
    // the filter and the check work on a copy: the request carries the name as typed
    char copy[128] = {};
    platform::CopyText(copy, sizeof copy, name);
    // Without a filter the name skips this step and goes straight to the character check.
    if (const CWordFilter* filter = MainManager<CWordFilter>(client)) filter->Filter(copy);
    sMsgBox box{};
    if (!IsValidNameChars(copy)) {
        // Nothing is sent for a refused name; the answer to this box makes RetMsgBox clear the
        // name.
        box.Set(this, GetTxtFromMgr(1116), GetTxtFromMgr(1115), 0, MSG_REFUSED);
        DialogHost().PushMsgBox(&box, nullptr, 0);
        return;
    }
    box.Set(this, GetTxtFromMgr(1118), GetTxtFromMgr(1117), 1, MSG_CONFIRM);
    const SI32 data = 0;
    // The value 0 carries no information, but its four bytes are needed: RetMsgBox ignores a
    // confirmation with less data than an SI32.
    DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&data), sizeof data);
}

void CNMakeCharDlg::BuildRequest(sCharSlotInfo* out) const {
    // Init comes first, so fields not set below keep its values.
    out->Init();
    cltCommonLogic* client = ClientLogic();
    // The new character goes into the slot currently selected in the entry host, not one held by
    // this dialog.
    if (client) out->clBI.SetIndex(static_cast<UI8>(EntryHost().GetSelectedCharSlot()));
    const SI32 kind = KindOf(m_siChosenKind);
    out->clBI.SetKind(static_cast<UI16>(kind));
    char name[20] = {};
    platform::CopyText(name, sizeof name, m_pName && m_pName->GetText() ? m_pName->GetText() : "");
    // Copies all 20 bytes, zero-filled beforehand, so szName must be at least 20 long.
    std::memcpy(out->clBI.clPerson.szName, name, sizeof name);
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    // The starting abilities come from the kind's table entry; when there is none they stay as
    // Init left them.
    if (const cltKindInfo* info = kinds ? kinds->GetKindInfo(kind) : nullptr) {
        const cltKindAbility& a = info->clBA;
        out->clIP.clCommon.clBA.Set(a.siStr, a.siDex, a.siVit, a.siMag, a.siHnd, a.siLuk, a.siWis);
    }
    // With this switch on, the record starts with 25 life and 15 mana; otherwise both stay
    // untouched here.
    if (client && client->IsCountrySwitch(kSwitchLifeMana)) {
        out->clIP.clCommon.siLife = 25;
        out->clIP.clCommon.siMana = 15;
    }
}

void CNMakeCharDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber == MSG_REFUSED) {
        // The name is cleared however the box was closed, so the player types a new one.
        if (m_pName) m_pName->Clear();
        return;
    }
    // the confirmation's data came back whole
    if (msgNumber != MSG_CONFIRM || !ok || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    sCharSlotInfo record;
    // The record takes the name from the edit box, so it has to be built before the box is cleared
    // below.
    BuildRequest(&record);
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_MAKECHAR>(record);
    client->SendMsg(msg);
    if (m_pName) m_pName->Clear();
    ReopenSelect();
    // Closing comes last, as the steps above still use the dialog's members.
    DeleteDialog();
}

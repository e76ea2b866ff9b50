/*
 * Builds the death notice, animates its picture and removes it when its time is over. Create picks
 * the picture from the player's kind and Open fills in the text and starts the lifetime; after
 * that Action steps the frame and counts the ticks. Both Create and Open go through Build, which
 * does its work once, so the controls exist whichever runs first.
 */
#include "dialogs/entry/notices/CNDeathDlg.h"

#include <string>

#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharCommon.h"
#include "dialogs/entry/notices/NoticeParts.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_Death.ddf";
constexpr const char* kDialogEntry = "dialog_death";
constexpr SI32 kDeathText = 3357;
constexpr UI32 kFrameInterval = 200;
constexpr SI16 kFrames = 4;
constexpr SI32 kFormatWordBreak = 16;

}  // namespace

CNDeathDlg::CNDeathDlg() { m_bActionTimer = true; }

// Defined here because the header only forward declares the control classes, and unique_ptr needs
// the complete types to delete them.
CNDeathDlg::~CNDeathDlg() {
    m_pText.reset();
    m_pPicture.reset();
}

void CNDeathDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNDeathDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

// Kinds 5 to 8 have files of their own; the others are split by parity, odd to the hero and even
// to the heroine. Create passes 0 when there is no own character, which counts as even.
const char* CNDeathDlg::PictureOfKind(SI32 kind) {
    switch (kind) {
        case 5: return "Interface/DeathHero/DeathHero0.SPR";
        case 6: return "Interface/DeathHeroine/DeathHeroine0.SPR";
        case 7: return "Interface/DeathHero/DeathHero1.SPR";
        case 8: return "Interface/DeathHeroine/DeathHeroine1.SPR";
        default: break;
    }
    // the other even kinds keep the file name the game has always asked for
    return kind % 2 != 0 ? "Interface/DeathHero/DeathHero0.SPR" : "Interface/DeathHeroine/DeathHerine0.SPR";
}

void CNDeathDlg::Build() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    entrynotices::CreateNoticeDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 260, 200);
    m_pPicture = std::make_unique<CImageStatic>(this);
    m_pText = std::make_unique<CStaticText>(this);
    factory.CreateController(m_pPicture.get(), ID_PICTURE, "imagestatic_death_info1", 0);
    factory.CreateController(m_pText.get(), ID_TEXT, "statictext_death", 0);
}

void CNDeathDlg::Create() {
    Build();
    const cltCharCommon* me = entrynotices::OwnChar(ClientLogic());
    SetControlFileName(m_pPicture.get(), PictureOfKind(me ? me->GetKind() : 0));
}

void CNDeathDlg::Open(SI64 money, SI32 exp, const char* killer) {
    // A second death gets the full lifetime again; m_siFrame is left alone, so the picture's loop
    // runs on without a jump.
    m_siTicks = 0;
    m_uiActionInterval = kFrameInterval;
    Build();
    // The template takes pairs of placeholder and text, so both numbers are turned into strings
    // first.
    char name[128] = {}, moneyText[128] = {}, expText[128] = {}, text[256] = {};
    CopyStringN(name, killer ? killer : "", sizeof name);
    CopyStringN(moneyText, std::to_string(money).c_str(), sizeof moneyText);
    CopyStringN(expText, std::to_string(exp).c_str(), sizeof expText);
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(kDeathText), "monster", name, "money", moneyText, "exp",
                     expText);
    if (!m_pText) return;
    m_pText->SetBorder(true);
    m_pText->SetBackground(true);
    m_pText->SetText(text, kFormatWordBreak);
}

void CNDeathDlg::Action() {
    // The frame is shown before it is advanced, so the loop runs 0, 1, 2, 3 and back to 0.
    if (m_pPicture) m_pPicture->m_siImageFrame = m_siFrame;
    if (++m_siFrame >= kFrames) m_siFrame = 0;
    if (++m_siTicks > kLifeTicks) DeleteDialog();
}

void CNDeathDlg::OnEvent(SI32, SI32 controlId, CControllerObj*) {
    if (controlId == 0) DeleteDialog();
}

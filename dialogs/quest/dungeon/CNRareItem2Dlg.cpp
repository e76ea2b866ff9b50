/*
 * Drives two small dialogs: a guild notice that expires by itself and a radio panel that steers
 * the shared web window. For the notice, Create comes first, because it builds the controls and
 * resets the mark; then one of the two Set calls fills it through ShowNotice. The mark and
 * character name stored there are read later by DrawFront and OnEvent, while Action runs the
 * blinking and the lifetime. The radio panel registers itself with QuestHost while it lives and
 * keeps a three-value state that decides what the next click does.
 */
#include "dialogs/quest/dungeon/CNRareItem2Dlg.h"

#include <cstring>

#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "client/DialogClient.h"
#include "client/faces/QuestHost.h"
#include "common/characters/cltCharClient.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/VillageQueries.h"
#include "graphics/CGraphics.h"
#include "graphics/CWebPageDlg.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {
constexpr char kPicture[] = "Interface/EventNotice/rareitem.SPR";
constexpr SI32 kTextFormat = 16, kNameFormat = 37;
constexpr SI32 kRadioWidth = 412, kRadioHeight = 138;

// A name of a 20-byte field, kept zero-terminated.
void CopyName(char (&out)[20], const char* name) {
    std::memset(out, 0, sizeof out);
    // At most 19 bytes are copied, so the last byte stays zero from the memset; a 25-byte name is
    // cut to its first 19. A null name leaves the field empty, which OnEvent takes as nobody to
    // whisper to.
    if (name) std::memcpy(out, name, strnlen(name, sizeof out - 1));
}
}  // namespace

// ---- the guild notice ----

CNRareItem2Dlg::CNRareItem2Dlg() {
    m_uiActionInterval = kBlinkMs;
    m_bActionTimer = true;
}

CNRareItem2Dlg::~CNRareItem2Dlg() { m_clControls.Clear(); }

void CNRareItem2Dlg::Create() {
    // The mark and interval are reset even when the dialog already exists; only the building of
    // controls is skipped then. A mark set before Create is therefore lost.
    m_siMark = -1;
    m_uiActionInterval = kBlinkMs;
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, "NInterface/Data/NRareItem/DLG_NRareItem.ddf", kIndex,
                                   "dialog_NRareItemDlg", &questdialogs::ForwardEvent<CNRareItem2Dlg>, 300, 200, 300, 200);
    m_clControls.Build(this, factory,
                       {{"statictext", "statictext_NRareItem1", ID_TEXT}, {"statictext", "statictext_NRareItem2", ID_GUILD},
                        {"imagestatic", "imagestatic_NRareItemImage1", ID_PICTURE},
                        {"imagestatic", "imagestatic_NRareItemImage2", ID_MARK}, {"button", "button_RareItem1", ID_WHISPER},
                        {"button", "button_RareItem2", ID_SPARE}, {"outline", "outline_NRareItem", ID_OUTLINE}});
}

void CNRareItem2Dlg::ShowNotice(SI32 mark, const char* guildName, const char* charName, const std::string& text) {
    m_siMark = mark;
    CopyName(m_szName, charName);
    m_uiActionInterval = kBlinkMs;
    if (CStaticText* s = Control<CStaticText>(ID_TEXT)) {
        s->SetBorder(true);
        s->SetBackground(true);
        s->SetText(text.c_str(), kTextFormat);
    }
    if (CStaticText* s = Control<CStaticText>(ID_GUILD)) {
        s->SetBackground(true);
        s->SetText(guildName ? guildName : "", kNameFormat);
    }
    SetTitle(GetTxtFromMgr(5614), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
}

void CNRareItem2Dlg::SetGuildNotice(SI32 mark, const char* guildName, const char* charName) {
    // A null guild name is turned into an empty string, since the mark's value is a std::string
    // and cannot be built from null.
    ShowNotice(mark, guildName, charName, dungeondialogs::FilledText(7836, {{"GuildName", guildName ? guildName : ""}}));
    cltCharClient* me = questdialogs::Me(ClientLogic());
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!me || !person) return;
    const char* own = person->clBI.clGuild.szGuildName;
    // The comparison is bounded by the size of the guild name field. A null guild name gives 0;
    // without an own character the function has already returned and the privilege keeps its
    // value.
    me->uiGuildPrivilege = guildName && std::strncmp(own, guildName, sizeof person->clBI.clGuild.szGuildName) == 0 ? 1 : 0;
}

void CNRareItem2Dlg::SetGuildScoreNotice(SI32 mark, const char* guildName, SI32 score, const char* charName) {
    ShowNotice(mark, guildName, charName,
         dungeondialogs::FilledText(7835, {{"GuildName", guildName ? guildName : ""}, {"Score", std::to_string(score)}}));
}

void CNRareItem2Dlg::Action() {
    if (CImageStatic* picture = Control<CImageStatic>(ID_PICTURE)) {
        SetControlFileName(picture, kPicture);
        picture->m_siImageFrame = m_siBlinkFrame;
    }
    // The frame flips between 0 and 1 on each call, so the picture changes once per action
    // interval.
    m_siBlinkFrame = m_siBlinkFrame ? 0 : 1;
    // The test first holds on the 201st call, which is about 40.2 seconds at 200 ms a call. The
    // deletion stays the last statement so that no member is used after it.
    if (++m_siTicks > kLifeTicks) DeleteDialog();
}

void CNRareItem2Dlg::DrawFront(SI16 x, SI16 y) {
    CImageStatic* place = Control<CImageStatic>(ID_MARK);
    // A mark of -1 means none was set, so nothing is drawn. The image control serves only as the
    // anchor for the position.
    if (m_siMark == -1 || !place) return;
    CSprFile* spr = nullptr;
    SI32 frame = -1;
    if (!MainService<cltVillageQueries>().GetMarkSpr(m_siMark, &spr, &frame) || frame < 0) return;
    g_Graphics.PutSpr(spr, m_siX + x + place->m_siX + 10, m_siY + y + place->m_siY + 2, frame, false);
}

void CNRareItem2Dlg::OnEvent(SI32, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (controlId != ID_WHISPER || !m_szName[0]) return;
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(c);
    // The player does not whisper to their own character. When the person record is missing the
    // names cannot be compared and the whisper is still sent.
    if (!c || (person && std::strncmp(person->clBI.clPerson.GetName(), m_szName, sizeof m_szName) == 0)) return;
    QuestHost().SendWhisperToName(m_szName, "");
}

// ---- the radio panel ----

std::string& CNMusicDlg::RadioAddress() {
    // The one string is shared by all panels and handed out by reference, so a caller sets the
    // address by assigning to the result.
    static std::string address;
    return address;
}

CNMusicDlg::CNMusicDlg() {
    QuestHost().SetMusicPanel(this);
}

CNMusicDlg::~CNMusicDlg() {
    m_clControls.Clear();
    // The registration is withdrawn only if it still points here; a panel that registered later
    // stays known to the host.
    if (QuestHost().GetMusicPanel() == this) QuestHost().SetMusicPanel(nullptr);
}

void CNMusicDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, "NInterface/Data/NMusicDlg/DLG_NMusic.ddf", kDialogId, "dialog_Music",
                                   &questdialogs::ForwardEvent<CNMusicDlg>, 302, 68, 60, 40);
    m_clControls.Build(this, factory, {{"button", "button_NONAME1", ID_BUTTON}});
    // The position is set again after creation, so it holds whatever place the layout entry gave.
    m_siX = 302;
    m_siY = 68;
    // The qualified call runs the base class's own Show and bypasses any override; the panel
    // starts hidden.
    CDialogController::Show(false);
}

void CNMusicDlg::OnEvent(SI32, SI32 controlId) {
    if (controlId != ID_BUTTON) return;
    // The web window is shared with other callers. While one of them holds it, clicks in the shown
    // and hidden states do nothing and the state is kept.
    const bool ours = g_WebPageDlg.GetCallerValue() == CWebPageDlg::CALLER_RADIO;
    switch (m_siState) {
        case STATE_NEVER_OPENED:
            // With no address the state stays at never opened, so a later click tries again once
            // an address is set.
            if (RadioAddress().empty()) return;
            g_WebPageDlg.Open(RadioAddress().c_str(), kRadioWidth, kRadioHeight, CWebPageDlg::CALLER_RADIO,
                              GetTxtFromMgr(10202));
            m_siState = STATE_SHOWN;
            break;
        case STATE_SHOWN:
            if (!ours) return;
            g_WebPageDlg.SetVisible(false);
            m_siState = STATE_HIDDEN;
            break;
        case STATE_HIDDEN:
            if (!ours) return;
            g_WebPageDlg.SetVisible(true);
            m_siState = STATE_SHOWN;
            break;
        default: break;
    }
}

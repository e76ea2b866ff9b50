/*
 * Runs the panel in which the player talks to a quest NPC, reads a quest, accepts it and reports
 * it finished. OpenForNPC hands the NPC's kind to the quest manager and unfolds the panel; each
 * Action tick then lets the manager carry the talk on, and clicks arrive through OnEvent. The
 * manager's current quest, stage and dialog mode decide which layout is shown, where a text goes
 * and whether a step may be sent. Two own values steer the rest: m_bExpanded (full panel or small
 * strip) and m_siButtonMode (what the one action button does). Create must have run first, as most
 * methods do nothing until m_bBuilt is set.
 */
#include "dialogs/quest/CNNewQuestDlg.h"

#include <cstring>
#include <span>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/SkillTotals.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/TextCanvas.h"
#include "common/records/DialogIndexSocial.h"

using questdialogs::Bind;

namespace {

constexpr char kLayout[] = "NInterface/Data/NNewQuestDlg/DLG_NewQuest.ddf";
constexpr char kEntry[] = "dialog_NewQuest";
constexpr const char* kPortraitFiles[2] = {"NInterface/Image/Image_414x406_00_000.SPR",
                                           "NInterface/Image/Image_414x406_00_001.SPR"};
constexpr char kCreateFrame[] = "NInterface/interface/INTERFACE_566X222_00_000.SPR";
constexpr char kShowFrame[] = "NInterface/interface/Interface_566x220_00_000.SPR";
constexpr char kPanelButton[] = "NInterface/button/BUTTON_42x63_00_000.SPR";
constexpr char kStripButton[] = "NInterface/button/BUTTON_26x90_00_000.SPR";
constexpr SI16 kPanelButtonX = 507, kPanelButtonY = 142;
constexpr SI16 kPanelYFromBottom = 270;  // the panel's top, from the screen's bottom
constexpr SI16 kStripYFromBottom = 139;
constexpr SI32 kPortraitX = 80, kPortraitYFromBottom = 456;
constexpr SI32 kPictureXFromRight = 370, kPictureAbove = 170;
constexpr size_t kPathSize = 260;
constexpr SI32 kLeftSingleLine = 36;  // DrawText: left, one line
constexpr UI32 kBlueText = InterfaceRGB(25, 70, 230);
constexpr UI32 kBlackText = InterfaceRGB(0, 0, 0);
constexpr SI32 kTextBufferSize = 2048;
constexpr SI32 kPupilLevel = 20;
constexpr SI16 kSpeechFontWeight = 700, kSpeechFontHeight = 20, kSpeechLineHeight = 25;

enum : SI32 {
    TEXT_REFUSAL_TITLE = 3087,
    TEXT_NEED_LEVEL = 3088,
    TEXT_NEED_SKILL = 3089,
    TEXT_NEED_TYPE14 = 6417,
    TEXT_NEED_TYPE18 = 6429,
    TEXT_NEED_TYPE1 = 6856,
    TEXT_PREVIOUS_QUEST = 7075,
};
// These numbers serve twice: they are compared with the manager's siCurStage and sent as the step
// of a request. Accepting sends 20 and finishing sends 50.
enum : SI32 { STEP_OFFERED = 10, STEP_GOING = 20, STEP_MET = 40, STEP_FINISHED = 50 };
enum : SI32 { CLEAR_GONPC = 82, CLEAR_SETFATHER = 83 };

// The portraits by kind name, in the order they are compared: set 1 frames 0 to 28, then set 2.
struct sPortraitRow {
    const char* kind;
    SI16 set;
    SI16 frame;
};
// The frames listed are even because each portrait is a pair: GetPortraitFrame adds 1 for the
// second picture. A new row must leave the odd frame after it free.
constexpr sPortraitRow kPortraits[] = {
    {"KIND_COURTLADY", 1, 0},  {"KIND_ROYALGUARD", 1, 2},  {"KIND_WAITINGMAN", 1, 4},  {"KIND_BONGSUNI", 1, 6},
    {"KIND_BONGTAGI", 1, 8},   {"KIND_SCIENTIST", 1, 10},  {"KIND_DOCTOR", 1, 12},     {"KIND_BONGDAL", 1, 14},
    {"KIND_BONGSAMI", 1, 16},  {"KIND_YONGCHUNI", 1, 18},  {"KIND_BONG", 1, 20},       {"KIND_YONGTAGI", 1, 22},
    {"KIND_YONGPAL", 1, 24},   {"KIND_YONGSAMI", 1, 26},   {"KIND_OUTLAW2", 1, 28},    {"KIND_RUDOLPH", 2, 0},
    {"KIND_WAITINGMAN2", 2, 2}, {"KIND_PRISONER", 2, 4},   {"KIND_FREESIA", 2, 6},
};

// One quest picture serves every NPC quest dialog; a path that cannot be read is remembered too, so
// a missing file is tried once, not every frame.
CSprFile g_sprQuestPicture;
char g_szQuestPicturePath[kPathSize] = {};

void SetButtonPicture(CButton* button, const char* file, SI16 frame) {
    if (!button) return;
    SetControlFileName(button, file);
    button->m_siImageFrame = frame;
    button->Refresh();
}

}  // namespace

CNNewQuestDlg::CNNewQuestDlg() = default;

CNNewQuestDlg::~CNNewQuestDlg() = default;

// The id's distance from ID_TITLE is the array index, so the four ids must stay consecutive. An id
// out of range gives null, as does any id before Create has filled the array.
CStaticText* CNNewQuestDlg::GetStatic(SI16 id) const {
    return id >= ID_TITLE && id <= ID_TITLE2 ? m_pStatic[id - ID_TITLE].get() : nullptr;
}

CEditBox* CNNewQuestDlg::GetEdit(SI16 id) const {
    return id >= ID_REQUIREMENT && id <= ID_SPEECH ? m_pEdit[id - ID_REQUIREMENT].get() : nullptr;
}

CControllerObj* CNNewQuestDlg::GetControl(SI16 id) const {
    if (CStaticText* s = GetStatic(id)) return s;
    if (CEditBox* e = GetEdit(id)) return e;
    switch (id) {
        case ID_CLOSE: return m_pClose.get();
        case ID_MINIMISE: return m_pMinimise.get();
        case ID_ACTION: return m_pAction.get();
        default: return nullptr;
    }
}

// A call on a panel already built closes it instead of building a second set of controls.
void CNNewQuestDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    cltCommonLogic* c = ClientLogic();
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry, &questdialogs::ForwardEvent<CNNewQuestDlg>,
                                   234, 330, kWidth, kHeight);
    // In screen modes 2 and 4 the panel goes to the right edge, with its top 270 pixels above the
    // screen's bottom: a height of 768 puts it at 498. The other modes keep the place the layout
    // gave.
    if (c && (DialogHost().GetScreenMode() == 2 || DialogHost().GetScreenMode() == 4)) {
        m_siX = static_cast<SI16>(c->GetScreenXSize() - kWidth);
        m_siY = static_cast<SI16>(DialogHost().GetScreenYSize() - kPanelYFromBottom);
    }
    // Remembered because minimising moves the dialog to the strip's place; ShowExpanded goes back
    // to this position in the modes that have no fixed corner.
    m_siPanelX = m_siX;
    m_siPanelY = m_siY;
    static const char* const kStaticNames[] = {"statictext_NONAME4", "statictext_NONAME5", "statictext_NONAME6",
                                               "statictext_NONAME7"};
    for (SI16 i = 0; i < 4; ++i) {
        const SI16 id = static_cast<SI16>(ID_TITLE + i);
        m_pStatic[i] = Bind<CStaticText>(this, factory, id, kStaticNames[i], [id, i](CStaticText& s) {
            s.Create(id, "", nullptr, 0, false, 0, static_cast<SI16>(10 + i * 100), 10, 92, 92, 92, 92);
        });
    }
    static const char* const kEditNames[] = {"editbox_NONAME1", "editbox_NONAME2", "editbox_NONAME3",
                                             "editbox_NONAME4", "editbox_NONAME5", "editbox_NONAME6"};
    for (SI16 i = 0; i < 6; ++i) {
        const SI16 id = static_cast<SI16>(ID_REQUIREMENT + i);
        m_pEdit[i] = Bind<CEditBox>(this, factory, id, kEditNames[i], [id, i](CEditBox& e) {
            e.Create(id, nullptr, nullptr, 0, false, 0, 110, static_cast<SI16>(10 + i * 22), 380, 20, 380, 20, true,
                     true, 14, kTextBufferSize);
        });
        // Repeated outside the lambda so that the size holds whichever way Bind came by the box.
        m_pEdit[i]->SetBufferSize(kTextBufferSize);
    }
    m_pClose = Bind<CButton>(this, factory, ID_CLOSE, "button_NONAME1", [](CButton& b) {
        b.Create(ID_CLOSE, "", nullptr, 0, false, 0, 540, 4, 20, 20, 20, 20);
    });
    m_pMinimise = Bind<CButton>(this, factory, ID_MINIMISE, "button_NONAME2", [](CButton& b) {
        b.Create(ID_MINIMISE, "", nullptr, 0, false, 0, 518, 4, 20, 20, 20, 20);
    });
    m_pAction = Bind<CButton>(this, factory, ID_ACTION, "button_NONAME3", [](CButton& b) {
        b.Create(ID_ACTION, "", kPanelButton, 0, false, 0, kPanelButtonX, kPanelButtonY, 42, 63, 42, 63);
    });
    for (SI16 id : {ID_REQUIREMENT, ID_REWARD}) GetEdit(id)->m_uiTextColor = kBlueText;
    for (SI16 id : {ID_PICTURE_TEXT, ID_TEXT}) GetEdit(id)->m_uiTextColor = kBlackText;
    for (SI16 id : {ID_PICTURE_TEXT, ID_TEXT, ID_SPEECH}) GetEdit(id)->SetTextTags(true);
    GetStatic(ID_TITLE2)->Show(false);
    for (SI32 set = 0; set < 2; ++set) g_Graphics.LoadSpr(kPortraitFiles[set], &m_sprPortrait[set]);
    // The timer drives Action, so this one interval sets the pace of both the quest talk and the
    // blinking strip button.
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
    m_bExpanded = 1;
    SetFrameSprite(kCreateFrame);
    const cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    if (!quests) return;
    // The mode has to leave the compact values before any text arrives: with 0 or 2, SetQuestText
    // would fill the speech box that ArrangeLayout(false) has just hidden. A quest on offer keeps
    // its mode and takes the layout that fits it; other stages arrange nothing here.
    if (quests->siCurStage == STEP_GOING) {
        MainManager<cltQuestManager>(c)->siDialogMode = 1;
        ArrangeLayout(false);
    } else if (quests->siCurStage == STEP_OFFERED) {
        ArrangeLayout(IsCompactTalk());
    }
}

// Modes 0 and 2 are the compact talk, with a head line and one speech box; any other mode is the
// full quest sheet. Without a client the answer is false.
bool CNNewQuestDlg::IsCompactTalk() const {
    const cltCommonLogic* c = ClientLogic();
    const cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    return quests && (quests->siDialogMode == 0 || quests->siDialogMode == 2);
}

// Switches between the two sets of controls and the matching frame image. The full sheet shows
// both the picture text and the wide text at first; ShowImagePanel then leaves one of them.
void CNNewQuestDlg::ArrangeLayout(bool compact) {
    if (!m_bBuilt) return;
    m_siFrameImage = compact ? 1 : 0;
    GetStatic(ID_TITLE)->Show(compact);
    for (SI16 id : {ID_PICTURE, ID_PICTURE_FRAME}) GetStatic(id)->Show(!compact);
    if (compact) GetStatic(ID_TITLE2)->Show(false);
    for (SI16 id = ID_REQUIREMENT; id <= ID_TEXT; ++id) GetEdit(id)->Show(!compact);
    GetEdit(ID_SPEECH)->Show(compact);
}

// Unfolding sets m_bExpanded itself, but folding leaves that to the caller: OnEvent clears it
// first. The action button's place and frame are not fully restored here either, so a
// SetButtonMode call should follow an unfolding.
void CNNewQuestDlg::ShowExpanded(bool expand) {
    if (!m_bBuilt) return;
    cltCommonLogic* c = ClientLogic();
    const bool wide = c && (DialogHost().GetScreenMode() == 2 || DialogHost().GetScreenMode() == 4);
    m_bMovable = false;
    if (expand) {
        m_bExpanded = 1;
        SetFrameSprite(kShowFrame);
        m_siPieces = 0;
        ArrangeLayout(IsCompactTalk());
        m_pClose->Show(true);
        m_pMinimise->Show(true);
        // The wide modes work out the corner afresh from the present screen size instead of using
        // the remembered position.
        if (wide) SetRect(static_cast<SI16>(c->GetScreenXSize() - kWidth),
                          static_cast<SI16>(DialogHost().GetScreenYSize() - kPanelYFromBottom), kWidth, kHeight);
        // the other screens take back the panel's place from the strip the minimising left
        else if (m_siWidth != kWidth || m_siHeight != kHeight) SetRect(m_siPanelX, m_siPanelY, kWidth, kHeight);
        SetControlFileName(m_pAction.get(), kPanelButton);
        m_pAction->Refresh();
    } else {
        SetFrameSprite("");
        // Without a client the strip is placed as on a screen 600 high, which puts its top at 600
        // - 139 = 461.
        const SI32 w = c ? c->GetScreenXSize() : kWidth, h = c ? DialogHost().GetScreenYSize() : 600;
        SetRect(static_cast<SI16>(w - kStripWidth), static_cast<SI16>(h - kStripYFromBottom), kStripWidth,
                kStripHeight);
        // All controls but the action button are hidden, and that button moves to the strip's own
        // corner. On unfolding, ArrangeLayout brings back only those that the current layout uses.
        for (std::unique_ptr<CStaticText>& s : m_pStatic) s->Show(false);
        for (std::unique_ptr<CEditBox>& e : m_pEdit) e->Show(false);
        m_pClose->Show(false);
        m_pMinimise->Show(false);
        SetButtonPicture(m_pAction.get(), kStripButton, BLINK_FIRST);
        m_pAction->SetPos(0, 0);
    }
    CDialogBase::Show(true);
}

// Sets what the next click does, together with the picture that goes with it. Whether the minimise
// button is shown tells the panel from the strip, so ShowExpanded must have run before this when
// the size changes.
void CNNewQuestDlg::SetButtonMode(SI16 mode, bool enable) {
    if (!m_bBuilt) return;
    if (m_pMinimise->IsShown()) {
        SetButtonPicture(m_pAction.get(), kPanelButton, 0);
        m_pAction->SetPos(kPanelButtonX, kPanelButtonY);
    }
    if (mode == MODE_ACCEPT || mode == MODE_FINISH) {
        if (m_bExpanded) {
            m_pAction->m_siImageFrame = 0;
            m_pAction->Refresh();
        } else {
            // On the strip, accepting or finishing turns into restoring, so a click there opens
            // the panel and sends no step for a quest the player cannot see.
            mode = MODE_RESTORE;
        }
    }
    if (mode == MODE_RESTORE) SetButtonPicture(m_pAction.get(), kStripButton, BLINK_FIRST);
    m_siButtonMode = mode;
    m_pAction->Enable(enable);
}

// Compares the kind with the number the client gives for each listed name; the first match wins. A
// kind of 0 or less, or one not listed, leaves set 0 and frame -1, which GetPortraitFrame reads as
// no portrait.
void CNNewQuestDlg::FindPortrait(const cltCommonLogic& client, SI32 kind, SI16& set, SI16& frame) {
    set = 0;
    frame = -1;
    if (kind <= 0) return;
    for (const sPortraitRow& row : kPortraits)
        if (client.GetUniqueFromHash(row.kind) == kind) {
            set = row.set;
            frame = row.frame;
            return;
        }
}

void CNNewQuestDlg::OpenForNPC(SI32 kind) {
    cltCommonLogic* c = ClientLogic();
    cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    if (!c || !quests) return;
    // The manager is told first because ShowExpanded reads its dialog mode to choose the layout.
    quests->OpenQuestDialog(kind);
    ShowExpanded(true);
    FindPortrait(*c, kind, m_siPortraitSet, m_siPortraitIndex);
    const cltPersonInfo* person = questdialogs::Person(c);
    SI16 type = 0, unique = 0, para1 = 0, para2 = 0;
    // If a running quest asks the player to visit an NPC and its first parameter is this very
    // kind, opening the talk is the visit, so the progress is reported at once.
    if (person && person->clQuestInfo.IsQuestGoing(*quests, CLEAR_GONPC, &type, &unique, &para1, &para2) &&
        para1 == kind) {
        const sMsgQuestProgress body{type, unique, static_cast<SI16>(CLEAR_GONPC), static_cast<SI16>(kind), para2};
        DialogHost().SendRequest<GAMEMSG_REQUEST_QUEST_PROGRESS>(body);
    }
}

bool CNNewQuestDlg::IsQuestPictureLoaded() { return g_sprQuestPicture.IsLoaded(); }

// Gives -1 when nothing is to be drawn: on the strip, or without a portrait. KIND_DOCTOR is set 1,
// frame 12, so it shows 12 in the talk and 13 while the button stands at MODE_FINISH.
SI32 CNNewQuestDlg::GetPortraitFrame() const {
    if (!m_bExpanded || (m_siPortraitSet != 1 && m_siPortraitSet != 2) || m_siPortraitIndex < 0) return -1;
    return m_siButtonMode == MODE_FINISH ? m_siPortraitIndex + 1 : m_siPortraitIndex;
}

void CNNewQuestDlg::DrawBack(SI16 x, SI16 y) {
    if (!m_bExpanded) return;
    cltCommonLogic* c = ClientLogic();
    const SI32 frame = GetPortraitFrame();
    // Sets count from 1 and the sprite array from 0. The portrait hangs from the screen's bottom,
    // not from the panel: with a height of 768 and y at 0 it is drawn at 312.
    if (frame >= 0 && c)
        g_Graphics.PutSpr(&m_sprPortrait[m_siPortraitSet - 1], x + kPortraitX,
                          DialogHost().GetScreenYSize() + y - kPortraitYFromBottom, frame, false);
    if (c && c->IsWhereServiceArea(ConstServiceArea_Korea)) DrawQuestPicture(x, y);
}

// Draws the picture the manager names for the current quest and stage, placed from the panel's
// right edge and 170 pixels above its top. If the manager has none, nothing is drawn, but the last
// sprite stays loaded.
void CNNewQuestDlg::DrawQuestPicture(SI16 x, SI16 y) {
    cltCommonLogic* c = ClientLogic();
    cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    if (!quests) return;
    char path[kPathSize] = {};
    SI32 frame = -1;
    if (!quests->GetQuestImage(quests->siCurQuestUnique, quests->siCurStage, &frame, path)) return;
    // The sprite is reloaded only when the path differs from the remembered one, since this runs
    // with the drawing. The path is noted before loading, whatever the load brings.
    if (std::strcmp(path, g_szQuestPicturePath) != 0 || g_szQuestPicturePath[0] == 0) {
        g_Graphics.FreeSpr(&g_sprQuestPicture);
        CopyStringN(g_szQuestPicturePath, path, static_cast<SI32>(sizeof g_szQuestPicturePath));
        g_Graphics.LoadSpr(path, &g_sprQuestPicture);  // the resolver maps the data's path
    }
    if (!g_sprQuestPicture.IsLoaded()) return;
    g_Graphics.PutSpr(&g_sprQuestPicture, x + m_siX + m_siWidth - kPictureXFromRight, y + m_siY - kPictureAbove, frame,
                      false);
}

void CNNewQuestDlg::Action() {
    cltCommonLogic* c = ClientLogic();
    // Comes before the m_bBuilt test, so the manager's talk advances even while the panel has no
    // controls.
    if (cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr) quests->ProceedQuestDialog();
    if (!m_bBuilt) return;
    // The text box does not keep the focus; at the next tick it passes to the action button.
    if (m_pFocusController == GetEdit(ID_TEXT)) SetFocusController(m_pAction.get());
    const cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    // On the strip, a quest whose conditions are met makes the button swap between two frames at
    // each tick, to call the player back to the panel.
    if (quests && quests->siCurStage == STEP_MET && !m_bExpanded) {
        m_siBlinkFrame = m_siBlinkFrame == BLINK_FIRST ? BLINK_SECOND : BLINK_FIRST;
        m_pAction->m_siImageFrame = static_cast<SI16>(m_siBlinkFrame);
        m_pAction->Refresh();
    }
}

void CNNewQuestDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case 0:
        case ID_CLOSE: DeleteDialog(); return;
        case ID_MINIMISE:
            // Saved before anything else, because the calls below overwrite m_siButtonMode with
            // MODE_RESTORE; restoring needs the old value.
            m_siSavedButtonMode = m_siButtonMode;
            m_bExpanded = 0;
            ShowExpanded(false);
            m_siButtonMode = MODE_RESTORE;
            SetButtonMode(MODE_RESTORE, true);
            SetButtonPicture(m_pAction.get(), kStripButton, BLINK_FIRST);
            return;
        case ID_ACTION:
            switch (m_siButtonMode) {
                case MODE_ACCEPT: Accept(); return;
                case MODE_FINISH: Finish(); return;
                case MODE_RESTORE:
                    // The order matters: SetButtonMode looks at m_bExpanded and the minimise
                    // button, and would turn a saved accept or finish back into restore if the
                    // panel were not unfolded yet.
                    m_bExpanded = 1;
                    ShowExpanded(true);
                    SetButtonMode(m_siSavedButtonMode, true);
                    return;
                default: return;
            }
        default: return;
    }
}

// Asks the server to move the current quest to a step. The manager's own stage is not touched
// here. Without a quest manager or an own character nothing is sent.
void CNNewQuestDlg::SendStep(SI16 step) {
    cltCommonLogic* c = ClientLogic();
    const cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    cltCharClient* me = questdialogs::Me(c);
    if (!quests || !me) return;
    const sMsgQuestClear body{static_cast<SI16>(quests->siCurQuestType), static_cast<SI16>(quests->siCurQuestUnique),
                              step, 0};
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_QUEST_CLEAR>(body);
    me->SendNetMsg(msg);
}

// Tests run in order and the first one failed ends them, mostly with a notice to the player. True
// means the request may go out. It is more than a test: it can also open the DLG_CHILD dialog.
bool CNNewQuestDlg::AcceptChecks() {
    cltCommonLogic* c = ClientLogic();
    cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    const cltCharClient* me = questdialogs::Me(c);
    const cltPersonInfo* person = questdialogs::Person(c);
    const cltQuestInfo* info = quests ? quests->GetQuestInfo(quests->siCurQuestUnique) : nullptr;
    // An unknown quest or a missing character refuses without any notice.
    if (!info || !me || !person) return false;
    const cltPersonQuestInfo& progress = person->clQuestInfo;
    auto refuse = [](const char* text) {
        DialogHost().ShowNotifyText(TEXT_REFUSAL_TITLE, text);
        return false;
    };
    char text[512];
    // Outside the Korean service area whole quest types must be cleared first. For example, a
    // quest of type 9 falls in the range 7 to 13 and needs every quest of type 18 done; types 6
    // and 17 need type 14, and type 15 needs type 1.
    if (!c->IsWhereServiceArea(ConstServiceArea_Korea)) {
        const SI32 type = info->siQuestType;
        if ((info->clCommon.siUnique == 6400 || type == 6 || type == 17) && !progress.IsAllClear(*quests, 14))
            return refuse(GetTxtFromMgr(TEXT_NEED_TYPE14));
        if (((type >= 2 && type <= 5) || (type >= 7 && type <= 13)) && !progress.IsAllClear(*quests, 18))
            return refuse(GetTxtFromMgr(TEXT_NEED_TYPE18));
        if (type == 15 && !progress.IsAllClear(*quests, 1)) return refuse(GetTxtFromMgr(TEXT_NEED_TYPE1));
    }
    // A needed level of 0 means no limit. The level itself is enough: with 30 needed, 29 is
    // refused and 30 passes.
    if (info->siNeedLevel > 0 && me->GetLevel() < info->siNeedLevel) {
        // If the text cannot be built, the refusal still stands, only with an empty message.
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_NEED_LEVEL), {info->siNeedLevel})) text[0] = 0;
        return refuse(text);
    }
    // The level compared is the total worked out from the character's skills and items together,
    // not the learned level alone.
    if (info->siNeedSkill > 0 &&
        GetTotalSkillLevel(&person->clCharSkill, info->siNeedSkill, 0, 0, &person->clCharItem,
                           MainManager<cltCharManager>(c), PLAYER_CHAR_ID) < info->siNeedSkillLevel) {
        const cltSkillManager* skills = MainManager<cltSkillManager>(c);
        char name[64] = {};
        // Without a skill name there is nothing to put in the notice, so the quest is refused
        // silently.
        if (!skills || !skills->GetSkillName(info->siNeedSkill, std::span<char>(name, sizeof name))) return false;
        const std::string level = std::to_string(info->siNeedSkillLevel);
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(TEXT_NEED_SKILL), "what", name, "level", level.c_str());
        return refuse(text);
    }
    if (info->siNeedClearQuest > 0 && !progress.IsClear(*quests, info->siNeedClearQuest)) {
        const cltQuestInfo* previous = quests->GetQuestInfo(info->siNeedClearQuest);
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(c);
        const char* npc = previous && kinds ? kinds->GetName(quests->GetQuestNPCKind(previous->siQuestType)) : nullptr;
        // a notice only: the acceptance goes on
        if (npc && FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_PREVIOUS_QUEST), {npc, previous->szTitle}))
            DialogHost().ShowNotifyText(TEXT_REFUSAL_TITLE, text);
    }
    // Stands after all the refusals, so the dialog opens only for a quest about to be accepted. It
    // opens at level 19 but not at 20, and not when it is already there.
    if (info->clCommon.clClearCond.siKind == CLEAR_SETFATHER && me->GetLevel() < kPupilLevel && !DialogHost().GetDialog(DLG_CHILD))
        DialogHost().CreateInterface(DLG_CHILD, false);
    return true;
}

// Does nothing without a current quest or when a check fails. The button is disabled after
// sending, so that a second click cannot send the same request again.
void CNNewQuestDlg::Accept() {
    cltCommonLogic* c = ClientLogic();
    cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    if (!quests || quests->siCurQuestUnique == 0 || !AcceptChecks()) return;
    quests->siNewDialog = 1;
    SendStep(STEP_GOING);
    m_pAction->m_siImageFrame = 0;
    m_pAction->Enable(false);
}

// Only a quest at STEP_MET can be finished; at any other stage the click has no effect. Going back
// to MODE_ACCEPT also returns the portrait to its first frame.
void CNNewQuestDlg::Finish() {
    cltCommonLogic* c = ClientLogic();
    const cltQuestManager* quests = c ? MainManager<cltQuestManager>(c) : nullptr;
    if (!quests || quests->siCurQuestUnique == 0 || quests->siCurStage != STEP_MET) return;
    SetButtonMode(MODE_ACCEPT, true);
    SendStep(STEP_FINISHED);
}

// ---- the texts ----

void CNNewQuestDlg::SetTitleText(const char* text) {
    if (!m_bBuilt) return;
    // Both title controls get the text, so either can be shown without being filled again. A null
    // text empties them, as in the other setters.
    for (SI16 id : {ID_TITLE, ID_TITLE2}) GetStatic(id)->SetText(text ? text : "", kLeftSingleLine);
}

void CNNewQuestDlg::SetRequirementText(const char* text) {
    if (m_bBuilt) GetEdit(ID_REQUIREMENT)->SetText(text ? text : "");
}

void CNNewQuestDlg::SetQuestTitleText(const char* text) {
    if (m_bBuilt) GetEdit(ID_QUEST_TITLE)->SetText(text ? text : "");
}

void CNNewQuestDlg::SetRewardText(const char* text) {
    if (m_bBuilt) GetEdit(ID_REWARD)->SetText(text ? text : "");
}

void CNNewQuestDlg::SetPictureQuestText(const char* text) {
    if (m_bBuilt) GetEdit(ID_PICTURE_TEXT)->SetText(text ? text : "");
}

void CNNewQuestDlg::SetSpeechText(const char* text) {
    if (!m_bBuilt) return;
    CEditBox* speech = GetEdit(ID_SPEECH);
    speech->SetFontName(platform::kTextFaceGulim);
    speech->m_siFontWeight = kSpeechFontWeight;
    speech->m_siFontHeight = kSpeechFontHeight;
    speech->m_siFontWidth = 0;
    speech->SetLineHeight(kSpeechLineHeight);
    speech->SetText(text ? text : "");
}

// The quest manager's view: in the compact talk the title is the head line and the text the speech.
void CNNewQuestDlg::SetQuestTitle(const char* text) {
    if (IsCompactTalk()) SetTitleText(text);
    else SetQuestTitleText(text);
}

// Writes the same head line that SetQuestTitle uses in the compact talk, so there the later of the
// two calls is the one seen.
void CNNewQuestDlg::SetNpcName(const char* text) { SetTitleText(text); }

void CNNewQuestDlg::SetPrerequisiteText(const char* text) { SetRequirementText(text); }

// The wide flag counts only on the full sheet: true fills the box that stands without a picture,
// false the one beside it. It should agree with ShowImagePanel, which shows only one of the two.
void CNNewQuestDlg::SetQuestText(const char* text, bool wide) {
    if (!m_bBuilt) return;
    if (IsCompactTalk()) SetSpeechText(text);
    else if (wide) GetEdit(ID_TEXT)->SetText(text ? text : "");
    else SetPictureQuestText(text);
}

void CNNewQuestDlg::ShowImagePanel(bool show) {
    // In the compact talk or on the strip these controls are hidden on purpose, and showing them
    // here would lay them over the wrong layout.
    if (!m_bBuilt || IsCompactTalk() || !m_bExpanded) return;
    for (SI16 id : {ID_PICTURE, ID_PICTURE_FRAME}) GetStatic(id)->Show(show);
    GetEdit(ID_PICTURE_TEXT)->Show(show);
    GetEdit(ID_TEXT)->Show(!show);
}

// The control number is an offset from ID_PICTURE, and only 0 and 1 are taken. A null file clears
// the picture's name.
void CNNewQuestDlg::SetImage(SI32 control, const char* file, SI32 frame) {
    if (!m_bBuilt || control < 0 || control > 1) return;
    CStaticText* s = GetStatic(static_cast<SI16>(ID_PICTURE + control));
    SetControlFileName(s, file ? file : "");
    s->m_siImageFrame = static_cast<SI16>(frame);
    s->Refresh();
}

// Set 0 offers accepting; any other number offers finishing. On the strip both end as restoring,
// through SetButtonMode.
void CNNewQuestDlg::ShowButtonSet(SI32 set) { SetButtonMode(set == 0 ? MODE_ACCEPT : MODE_FINISH, true); }

void CNNewQuestDlg::DisableNextButton() {
    // The pointer test stands in for m_bBuilt: before Create there is no button to disable.
    if (m_pAction) m_pAction->Enable(false);
}

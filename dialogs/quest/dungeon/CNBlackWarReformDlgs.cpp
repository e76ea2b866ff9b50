/*
 * Drives two war dialogs: a ranking panel that folds to one button and a result window with scores
 * and rewards. The panel is pulled along by drawing: DrawBack waits for the dialog's dirty mark,
 * reads title and ranking lines from the war manager and hands them to SetStatus, while DrawFront
 * animates the picture. The result window is pushed instead, through SetCharResult and
 * SetVillageResult, which fill edit boxes, choose the picture frame and fold the ranking panel if
 * it is there. Both sides reach their controls through a control set that Create builds first, so
 * text set before that has no control to land in.
 */
#include "dialogs/quest/dungeon/CNBlackWarReformDlgs.h"

#include <cstdio>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltBlackWarManager.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

using questdialogs::sControlRow;

namespace {

constexpr UI32 kWhite = 0xffffff, kGrey = 0xcccccc;

// The ids follow the header's numbering: 51 to 55 for characters, 56 to 60 for villages, then 61
// and 62 for the two scores. Create and Fold walk 51 to 62 as one unbroken run, so a new id placed
// inside that range is coloured and hidden along with the texts.
std::vector<sControlRow> RunRows() {
    static const char* const kChar[] = {"statictext_char_no1", "statictext_char_no2", "statictext_char_no3",
                                        "statictext_char_no4", "statictext_char_no5"};
    static const char* const kVillage[] = {"statictext_village_no1", "statictext_village_no2", "statictext_village_no3",
                                           "statictext_village_no4", "statictext_village_no5"};
    std::vector<sControlRow> rows;
    for (SI16 i = 0; i < CNBlackWarReformRunDlg::kLines; ++i)
        rows.push_back({"statictext", kChar[i], static_cast<SI16>(CNBlackWarReformRunDlg::ID_CHAR_FIRST + i)});
    for (SI16 i = 0; i < CNBlackWarReformRunDlg::kLines; ++i)
        rows.push_back({"statictext", kVillage[i], static_cast<SI16>(CNBlackWarReformRunDlg::ID_VILLAGE_FIRST + i)});
    rows.push_back({"statictext", "statictext_my_char_score", CNBlackWarReformRunDlg::ID_MY_SCORE});
    rows.push_back({"statictext", "statictext_my_village_score", CNBlackWarReformRunDlg::ID_VILLAGE_SCORE});
    rows.push_back({"button", "button_small", CNBlackWarReformRunDlg::ID_UNFOLD});
    rows.push_back({"button", "button_Small_Click_Button", CNBlackWarReformRunDlg::ID_FOLD});
    rows.push_back({"editbox", "editbox_Total_Status", CNBlackWarReformRunDlg::ID_STATUS});
    return rows;
}

// Copies a text by number, turning null into an empty string and cutting it at 31 bytes. ScoreText
// counts on that limit to fit its fixed buffer.
std::string Txt32(SI32 number) {
    const char* t = GetTxtFromMgr(number);
    std::string text = t ? t : "";
    if (text.size() > 31) text.resize(31);
    return text;
}

}  // namespace

// ---- the run panel ----

CNBlackWarReformRunDlg::CNBlackWarReformRunDlg() {
    dungeondialogs::LoadPicture(m_sprRank, "NInterface/image/BlackRank.SPR", "BlackRank.SPR");
}

CNBlackWarReformRunDlg::~CNBlackWarReformRunDlg() { m_clControls.Clear(); }

void CNBlackWarReformRunDlg::Create() {
    if (m_bCreated) return;
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = questdialogs::Person(c);
    const cltMapManager* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    // The map is tested only when both the person and the map manager are available; without
    // either of them the panel is built as usual.
    if (person && maps && maps->IsInstanceMap(person->clBI.GetMapIndex())) {
        DeleteDialog();  // nothing of it stays listed
        return;
    }
    CInterfaceFactory factory;
    dungeondialogs::CreateWithoutClose(this, factory, "NInterface/Data/NBlackWarReformDlg/NBlackWarReformRunDlg.ddf",
                                       kIndex, "dialog_blackWarReform", &questdialogs::ForwardEvent<CNBlackWarReformRunDlg>,
                                       343, 90, 400, 200);
    m_clControls.Build(this, factory, RunRows());
    for (SI16 id = ID_CHAR_FIRST; id <= ID_VILLAGE_SCORE; ++id)
        if (CStaticText* s = Control<CStaticText>(id)) s->m_uiTextColor = kWhite;
    if (CEditBox* e = Control<CEditBox>(ID_STATUS)) e->m_uiTextColor = kGrey;
    m_clControls.Show(ID_UNFOLD, false);
    // Fold changes the width but not the height, so the folded and unfolded panel share this
    // value.
    m_siHeight = 50;
    m_siDrawMode = 1;
    m_siAlphaLevel = 7;
    m_uiActionInterval = kUnfoldMs;
    // Starts the calls to Action that unfold the panel; Action itself switches this off again.
    m_bActionTimer = true;
    // Folding comes last because it needs the built controls and sets the final transparency,
    // position and width over the values given above.
    ShowSmall();
}

// Folded, only the unfold button shows, opaque and fixed; unfolded, the standing, draggable.
void CNBlackWarReformRunDlg::Fold(bool small) {
    m_bSmall = small ? 1 : 0;
    for (SI16 id = ID_CHAR_FIRST; id <= ID_VILLAGE_SCORE; ++id) m_clControls.Show(id, !small);
    m_clControls.Show(ID_STATUS, !small);
    m_clControls.Show(ID_UNFOLD, small);
    m_clControls.Show(ID_FOLD, !small);
    m_siAlphaLevel = small ? 0 : 7;
    m_bMovable = !small;
    // The position is set on each call, so a panel the player has dragged returns to 380, 90 the
    // next time it is unfolded.
    m_siX = small ? 343 : 380;
    m_siY = 90;
    m_siWidth = small ? 50 : 400;
}

void CNBlackWarReformRunDlg::ShowLarge() { Fold(false); }
void CNBlackWarReformRunDlg::ShowSmall() { Fold(true); }

// The first call only arms the panel; the second unfolds it and stops the timer, so a panel folded
// after that stays folded. Using the buttons earlier does not cancel this: a panel folded by hand
// between the two calls is still unfolded by the second.
void CNBlackWarReformRunDlg::Action() {
    if (m_bArmed) {
        ShowLarge();
        m_bActionTimer = false;
    }
    m_bArmed = 1;
}

void CNBlackWarReformRunDlg::OnEvent(SI32, SI32 controlId) {
    if (controlId == ID_UNFOLD) ShowLarge();
    else if (controlId == ID_FOLD) ShowSmall();
}

// Writes five lines to each column, with null written as empty text so that a line from the
// previous ranking does not linger. The two scores are not parameters: they are read from the
// player's own character, index 0 for the player and 1 for the village, and show 0 while there is
// no character.
void CNBlackWarReformRunDlg::SetStatus(const char* status, const char* const (&chars)[kLines],
                                       const char* const (&villages)[kLines]) {
    for (SI16 i = 0; i < kLines; ++i) {
        if (CStaticText* s = Control<CStaticText>(static_cast<SI16>(ID_CHAR_FIRST + i)))
            s->SetText(chars[i] ? chars[i] : "", TEXTFORMAT_KEEP);
        if (CStaticText* s = Control<CStaticText>(static_cast<SI16>(ID_VILLAGE_FIRST + i)))
            s->SetText(villages[i] ? villages[i] : "", TEXTFORMAT_KEEP);
    }
    const cltCharClient* me = questdialogs::Me(ClientLogic());
    if (CStaticText* s = Control<CStaticText>(ID_MY_SCORE))
        s->SetText(std::to_string(me ? me->siBlackWarScore[0] : 0).c_str(), TEXTFORMAT_KEEP);
    if (CStaticText* s = Control<CStaticText>(ID_VILLAGE_SCORE))
        s->SetText(std::to_string(me ? me->siBlackWarScore[1] : 0).c_str(), TEXTFORMAT_KEEP);
    if (CEditBox* e = Control<CEditBox>(ID_STATUS)) e->SetText(status ? status : "");
}

// Runs with the drawing but refreshes the texts only when the dialog has been marked dirty, which
// spares rewriting every control on each frame. List 0 of the war manager fills the character
// column and list 1 the village column.
void CNBlackWarReformRunDlg::DrawBack(SI16, SI16) {
    cltCommonLogic* c = ClientLogic();
    if (!c || !DialogHost().TakeDialogDirty(kIndex)) return;
    const cltBlackWarManager* war = MainManager<cltBlackWarManager>(c);
    if (!war) return;
    const char* chars[kLines] = {};
    const char* villages[kLines] = {};
    for (SI32 i = 0; i < kLines; ++i) {
        chars[i] = war->GetRankingLine(0, i);
        villages[i] = war->GetRankingLine(1, i);
    }
    SetStatus(war->GetRankingTitle(), chars, villages);
}

void CNBlackWarReformRunDlg::DrawFront(SI16 x, SI16 y) {
    // Resetting the zoom while folded makes the picture grow from nothing again at each unfolding.
    if (m_bSmall) {
        m_fZoom = 0;
        return;
    }
    // The zoom doubles per drawn frame, and the small addend gets it off zero: 0.001, 0.003, 0.007
    // and so on to about 1.023 on the tenth frame, after which it is held at 1. The speed
    // therefore follows the frame rate and not the clock.
    m_fZoom = m_fZoom < 1 ? 2 * m_fZoom + 0.001f : 1;
    g_Graphics.PutSprRotateZoom(&m_sprRank, m_siX + x, m_siY + y, 0, 0, m_fZoom);
}

// ---- the result ----

CNBlackWarReformRewardDlg::CNBlackWarReformRewardDlg() {
    dungeondialogs::LoadPicture(m_sprResult, "NInterface/image/BlackResult.SPR", "BlackResult.SPR");
}

CNBlackWarReformRewardDlg::~CNBlackWarReformRewardDlg() { m_clControls.Clear(); }

void CNBlackWarReformRewardDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    dungeondialogs::CreateWithoutClose(this, factory, "NInterface/Data/NBlackWarReformDlg/NBlackWarReformRewardDlg.ddf",
                                       kIndex, "dialog_black_war_reform_reward",
                                       &questdialogs::ForwardEvent<CNBlackWarReformRewardDlg>, 355, 67, 320, 300);
    // Ids 66 to 69 are fixed captions that come from the layout; the result methods write only to
    // the edit boxes 70 to 73.
    m_clControls.Build(this, factory,
                       {{"statictext", "statictext_my_score", 66}, {"statictext", "statictext_village_score", 67},
                        {"statictext", "statictext_my_reward", 68}, {"statictext", "statictext_village_reward", 69},
                        {"editbox", "editbox_my_score", ID_MY_SCORE}, {"editbox", "editbox_village_score", ID_VILLAGE_SCORE},
                        {"editbox", "editbox_my_reward", ID_MY_REWARD},
                        {"editbox", "editbox_village_reward", ID_VILLAGE_REWARD}, {"button", "button_close", ID_CLOSE}});
    m_siX = 355;
    m_siY = 67;
    // Both values are reset at each creation, so a reopened window starts with the defeat frame
    // and no memory of an earlier player result.
    m_uiResultFrame = 1;
    m_bCharResult = 0;
}

void CNBlackWarReformRewardDlg::OnEvent(SI32, SI32 controlId) {
    // Control id 0 closes the window just as its close button does.
    if (controlId == 0 || controlId == ID_CLOSE) DeleteDialog();
}

void CNBlackWarReformRewardDlg::DrawFront(SI16 x, SI16 y) {
    g_Graphics.PutSpr(&m_sprResult, m_siX + x + 10, m_siY + y + 10, m_uiResultFrame, false);
}

// A rank of 0 or below selects the form without a number. With score 120 and rank 3 the result is
// 120, text 4791, then 3 and text 8812 in brackets. The buffer cannot overflow or cut the text:
// two texts of at most 31 bytes, two numbers and the punctuation stay below 128.
std::string CNBlackWarReformRewardDlg::ScoreText(SI32 score, SI32 rank) {
    char text[128] = {};
    if (rank > 0)
        std::snprintf(text, sizeof text, "%d%s (%d %s)", score, Txt32(4791).c_str(), rank, Txt32(8812).c_str());
    else
        std::snprintf(text, sizeof text, "%d%s, (%s)", score, Txt32(4791).c_str(), Txt32(610).c_str());
    return text;
}

// Gives null when the control does not exist, as before Create.
const char* CNBlackWarReformRewardDlg::Text(SI16 id) const {
    CEditBox* e = m_clControls.Get<CEditBox>(id);
    return e ? e->GetText() : nullptr;
}

// Folds the ranking panel out of the way of the result. The dialog host is asked only when client
// logic exists, and an absent panel is simply skipped.
void CNBlackWarReformRewardDlg::FoldRunPanel() const {
    cltCommonLogic* c = ClientLogic();
    if (auto* run = c ? DialogHost().GetDialogAs<CNBlackWarReformRunDlg>(CNBlackWarReformRunDlg::kIndex) : nullptr) run->ShowSmall();
}

// Fills the player's half and puts text 7903 in the village reward box, which SetVillageResult
// later replaces with the real reward. The flag set here tells that method to leave the player's
// reward alone.
void CNBlackWarReformRewardDlg::SetCharResult(const sBlackWarCharResult& result) {
    m_bCharResult = 1;
    // Frame 0 is the victory picture and frame 1 the defeat; any result other than 1 counts as
    // defeat. Both result methods set it, so the latest call decides the picture.
    m_uiResultFrame = result.uiResult == 1 ? 0 : 1;
    auto set = [&](SI16 id, const std::string& text) {
        if (CEditBox* e = m_clControls.Get<CEditBox>(id)) e->SetText(text.c_str());
    };
    set(ID_MY_SCORE, ScoreText(result.siScore, result.siRank));
    set(ID_MY_REWARD, dungeondialogs::FilledText(7901, {{"RewardMoney", std::to_string(result.siRewardMoney)}}));
    set(ID_VILLAGE_REWARD, dungeondialogs::FilledText(7903, {}));
    FoldRunPanel();
}

void CNBlackWarReformRewardDlg::SetVillageResult(const sBlackWarVillageResult& result) {
    m_uiResultFrame = result.uiResult == 1 ? 0 : 1;
    auto set = [&](SI16 id, const std::string& text) {
        if (CEditBox* e = m_clControls.Get<CEditBox>(id)) e->SetText(text.c_str());
    };
    // Without a player result the player's reward box would stay blank, so text 7904 fills it. A
    // player result that was already set is kept.
    if (!m_bCharResult) set(ID_MY_REWARD, dungeondialogs::FilledText(7904, {}));
    set(ID_VILLAGE_SCORE, ScoreText(result.siScore, result.siRank));
    set(ID_VILLAGE_REWARD, dungeondialogs::FilledText(7902, {{"Rank", std::to_string(result.siRank)},
                                                             {"RewardMoney", std::to_string(result.siRewardMoney)}}));
    FoldRunPanel();
}

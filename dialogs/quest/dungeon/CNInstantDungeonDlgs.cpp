/*
 * Shows an instant dungeon's guild status list, its running clock and scores, and a paged board
 * with two views. The status list and board turn packed byte records into list rows, sharing the
 * helpers that read fixed-size names and look up guild marks. The overlay keeps a small state of
 * mode, score, second value and remaining time: SetRunInfo updates it from messages, and drawing
 * both counts the clock down and turns numbers into sprite digits. The board asks for a page
 * whenever a view opens or a page button moves it, and its rows appear once SetRankingList or
 * SetHallOfFameList is called with the answer.
 */
#include "dialogs/quest/dungeon/CNInstantDungeonDlgs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/VillageQueries.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/Clock.h"

using questdialogs::sControlRow;

namespace {

// Indexed by mark / 256, so mark 300 gives entry 1, image 246. GuildMarkCell turns away marks of
// 768 and above before indexing.
constexpr SI32 kMarkImages[3] = {70, 246, 247};
constexpr UI32 kCentredText = 37;

// A zero-terminated name read within its field.
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Each pair is a column width and the number of its heading text; columns are numbered from 0 in
// the order given.
void SetupList(CListBox* list, std::initializer_list<std::pair<SI16, SI32>> columns) {
    if (!list) return;
    list->SetBorder(true);
    list->SetBackground(true);
    SI16 i = 0;
    for (const auto& [width, text] : columns) list->SetColumn(i++, width, GetTxtFromMgr(text));
}

// A mark without a picture leaves the row's image cell as the row was constructed.
void MarkColumn(sListBoxItem& row, SI16 column, SI32 mark) {
    SI16 image = -1, frame = -1;
    if (!GuildMarkCell(mark, image, frame)) return;
    row.siGlobalImage[column] = image;
    row.siImageFrame[column] = frame;
}

struct sRunSprite {
    const char* path;
    const char* name;
};
// The order must match the SPR_ enum, because the constructor loads by index and the draws choose
// their picture by the same number.
constexpr sRunSprite kRunSprites[CNInstantDungeonRunInfoDlg::SPR_COUNT] = {
    {"gimg/DungeonTime.SPR", "DungeonTime.SPR"},     {"gimg/Score.SPR", "Score.SPR"},
    {"gimg/BestScore.SPR", "BestScore.SPR"},         {"gimg/skullboard.SPR", "skullboard.SPR"},
    {"gimg/piratetimenum.SPR", "piratetimenum.SPR"}, {"gimg/piratekillunm.SPR", "piratekillunm.SPR"},
};

// The digits of a number from the lowest, each `step` further left; 0 draws frame 0 alone.
void NumberDraws(SI32 sprite, SI32 x, SI32 y, SI32 value, SI32 step, std::vector<sRunDraw>& out) {
    // Negative values are drawn as 0.
    UI32 v = value < 0 ? 0u : static_cast<UI32>(value);
    if (v == 0) {
        out.push_back({sprite, x, y, 0});
        return;
    }
    // With value 305, x 630 and step 24 this gives frame 5 at 630, frame 0 at 606 and frame 3 at
    // 582, so numbers are right-aligned at x and grow to the left.
    for (SI32 at = x; v > 0; v /= 10, at -= step) out.push_back({sprite, at, y, static_cast<SI32>(v % 10)});
}

}  // namespace

// The two outputs are written only on success, so a caller's own defaults survive a false return.
bool GuildMarkCell(SI32 mark, SI16& image, SI16& frame) {
    if (mark < 0 || mark / 256 > 2) return false;
    CSprFile* spr = nullptr;
    SI32 f = -1;
    if (!MainService<cltVillageQueries>().GetMarkSpr(mark, &spr, &f) || f < 0) return false;
    image = static_cast<SI16>(kMarkImages[mark / 256]);
    frame = static_cast<SI16>(f);
    return true;
}

// ---- the status list ----

CNInstantDungeonStatusDlg::~CNInstantDungeonStatusDlg() { m_clControls.Clear(); }

CListBox* CNInstantDungeonStatusDlg::GetList() const { return m_clControls.Get<CListBox>(ID_LIST); }

void CNInstantDungeonStatusDlg::Create() {
    if (m_bCreated) return;
    // A new opening may be filled again; SetStatusList refuses while this is true.
    m_bListFilled = false;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, "NInterface/Data/NInstantDungeonDlg/InstanstDungeonStatusDlg.ddf", kIndex,
                                   "dialog_instants_dungeon", &questdialogs::ForwardEvent<CNInstantDungeonStatusDlg>,
                                   250, 150, 400, 260);
    m_clControls.Build(this, factory, {{"statictext", "statictext_contents", ID_CONTENTS},
                                       {"listbox", "listbox_status_list", ID_LIST}});
}

void CNInstantDungeonStatusDlg::OnEvent(SI32, SI32 controlId) {
    if (controlId == 0) DeleteDialog();
}

void CNInstantDungeonStatusDlg::SetStatusList(const UI8* body, UI32 size) {
    CListBox* list = GetList();
    // A refused body leaves the flag unset, so a later valid one can still fill the list.
    if (m_bListFilled || !list || !body || size < kInstantDungeonStatusBody) return;
    SetupList(list, {{70, 7818}, {120, 10233}, {80, 7819}, {100, 7820}});
    for (SI32 i = 0; i < kInstantDungeonStatusEntries; ++i) {
        sInstantDungeonStatus e;
        // Entries are copied out because a byte pointer promises no alignment for the record's
        // integers.
        std::memcpy(&e, body + i * sizeof e, sizeof e);
        const std::string name = FieldText(e.szGuildName, sizeof e.szGuildName);
        // An entry without a guild name is an unused slot and gets no row, so the list may hold
        // fewer rows than the body has entries.
        if (name.empty()) continue;
        sListBoxItem row;
        MarkColumn(row, 0, e.siMark);
        row.SetText(1, name.c_str());
        // Minutes and seconds without zero padding: 125,000 ms reads "2 : 5".
        const std::string time = std::to_string(e.uiTimeMs / 60'000) + " : " + std::to_string(e.uiTimeMs % 60'000 / 1'000);
        row.SetText(2, time.c_str());
        row.SetText(3, std::to_string(e.siScore).c_str());
        list->AddItem(&row);
    }
    list->Refresh();
    m_bListFilled = true;
}

// ---- the run overlay ----

CNInstantDungeonRunInfoDlg::CNInstantDungeonRunInfoDlg() {
    for (SI32 i = 0; i < SPR_COUNT; ++i) dungeondialogs::LoadPicture(m_spr[i], kRunSprites[i].path, kRunSprites[i].name);
}

void CNInstantDungeonRunInfoDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    dungeondialogs::CreateWithoutClose(this, factory, "NInterface/Data/NInstantDungeonDlg/InstantDungeonRunInfoDlg.ddf",
                                       kIndex, "dialog_DungeonRunInfo", nullptr, 375, 60, 0, 0);
    // The overlay has an empty rectangle and no event handler; it exists for what DrawFront
    // paints.
    SetRect(375, 60, 0, 0);
}

// Kind 1 and kind 2 select the two display modes; other kinds change nothing. Status 1 starts or
// resynchronises the clock from the time already spent, while other messages refresh the numbers
// and let the local countdown run on.
void CNInstantDungeonRunInfoDlg::SetRunInfo(const sMsgInstanceRunInfo& info) {
    // Clamping to 0 and kRunMs keeps the unsigned subtractions below from wrapping. A time spent
    // of 600,000 ms leaves 1,200,000.
    const UI32 elapsed = static_cast<UI32>(std::clamp<SI32>(info.siTimeSpent, 0, static_cast<SI32>(kRunMs)));
    if (info.siKind == 1) {
        if (info.uiStatus == INSTANCE_STATUS_ENDED) {
            if (ClientLogic())
                DialogHost().ShowNotifyText(5614, dungeondialogs::FilledText(7844, {{"Score", std::to_string(info.siValueA)}}).c_str());
            // Returns before the score fields are touched, so the overlay keeps its last numbers
            // while the notice shows the final score.
            return;
        }
        if (info.uiStatus == 1) {
            m_uiLastTick = platform::GetMilliseconds();
            m_uiRemainMs = kRunMs - elapsed;
            m_siMode = 1;
        }
        m_siScore = info.siValueA;
        m_siSecond = info.siValueB;
    } else if (info.siKind == 2) {
        if (info.uiStatus == 1) {
            m_uiLastTick = platform::GetMilliseconds();
            m_uiRemainMs = kRunMs - elapsed;
            m_siMode = 2;
            // In this mode the second value holds the bonus count already paid out, so a start
            // sets it back to zero.
            m_siSecond = 0;
        } else if (info.uiStatus == 2 && info.siValueB > m_siSecond) {
            // Only the increase is paid, so a repeated message adds no time. Going from 1 to 3
            // with 2,400,000 ms left adds two bonuses of 300,000, and the 3,000,000 is then held
            // at 2,700,000. The sum is made in 64 bits so that a large count cannot overflow
            // before the cap applies.
            const UI64 grown = m_uiRemainMs + static_cast<UI64>(info.siValueB - m_siSecond) * kBonusMs;
            m_uiRemainMs = static_cast<UI32>(std::min<UI64>(grown, kPirateCapMs));
            m_siSecond = info.siValueB;
        }
        m_siScore = info.siValueA;
    }
}

void CNInstantDungeonRunInfoDlg::CountDown(UI32 cap) {
    if (m_uiRemainMs > cap) m_uiRemainMs = cap;
    const UI32 now = platform::GetMilliseconds();
    // Unsigned subtraction gives the right interval even when the millisecond counter wraps
    // around.
    const UI32 passed = now - m_uiLastTick;
    // The last tick is left alone here, so short frames add up until they pass one second.
    if (m_uiRemainMs == 0 || passed <= 1'000) return;
    // The whole interval is taken off, not just full seconds: after 1,500 ms the clock loses
    // 1,500, so no fraction is lost. The minimum stops it at zero.
    m_uiRemainMs -= std::min(passed, m_uiRemainMs);
    m_uiLastTick = now;
}

// Works out the pictures without drawing or changing the overlay's state. Kinds not listed,
// including the mark, add nothing to the output.
void CNInstantDungeonRunInfoDlg::RunValueDraws(SI32 x, SI32 y, SI32 value, SI32 kind, std::vector<sRunDraw>& out) {
    const UI32 v = value < 0 ? 0u : static_cast<UI32>(value);
    const SI32 minutes = static_cast<SI32>(v / 60'000), seconds = static_cast<SI32>(v / 1'000 % 60);
    switch (kind) {
        case KIND_CLOCK:
            // Laid out from right to left. 754,000 ms is 12 minutes 34 seconds: frame 4 at x, 3 at
            // x - 36, frame 10 between the pairs, 2 at x - 110 and 1 at x - 146. Of the minutes
            // only the last two digits are shown.
            out.push_back({SPR_TIME, x, y, seconds % 10});
            out.push_back({SPR_TIME, x - 36, y, seconds / 10});
            out.push_back({SPR_TIME, x - 72, y, 10});
            out.push_back({SPR_TIME, x - 110, y, minutes % 10});
            out.push_back({SPR_TIME, x - 146, y, minutes / 10 % 10});
            break;
        case KIND_SCORE: NumberDraws(SPR_SCORE, x, y, value, 24, out); break;
        case KIND_BEST: out.push_back({SPR_BEST, x, y, 0}); break;
        case KIND_SKULL: out.push_back({SPR_SKULL, x, y, 0}); break;
        case KIND_PIRATE_CLOCK:
            // The same split as the other clock, but with no picture between the pairs, just a
            // wider gap of 36.
            out.push_back({SPR_PIRATE_TIME, x, y, seconds % 10});
            out.push_back({SPR_PIRATE_TIME, x - 14, y, seconds / 10});
            out.push_back({SPR_PIRATE_TIME, x - 50, y, minutes % 10});
            out.push_back({SPR_PIRATE_TIME, x - 64, y, minutes / 10 % 10});
            break;
        case KIND_KILLS: NumberDraws(SPR_KILLS, x, y, value, 21, out); break;
        default: break;
    }
}

// The mark is looked up afresh from the player's own guild and drawn straight from the mark's
// sprite, so it bypasses the draw list and the value.
void CNInstantDungeonRunInfoDlg::DrawRunValue(SI32 x, SI32 y, SI32 value, SI32 kind) {
    if (kind == KIND_MARK) {
        const cltPersonInfo* person = questdialogs::Person(ClientLogic());
        CSprFile* spr = nullptr;
        SI32 frame = -1;
        if (person && MainService<cltVillageQueries>().GetMarkSpr(person->clBI.clGuild.GetValue(1), &spr, &frame) &&
            frame != -1)
            g_Graphics.PutSpr(spr, x, y, frame, false);
        return;
    }
    if (kind == KIND_CLOCK || kind == KIND_PIRATE_CLOCK) {
        // The clock kinds ignore the value passed in and show the remaining time. Drawing is what
        // advances the clock; a long pause between draws is made up at the next one, because the
        // countdown uses elapsed time.
        CountDown(kind == KIND_CLOCK ? kGuildCapMs : kPirateCapMs);
        value = static_cast<SI32>(m_uiRemainMs);
    }
    // The vector is a member so that its storage is reused from one draw to the next.
    m_clDraws.clear();
    RunValueDraws(x, y, value, kind, m_clDraws);
    for (const sRunDraw& d : m_clDraws) g_Graphics.PutSpr(&m_spr[d.siSprite], d.x, d.y, d.frame, false);
}

// Mode 0, the state before any start message, draws nothing.
void CNInstantDungeonRunInfoDlg::DrawFront(SI16 x, SI16 y) {
    if (m_siMode == 1) {
        DrawRunValue(x + 600, y + 60, 0, KIND_CLOCK);
        DrawRunValue(x + 630, y + 190, m_siScore, KIND_SCORE);
        DrawRunValue(x + 440, y + 189, 0, KIND_MARK);
        DrawRunValue(x + 630, y + 150, m_siSecond, KIND_SCORE);
        DrawRunValue(x + 440, y + 149, 0, KIND_BEST);
    } else if (m_siMode == 2) {
        DrawRunValue(x + 470, y + 60, 0, KIND_SKULL);
        DrawRunValue(x + 550, y + 115, 0, KIND_PIRATE_CLOCK);
        DrawRunValue(x + 535, y + 80, m_siScore, KIND_KILLS);
    }
}

// ---- the board ----

CNInstantDungeonBoardDlg::~CNInstantDungeonBoardDlg() { m_clControls.Clear(); }

void CNInstantDungeonBoardDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, "NInterface/Data/NInstantDungeonDlg/NInstantDungeonBoardDlg.ddf", kIndex,
                                   "dialog_instantdungeonBoard", &questdialogs::ForwardEvent<CNInstantDungeonBoardDlg>,
                                   200, 120, 500, 360);
    // Each view has its own pair of page buttons, and ShowView leaves just one pair visible.
    m_clControls.Build(this, factory,
                       {{"button", "button_Ranking", ID_RANKING}, {"button", "button_HOF", ID_HALL_OF_FAME},
                        {"listbox", "listbox_RHList", ID_LIST}, {"button", "button_PREV", ID_HOF_PREV},
                        {"button", "button_NEXTV", ID_HOF_NEXT}, {"editbox", "editbox_PageView", ID_PAGE},
                        {"button", "button_RankPREV", ID_RANK_PREV}, {"button", "button_RankNEXTV", ID_RANK_NEXT}});
    if (CButton* b = Control<CButton>(ID_RANKING)) b->SetText(GetTxtFromMgr(7843), TEXTFORMAT_KEEP);
    if (CButton* b = Control<CButton>(ID_HALL_OF_FAME)) b->SetText(GetTxtFromMgr(7842), TEXTFORMAT_KEEP);
    if (CEditBox* page = Control<CEditBox>(ID_PAGE)) page->m_uiTextFormat = kCentredText;
    // Opening the board also sends the first ranking request, so this must follow the building of
    // the controls it shows and clears.
    ShowRanking();
}

// The two requests carry the page differently. The ranking body is four bytes: the low byte of the
// game date, a zero, then the page as 16 bits; the hall of fame sends the page as 32 bits. Without
// client logic nothing is sent.
void CNInstantDungeonBoardDlg::SendPage(bool ranking) const {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    if (ranking) {
        UI8 body[4] = {static_cast<UI8>(c->uiGameDate & 0xFF), 0};
        const SI16 page = static_cast<SI16>(m_siPage);
        std::memcpy(body + 2, &page, sizeof page);
        DialogHost().SendRequest<GAMEMSG_REQUEST_INSTANTDUNGEON_RANKING>(body);
    } else {
        const SI32 page = m_siPage;
        DialogHost().SendRequest<GAMEMSG_REQUEST_INSTANTDUNGEON_HALLOFFAME>(page);
    }
}

// Starts the chosen view at page 1. Old rows and page text are cleared before the request, so rows
// of the other view do not stand under the new headings while the answer is awaited.
void CNInstantDungeonBoardDlg::ShowView(bool ranking) {
    m_siPage = 1;
    m_clControls.Show(ID_HOF_PREV, !ranking);
    m_clControls.Show(ID_HOF_NEXT, !ranking);
    m_clControls.Show(ID_RANK_PREV, ranking);
    m_clControls.Show(ID_RANK_NEXT, ranking);
    if (CEditBox* page = Control<CEditBox>(ID_PAGE)) page->Clear();
    CListBox* list = Control<CListBox>(ID_LIST);
    if (list) list->Clear();
    // Only the first heading differs between the views; both share the same six columns.
    SetupList(list, {{50, ranking ? 5398 : 7823}, {55, 7818}, {100, 6580}, {70, 7820}, {70, 7821}, {120, 7822}});
    SendPage(ranking);
    if (list) list->Refresh();
}

void CNInstantDungeonBoardDlg::ShowRanking() { ShowView(true); }
void CNInstantDungeonBoardDlg::ShowHallOfFame() { ShowView(false); }

// A step past either end is pulled back and sends nothing: from page 1, a step of -1 gives 0,
// which becomes 1 again. The rows on show stay until an answer replaces them.
void CNInstantDungeonBoardDlg::Page(SI32 step, bool ranking) {
    m_siPage += step;
    if (m_siPage <= 0) {
        m_siPage = 1;
        return;
    }
    if (m_siPage > m_siMaxPage) {
        m_siPage = m_siMaxPage;
        return;
    }
    SendPage(ranking);
}

void CNInstantDungeonBoardDlg::OnEvent(SI32, SI32 controlId) {
    switch (controlId) {
        case 0: DeleteDialog(); break;
        case ID_RANKING: ShowRanking(); break;
        case ID_HALL_OF_FAME: ShowHallOfFame(); break;
        case ID_HOF_PREV: Page(-1, false); break;
        case ID_RANK_PREV: Page(-1, true); break;
        case ID_HOF_NEXT: Page(1, false); break;
        case ID_RANK_NEXT: Page(1, true); break;
        default: break;
    }
}

void CNInstantDungeonBoardDlg::SetRankingList(const UI8* body, UI32 size, SI32 page, SI32 lastPage) {
    SetList(body, size, page, lastPage, true);
}
void CNInstantDungeonBoardDlg::SetHallOfFameList(const UI8* body, UI32 size, SI32 page, SI32 lastPage) {
    SetList(body, size, page, lastPage, false);
}

// Fills the list for either view and sets that view's page buttons. The page box shows the page
// the caller passes in; m_siPage, which the next step counts from, is not changed here.
void CNInstantDungeonBoardDlg::SetList(const UI8* body, UI32 size, SI32 page, SI32 lastPage, bool ranking) {
    CListBox* list = Control<CListBox>(ID_LIST);
    CEditBox* pageBox = Control<CEditBox>(ID_PAGE);
    // Tested before anything is cleared, so a short body leaves the current page on screen. The
    // bound covers the entries read in the loop below.
    if (!list || !body || size < kInstantDungeonBoardPageAt) return;
    list->Clear();
    if (pageBox) pageBox->Clear();
    const std::string pageText = std::to_string(page) + "/" + std::to_string(lastPage);
    if (pageBox) pageBox->SetText(pageText.c_str());
    // On the last page the next button is disabled and before it enabled; a page beyond the last
    // leaves it as it was.
    if (CButton* next = Control<CButton>(ranking ? ID_RANK_NEXT : ID_HOF_NEXT)) {
        if (page == lastPage) next->Enable(false);
        else if (page < lastPage) next->Enable(true);
    }
    if (CButton* previous = Control<CButton>(ranking ? ID_RANK_PREV : ID_HOF_PREV)) previous->Enable(page > 1);
    for (SI32 i = 0; i < MAX_INSTANTDUNGEON_BOARD; ++i) {
        sInstantDungeonRankEntry e;
        std::memcpy(&e, body + i * sizeof e, sizeof e);
        // Empty slots are dropped in the hall of fame alone; the ranking adds a row for each entry
        // of the page.
        if (!ranking && e.uiHallOfFame == 0) continue;
        sListBoxItem row;
        // The ranking number follows from the position, so the fifth entry of page 2 is 10 + 4 + 1
        // = 15. The hall of fame uses the number stored in the entry.
        const SI32 number = ranking ? (page - 1) * 10 + i + 1 : e.uiHallOfFame;
        row.SetText(0, std::to_string(number).c_str());
        MarkColumn(row, 1, e.siMark);
        row.SetText(2, FieldText(e.szGuildName, sizeof e.szGuildName).c_str());
        row.SetText(3, std::to_string(e.siScore).c_str());
        char text[128] = {};
        // The clear time is cut to whole minutes, so 754,000 ms gives 12. If the text cannot be
        // formatted, the cell is left unset.
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(1252), {SI32(e.siClearTimeMs / 60'000)})) row.SetText(4, text);
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(1508),
                           {SI32(e.siYear), SI32(e.siMonth), SI32(e.siDay)}))
            row.SetText(5, text);
        list->AddItem(&row);
    }
    list->Refresh();
}

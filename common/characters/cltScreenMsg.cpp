/*
 * Keeps the messages laid over the game screen and draws them each frame: notice lines, personal
 * lines, timed text slots, the war ranking and the quest progress. The Set methods only store text
 * and a time stamp; Draw counts down the timers, drops what has expired and paints the rest in a
 * fixed order. DrawRanking raises m_bRankShown, which DrawWarPanel uses up at the end of Draw, so
 * their order matters. StepQuests likewise has to run before DrawQuests, which clears the
 * completion flags it sets. Notice and quest times differ in unit: the line timers count calls of
 * Draw, the slots and quests use the client clock, and the ranking uses the frame number.
 */
#include "common/characters/RankMarkTable.h"
#include "common/characters/cltScreenMsg.h"
#include "common/characters/QuestClearCond.h"
#include "NLib/Services.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NStartupFiles.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/NTrace.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/QuestQueries.h"
#include "common/map/cltMapManager.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltItem.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/BlackWarQueries.h"
#include "common/services/ClientCore.h"
#include "graphics/CGraphics.h"
#include "graphics/FontCharSet.h"
#include "graphics/SurfaceText.h"
#include "graphics/TextWidth.h"
#include "platform/CodePage.h"
#include "platform/Terminal.h"
#include "platform/TextCanvas.h"
#include "common/records/DialogIndexQuest.h"

namespace {

void CloseRankDialog() {
    MainService<cltClientCore>().CloseDialog(DLG_BLACKWARREFORMRUN);
}

constexpr UI32 kSlotColor = 0xDCDCDC;
constexpr UI32 kPersonalColor = 0xC8C8C8;
constexpr UI32 kRankColor = 0xB4B4B4;
constexpr UI32 kQuestOutline = 0x323232;
constexpr UI32 kQuestColor = 0xEBEBEB;
constexpr UI32 kQuestCompleteColor = 0x00FAFA;
constexpr UI32 kBlack = 0;

// How long each slot shows, in the layer's slot order; 0: kept, never drawn.
constexpr UI32 kSlotDuration[SCREENSLOT_COUNT] = {30000, 15000, 10000, 10000, 10000, 20000, 10000, 10000, 0, 10000};

// The debugger's channel of the game's text commands: stderr, and only when asked for.
void DebugTrace(const char* text) {
    const bool on = TraceOn();
    if (on) platform::WriteToTerminal(stderr, text);
}

// Without a client the clock reads 0, the same value that IsSlotDrawn takes as never set.
UI32 Now() { return pclClient ? pclClient->CurrentClock : 0; }

// The player's own character (id 1) and its person record; null when it is not in the table.
cltCharCommon* Player() {
    cltCharManager* chars = pclClient ? MainManager<cltCharManager>() : nullptr;
    if (!chars || !chars->IsValidCharId(PLAYER_CHAR_ID)) return nullptr;
    cltCharCommon* c = chars->GetChar(PLAYER_CHAR_ID);
    // A character without a person record counts as no player, so callers may use GetPersonInfo
    // unchecked.
    return c && c->GetPersonInfo() ? c : nullptr;
}

bool IsOnInstanceMap(const cltPersonInfo& person) {
    const cltMapManager* maps = pclClient ? MainManager<cltMapManager>() : nullptr;
    return maps && maps->IsInstanceMap(person.clBI.GetMapIndex());
}

bool IsBlackWarMap(SI32 map) { return map >= 180 && map <= 195; }

// Widened to signed 64 bits before subtracting, so the order of the two does not matter: 100 and
// 300 give 200 either way, where an unsigned difference would be huge.
SI64 Distance(UI32 a, UI32 b) { return std::llabs(static_cast<SI64>(a) - static_cast<SI64>(b)); }

// Appends as far as the field holds, never splitting a double-byte character.
template <size_t N>
void AppendText(char (&field)[N], const char* text) {
    const size_t len = std::strlen(field);
    // The room left is the field less its terminator and present text: a field of 10 holding 6
    // characters takes at most 3 bytes more.
    const size_t add = platform::SafeCutLength(text, std::strlen(text), N - 1 - len);
    std::memcpy(field + len, text, add);
    field[len + add] = 0;
}

}  // namespace

cltScreenMsg::cltScreenMsg() { Init(); }

cltScreenMsg::~cltScreenMsg() = default;

// Puts every list, slot and stamp back to empty and makes the font anew, so a call in mid-game
// also drops the messages on screen.
void cltScreenMsg::Init() {
    m_siMsgCount = 0;
    m_siMsgTimer = 0;
    std::memset(m_szMsg, 0, sizeof m_szMsg);
    std::memset(m_uiMsgColor, 0, sizeof m_uiMsgColor);
    std::memset(m_uiMsgShadow, 0, sizeof m_uiMsgShadow);
    m_uiRankTime = 0;
    std::memset(m_szRankTitle, 0, sizeof m_szRankTitle);
    std::memset(m_szRank1, 0, sizeof m_szRank1);
    std::memset(m_szRank2, 0, sizeof m_szRank2);
    std::memset(m_clSlot, 0, sizeof m_clSlot);
    std::memset(m_uiQuestTime, 0, sizeof m_uiQuestTime);
    std::memset(m_szQuestPrev, 0, sizeof m_szQuestPrev);
    std::memset(m_szQuestDisplay, 0, sizeof m_szQuestDisplay);
    std::memset(m_uiQuestComplete, 0, sizeof m_uiQuestComplete);
    std::memset(m_szPersonal, 0, sizeof m_szPersonal);
    m_siPersonalCount = 0;
    m_siPersonalTimer = 0;
    m_bRankShown = false;

    // The text layer draws without anti-aliasing whatever switch 86 says.
    platform::FontDesc desc;
    desc.weight = platform::FW_BOLD;
    // The character set follows the keyboard, while face and height follow the service area: 12 in
    // Gulim for Japan, 13 in Tahoma elsewhere.
    desc.charSet = GetFontCharSetFromKeyboard();
    const bool area4 = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Japan);
    desc.height = area4 ? 12 : 13;
    platform::SetFontFace(desc, area4 ? platform::kTextFaceGulim : platform::kTextFaceTahoma);
    m_pclFont = platform::GetTextBackend().CreateFont(desc);
    if (!m_pclFont) ReportError("dfjiw", "dfjwkd");

    // Read once here; Draw uses it to shift the personal lines.
    m_siFullScreen = 0;
    ReadFullScreen(m_siFullScreen);
}

// ---- Notice lines ----

SI32 cltScreenMsg::SetMsg(const char* text, const void*, UI32 color, UI32 shadowColor) {
    if (!text) return m_siMsgCount;
    if (m_siMsgCount < 0) {
        ReportError("SetMsg", "abc:%d", static_cast<int>(m_siMsgCount));
        return m_siMsgCount;
    }
    // A full list makes room by dropping its oldest line, so a new notice pushes the others up.
    // The second test catches a count that is still out of range before it is used as an index.
    if (m_siMsgCount >= SCREENMSG_LINES) {
        DelFirstMsg();
        if (m_siMsgCount < 0 || m_siMsgCount >= SCREENMSG_LINES) {
            ReportError("SetMsg()", "478932");
            return m_siMsgCount;
        }
    } else if (std::strlen(text) >= static_cast<size_t>(SCREENMSG_TEXT)) {
        ReportError("SetMsg", "def:%d", static_cast<int>(std::strlen(text)));
        return m_siMsgCount;
    }
    CopyStringN(m_szMsg[m_siMsgCount], text, SCREENMSG_TEXT);
    m_uiMsgColor[m_siMsgCount] = color;
    m_uiMsgShadow[m_siMsgCount] = shadowColor;
    ++m_siMsgCount;
    // Each post restarts the countdown for the whole list, so steady posting keeps the oldest line
    // until the list is full.
    m_siMsgTimer = SCREENMSG_TIMER;
    return m_siMsgCount;
}

// Works as SetMsg does, on a list and timer of its own; the lines carry no colours because Draw
// gives them all the same one.
SI32 cltScreenMsg::SetPersonalMsg(const char* text) {
    if (!text) return m_siPersonalCount;
    if (m_siPersonalCount < 0) {
        ReportError("SetMsg", "ZZZ:%d", static_cast<int>(m_siPersonalCount));
        return m_siPersonalCount;
    }
    if (m_siPersonalCount >= SCREENMSG_PERSONAL_LINES) {
        DelFirstPersonalMsg();
        if (m_siPersonalCount < 0 || m_siPersonalCount >= SCREENMSG_PERSONAL_LINES) {
            ReportError("SetPersonalMsg()", "777777");
            return m_siPersonalCount;
        }
    } else if (std::strlen(text) >= static_cast<size_t>(SCREENMSG_TEXT)) {
        ReportError("SetMsg", "SSSS:%d", static_cast<int>(std::strlen(text)));
        return m_siPersonalCount;
    }
    CopyStringN(m_szPersonal[m_siPersonalCount], text, SCREENMSG_TEXT);
    ++m_siPersonalCount;
    m_siPersonalTimer = SCREENMSG_TIMER;
    return m_siPersonalCount;
}

// Builds a notice from a number, the record's second value (0 without a record) and an amount. A
// positive amount is written with commas and uses text 2393; zero or less uses text 2394, which is
// given no amount.
void cltScreenMsg::PostAmountMsg(SI32 number, const sShortPair* record, SI64 amount) {
    const SI32 second = record ? record->siSecond : 0;
    char text[SCREENMSG_TEXT];
    bool made;
    if (amount > 0) {
        char money[64];
        FormatNumberWithCommas(amount, money, sizeof money, GetTxtFromMgr(611));
        made = FormatDataText(text, sizeof text, GetTxtFromMgr(2393), {number, second, static_cast<const char*>(money)});
    } else {
        made = FormatDataText(text, sizeof text, GetTxtFromMgr(2394), {number, second});
    }
    // Nothing is posted when the text could not be formatted, since the buffer is then not to be
    // relied on.
    if (made) SetMsg(text, nullptr, kSlotColor, kBlack);
}

void cltScreenMsg::DelFirstMsg() {
    if (m_siMsgCount <= 0) return;
    // Moves each line with its two colours down one place: of lines A, B, C the list keeps B, C
    // and the third place is blanked. The colour arrays must move in step with the text or lines
    // would change colour.
    for (SI32 i = 1; i < m_siMsgCount && i < SCREENMSG_LINES; ++i) {
        std::memcpy(m_szMsg[i - 1], m_szMsg[i], SCREENMSG_TEXT);
        m_uiMsgColor[i - 1] = m_uiMsgColor[i];
        m_uiMsgShadow[i - 1] = m_uiMsgShadow[i];
    }
    --m_siMsgCount;
    if (m_siMsgCount < SCREENMSG_LINES) std::memset(m_szMsg[m_siMsgCount], 0, SCREENMSG_TEXT);
}

void cltScreenMsg::DelFirstPersonalMsg() {
    if (m_siPersonalCount <= 0) return;
    for (SI32 i = 1; i < m_siPersonalCount && i < SCREENMSG_PERSONAL_LINES; ++i)
        std::memcpy(m_szPersonal[i - 1], m_szPersonal[i], SCREENMSG_TEXT);
    --m_siPersonalCount;
    if (m_siPersonalCount < SCREENMSG_PERSONAL_LINES) std::memset(m_szPersonal[m_siPersonalCount], 0, SCREENMSG_TEXT);
}

// ---- The black-army war ranking ----

void cltScreenMsg::FillRankColumn(char (&column)[SCREENMSG_RANK_LINES][SCREENMSG_RANK_TEXT],
                                  const char (*names)[20], const SI32* points) {
    for (SI32 i = 0; i < SCREENMSG_RANK_LINES; ++i) {
        column[i][0] = 0;
        // A missing or empty name leaves its row blank, and blank rows are not drawn.
        if (!names || !names[i][0]) continue;
        // The limit of 20 keeps the read inside the name field even when it has no terminator. A
        // name ABC with 120 points gives "ABC (120P)"; without a points array the value is 0.
        std::snprintf(column[i], SCREENMSG_RANK_TEXT, "%.20s (%dP)", names[i], points ? static_cast<int>(points[i]) : 0);
    }
}

void cltScreenMsg::SetBlackWarRank(const char* title, const char (*names)[20], const SI32* points) {
    // The frame number starts the display time; 0 stands for no ranking, so one set without a
    // client is not shown.
    m_uiRankTime = pclClient ? pclClient->uiFrame : 0;
    CopyStringN(m_szRankTitle, title ? title : "", SCREENMSG_RANK_TEXT);
    FillRankColumn(m_szRank1, names, points);
}

void cltScreenMsg::SetBlackWarRank2(const char* title, const char (*names1)[20], const SI32* points1,
                                    const char (*names2)[20], const SI32* points2) {
    SetBlackWarRank(title, names1, points1);
    // The second column is filled only while the reformed war runs and names are given; otherwise
    // it keeps what it held.
    if (Switch(Switch_BlackWarReform) && MainService<cltBlackWarQueries>().IsBlackWarRunning() && names2)
        FillRankColumn(m_szRank2, names2, points2);
}

const char* cltScreenMsg::GetRankLine(SI32 column, SI32 i) const {
    // Column 0 or 1 gives a row that may be empty; another column or a row out of range gives
    // null.
    if (i < 0 || i >= SCREENMSG_RANK_LINES) return nullptr;
    return column == 0 ? m_szRank1[i] : column == 1 ? m_szRank2[i] : nullptr;
}

// ---- Timed slots ----

void cltScreenMsg::SetSlot(eScreenSlot slot, const char* text) {
    // A null text leaves the slot as it was, with its old time still running. An empty text does
    // replace it and starts the time afresh.
    if (!text) return;
    Slot& s = m_clSlot[slot];
    CopyStringN(s.szText, text, SCREENMSG_TEXT);
    s.uiShown = 1;
    s.uiTime = Now();
}

void cltScreenMsg::SetSlotCount(eScreenSlot slot, SI32 count) {
    char text[SCREENMSG_TEXT];
    // On failure the slot is set to an empty text, which also takes the former count off the
    // screen.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(808), {count})) text[0] = 0;
    SetSlot(slot, text);
}

void cltScreenMsg::SetTextA(const char* text) { SetSlot(SCREENSLOT_A, text); }
void cltScreenMsg::SetTextB(const char* text) { SetSlot(SCREENSLOT_B, text); }
void cltScreenMsg::SetEventCountC(SI32 count) { SetSlotCount(SCREENSLOT_C, count); }
void cltScreenMsg::SetEventCountE(SI32 count) { SetSlotCount(SCREENSLOT_E, count); }
void cltScreenMsg::SetEventCountF(SI32 count) { SetSlotCount(SCREENSLOT_F, count); }
void cltScreenMsg::SetEventCountG(SI32 count) { SetSlotCount(SCREENSLOT_G, count); }
void cltScreenMsg::SetTextH(const char* text) { SetSlot(SCREENSLOT_H, text); }
void cltScreenMsg::SetTextI(const char* text) { SetSlot(SCREENSLOT_I, text); }
void cltScreenMsg::SetTextJ(const char* text) { SetSlot(SCREENSLOT_J, text); }

void cltScreenMsg::SetTextD(SI32 a, SI16 b, SI16 c, SI16 d) {
    char text[SCREENMSG_TEXT];
    // The third value handed to the text is always 1; the arguments follow around it as a, b, 1,
    // c, d.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(7067),
                        {a, static_cast<SI32>(b), SI32{1}, static_cast<SI32>(c), static_cast<SI32>(d)}))
        text[0] = 0;
    SetSlot(SCREENSLOT_D, text);
}

bool cltScreenMsg::IsSlotDrawn(eScreenSlot slot, UI32 now) const {
    const Slot& s = m_clSlot[slot];
    // A slot with a duration of 10000 set at clock 50000 is drawn up to and including 60000. The
    // stamp 0 means never set, and a duration of 0 keeps a slot hidden.
    return kSlotDuration[slot] > 0 && s.uiTime != 0 && Distance(now, s.uiTime) <= kSlotDuration[slot];
}

// ---- Drawing ----

void cltScreenMsg::SetColor(platform::TextCanvas& dc, UI32 color) {
    // Remembered beside the canvas because DrawColorText takes its starting colour from here.
    m_uiTextColor = color;
    dc.SetTextColor(color);
}

void cltScreenMsg::DrawShadowed(platform::TextCanvas& dc, SI32 x, SI32 y, const char* text, UI32 color) {
    // The black copy goes first, one pixel right and down, so that the coloured text lies over it.
    SetColor(dc, kBlack);
    dc.TextOut(x + 1, y + 1, text, -1);
    SetColor(dc, color);
    dc.TextOut(x, y, text, -1);
}

void cltScreenMsg::DrawSlot(platform::TextCanvas& dc, eScreenSlot slot, SI32 x, SI32 y) {
    DrawShadowed(dc, x, y, m_clSlot[slot].szText, kSlotColor);
}

// Reads one command at a "<" and returns the position after it. "<C12>" saves the present colour,
// takes the colour of kind 12 and consumes five characters; "</C>" brings the saved colour back
// and consumes four. There is one saved colour, not a stack, so a second opening command
// overwrites the first.
SI32 cltScreenMsg::DoTextCommand(const char* text, SI32 pos, SI32 length, UI32* color, UI32* saved) {
    // pos is at "<"; a command never reads or consumes past the terminator
    const SI32 left = length - pos - 1;
    const char c1 = left >= 1 ? text[pos + 1] : 0;
    if (c1 == 'C' || c1 == 'c') {
        SI32 kind = 0;
        // At most two digits are read, and a character that is no digit ends the number early;
        // "<C5>" gives kind 5.
        for (SI32 i = 2; i <= 3 && i <= left && text[pos + i] >= '0' && text[pos + i] <= '9'; ++i)
            kind = kind * 10 + (text[pos + i] - '0');
        *saved = *color;
        *color = GetColorOfKind(kind);
        // The length is fixed whatever was read, so a number must be written with two digits or
        // the command takes in one character of the text after it. Near the end it is cut to what
        // is left.
        return pos + 1 + (left < 4 ? left : 4);
    }
    if (c1 == '/') {
        const char c2 = left >= 2 ? text[pos + 2] : 0;
        if (c2 == 'C' || c2 == 'c') *color = *saved;
        else DebugTrace("Edit : No Command Error2\r\n");
        return pos + 1 + (left < 3 ? left : 3);
    }
    // Only the "<" is consumed, so the rest of an unknown command is drawn as plain text.
    DebugTrace("Edit : No Command Error1\r\n");
    return pos + 1;
}

// Splits the text at its commands and draws each stretch in its own colour. In "a<C05>b</C>c" the
// letters a and c get the starting colour and b that of kind 5, each with the same shadow colour.
void cltScreenMsg::DrawColorText(platform::TextCanvas& dc, SI32 x, SI32 y, const char* text, UI32 shadowColor) {
    if (!text) return;
    const SI32 length = static_cast<SI32>(std::strlen(text));
    UI32 color = m_uiTextColor;
    UI32 saved = color;
    // Draws the bytes from start up to end, shadow first, and moves x on by their width so that
    // the next stretch follows on. An empty stretch, as between two adjoining commands, draws
    // nothing.
    auto run = [&](SI32 start, SI32 end) {
        if (end <= start) return;
        dc.SetTextColor(shadowColor);
        dc.TextOut(x + 1, y + 1, text + start, end - start);
        dc.SetTextColor(color);
        dc.TextOut(x, y, text + start, end - start);
        x += GetTextWidth(&dc, text + start, end - start);
    };
    SI32 start = 0;
    SI32 pos = 0;
    while (pos < length) {
        if (text[pos] != '<') {
            // Steps by whole characters, so the search for "<" does not stop inside a double-byte
            // one.
            pos += platform::TextCharBytes(text, pos, length);
            continue;
        }
        run(start, pos);
        pos = DoTextCommand(text, pos, length, &color, &saved);
        // The next stretch begins behind the command, which keeps the command itself off the
        // screen.
        start = pos;
    }
    run(start, length);
    // The colour in force at the end stays the current one, also when a colour command was never
    // closed.
    SetColor(dc, color);
}

// Called once per frame. x and y move the whole layer, while lineX and lineY move the notice lines
// alone.
void cltScreenMsg::Draw(CSurface16* backBuffer, SI32 x, SI32 y, SI32 lineX, SI32 lineY) {
    if (!pclClient) return;
    // the game client's watch mode hides them; the map editor shows them
    if (pclClient->siProgramMode == PROGRAMMODE_CLIENT && pclClient->IsWatchMode()) return;

    // lines leave one at a time, 200 frames apart, counted from the last post
    if (m_siMsgTimer > 0 && --m_siMsgTimer == 0) {
        // This runs before the surface is looked at, so lines also expire in frames where nothing
        // can be drawn.
        DelFirstMsg();
        // Started again even when the list is now empty; the next expiry then finds nothing to
        // drop.
        m_siMsgTimer = SCREENMSG_TIMER;
    }
    const bool separate = Switch(Switch_Notice_Separate);
    // The personal timer moves only while the switch is on; with it off the lines wait and are not
    // drawn.
    if (separate && m_siPersonalTimer > 0 && --m_siPersonalTimer == 0) {
        DelFirstPersonalMsg();
        m_siPersonalTimer = SCREENMSG_TIMER;
    }

    if (backBuffer && backBuffer->GetPixels()) {
        const UI32 now = Now();
        const SI32 W = pclClient->GetScreenXSize();
        platform::TextCanvas dc(TextSurfaceOf(*backBuffer));
        dc.SelectFont(m_pclFont.get());
        dc.SetBkMode(platform::BK_TRANSPARENT);

        Slot& a = m_clSlot[SCREENSLOT_A];
        // Slot A has priority over B. Its mark falls once its time is over, and from then on B may
        // show if its own time is still running.
        if (a.uiShown && !IsSlotDrawn(SCREENSLOT_A, now)) a.uiShown = 0;
        if (a.uiShown) DrawSlot(dc, SCREENSLOT_A, x + 290, y + 80);
        else if (IsSlotDrawn(SCREENSLOT_B, now)) DrawSlot(dc, SCREENSLOT_B, x + 290, y + 50);

        if (separate) {
            // Measured from the right edge: with a screen 1280 wide and x 0 the lines start at
            // 240, or at 200 in full screen.
            const SI32 px = (m_siFullScreen ? x - 40 : x) + W - 1040;
            // Counts the lines drawn, not the index, so an empty line leaves no gap.
            SI32 k = 0;
            for (SI32 i = 0; i < m_siPersonalCount && i < SCREENMSG_PERSONAL_LINES; ++i) {
                if (!m_szPersonal[i][0]) continue;
                DrawShadowed(dc, px, y + 520 + 20 * k, m_szPersonal[i], kPersonalColor);
                ++k;
            }
        }

        // C and D share one place, as do F and G, so when both are running the later in this list
        // is drawn over the other.
        const struct {
            eScreenSlot slot;
            SI32 x, y;
        } slots[] = {{SCREENSLOT_C, x + 340, y + 120},    {SCREENSLOT_D, x + 340, y + 120},
                     {SCREENSLOT_E, W - 230 + x, y + 86}, {SCREENSLOT_F, W - 230 + x, y + 150},
                     {SCREENSLOT_G, W - 230 + x, y + 150}, {SCREENSLOT_H, x + 350, y + 116}};
        for (const auto& s : slots)
            if (IsSlotDrawn(s.slot, now)) DrawSlot(dc, s.slot, s.x, s.y);

        DrawRanking(dc, x, y);
        if (IsSlotDrawn(SCREENSLOT_I, now)) DrawSlot(dc, SCREENSLOT_I, x + 350, y + 86);

        for (SI32 i = 0; i < m_siMsgCount && i < SCREENMSG_LINES; ++i) {
            // Has to come first, since DrawColorText starts from the colour set here.
            SetColor(dc, m_uiMsgColor[i]);
            DrawColorText(dc, x + lineX, y + lineY + 20 * i + 50, m_szMsg[i], m_uiMsgShadow[i]);
        }

        // In the Japan service area quest lines are neither updated nor drawn.
        if (!pclClient->IsWhereServiceArea(ConstServiceArea_Japan)) {
            StepQuests(now);
            DrawQuests(dc, x, y);
        }
    }

    // Stands outside the block above so that the text canvas is gone before the panel locks the
    // same surface.
    DrawWarPanel(backBuffer, x, y);
}

void cltScreenMsg::DrawRanking(platform::TextCanvas& dc, SI32 x, SI32 y) {
    cltCharCommon* player = Player();
    if (!player || IsOnInstanceMap(*player->GetPersonInfo())) return;
    const bool reform = Switch(Switch_BlackWarReform);
    // Nothing was ranked yet, or its time in frames is over; the reformed war's dialog is then
    // closed on each such frame.
    if (m_uiRankTime == 0 || Distance(pclClient->uiFrame, m_uiRankTime) > SCREENMSG_RANK_FRAMES) {
        if (reform) CloseRankDialog();
        return;
    }
    // Tells DrawWarPanel that a ranking is current; it is set even when the ranking goes to the
    // dialog instead of the screen.
    m_bRankShown = true;
    // Under the reform a player outside the war maps (180..195) gets the ranking in a dialog, and
    // only while the war runs. On a war map, or without the reform, it is written on the screen.
    if (reform && !IsBlackWarMap(player->GetPersonInfo()->clBI.GetMapIndex())) {
        cltBlackWarQueries& war = MainService<cltBlackWarQueries>();
        if (war.IsBlackWarRunning()) {
            MainService<cltClientCore>().OpenDialog(DLG_BLACKWARREFORMRUN);
            // the manager keeps the ranking; its dialog reads it back when it redraws
            war.SetRanking(m_szRankTitle, m_szRank1, m_szRank2);
            MainService<cltClientCore>().MarkDialogDirty(DLG_BLACKWARREFORMRUN);
        }
        return;
    }
    // The direct display has the title and the first column only; the second goes to the dialog.
    DrawShadowed(dc, x + 398, y + 79, m_szRankTitle, kRankColor);
    for (SI32 i = 0; i < SCREENMSG_RANK_LINES; ++i)
        if (m_szRank1[i][0]) DrawShadowed(dc, x + 430, y + 105 + 25 * i, m_szRank1[i], kRankColor);
}

void cltScreenMsg::DrawWarPanel(CSurface16* backBuffer, SI32 x, SI32 y) {
    cltCharCommon* player = Player();
    if (!player) return;
    const cltPersonInfo& person = *player->GetPersonInfo();
    if (IsOnInstanceMap(person)) return;
    const bool reform = Switch(Switch_BlackWarReform);
    const bool war = MainService<cltBlackWarQueries>().IsBlackWarRunning();
    // The dialog serves this case, so the panel stays away and the dialog is left open.
    if (reform && war && !IsBlackWarMap(person.clBI.GetMapIndex())) return;
    if (reform) CloseRankDialog();
    if (!m_bRankShown) return;
    // Used up here, so the panel appears only in frames where DrawRanking found a current ranking.
    m_bRankShown = false;

    CGraphicsDevice& device = g_Graphics.Device();
    // The surface that was locked before is remembered and locked again at the end, so the
    // caller's drawing state is kept.
    CSurface16* previous = device.GetLockedSurface();
    if (device.LockSurface(backBuffer) != 1) return;
    const CSprFile* kill = GlobalSpr(16);  // GImg\WarKill.Spr
    const CSprFile* digits = GlobalSpr(17);  // GImg\WarKillNum.Spr
    const SI32* counts = war ? player->siBlackWarScore : player->siWarScore;
    // Draws an icon, frame 10 of the digit sprite to its right and then the count. The digits
    // share the icon's bottom edge: an icon 40 high and digits 16 high put them 24 below the
    // icon's top.
    auto score = [&](SI32 px, SI32 frame, SI32 count) {
        if (!kill) return;
        g_Graphics.PutSpr(kill, px, y + 220, frame, false);
        if (!digits) return;
        const SI32 dx = px + kill->GetXSize();
        const SI32 dy = y + 220 + kill->GetYSize() - digits->GetYSize();
        g_Graphics.PutSpr(digits, dx, dy, 10, false);
        g_Graphics.PutSprNumber(digits, dx + digits->GetXSize(), dy, 0, count);
    };
    score(x + 400, 3, counts[0]);
    SI32 frame = 0;
    // The icon follows the person's kind. The frames run on from 3 to 4 because frame 3 belongs to
    // the first score; kinds not listed, 3 and 4 among them, take frame 0.
    switch (person.clBI.GetKind()) {
        case 1: frame = 1; break;
        case 2: frame = 2; break;
        case 5: frame = 4; break;
        case 6: frame = 5; break;
        case 7: frame = 6; break;
        case 8: frame = 7; break;
        default: frame = 0; break;
    }
    score(x + 530, frame, counts[1]);
    if (const CSprFile* ranking = GlobalSpr(130))  // GImg\Ranking.Spr
        for (SI32 i = 0; i < 5; ++i) g_Graphics.PutSpr(ranking, x + 390, y + 90 + 25 * i, i, false);
    device.UnlockSurface(backBuffer);
    if (previous) device.LockSurface(previous);
}

// ---- Quest progress ----

void cltScreenMsg::StepQuests(UI32 now) {
    cltCharCommon* player = Player();
    if (!player) return;
    const cltPersonInfo& person = *player->GetPersonInfo();
    cltQuestQueries& quests = MainService<cltQuestQueries>();
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    for (SI32 i = 0; i < SCREENMSG_QUEST_TYPES; ++i) {
        const SI32 unique = person.clQuestInfo.clQuest[i].siCurQuestUnique;
        // No quest of this type is running, so its line goes at once without waiting for the hold
        // time.
        if (unique == 0) {
            m_szQuestDisplay[i][0] = 0;
            continue;
        }
        char progress[1024];
        // Without a status text the shown line, its time and its flag stay as they are for this
        // step.
        if (!quests.GetQuestStatusText(i, unique, progress, sizeof progress)) continue;
        progress[sizeof progress - 1] = 0;

        char line[SCREENMSG_TEXT] = {};
        const SI32 npc = quests.GetQuestNPCKind(i);
        // The name in brackets is left out when there is no NPC kind or no name for it; the
        // progress then starts the line.
        const char* npcName = npc && kinds ? kinds->GetName(npc) : nullptr;
        if (npcName) {
            char head[SCREENMSG_TEXT];
            std::snprintf(head, sizeof head, "[%s]", npcName);
            AppendText(line, head);
        }
        AppendText(line, progress);

        cltQuestClearCond cond;
        SI32 recordType = 0;
        // A finished quest gets text 6141 added. While the flag is still set, which means the line
        // was not drawn since, the former line is reused so that it compares equal and stays
        // hidden.
        if (quests.GetQuestClearCond(person, i, unique, cond, recordType) &&
            player->IsQuestClearCond(i, &cond)) {
            if (!m_uiQuestComplete[i]) AppendText(line, GetTxtFromMgr(6141));
            else std::memcpy(line, m_szQuestPrev[i], sizeof line);
            m_uiQuestComplete[i] = 1;
            // Once all is cleared the line is emptied, which counts as a change below and blanks
            // the display.
            if (quests.IsAllClear(person.clQuestInfo, recordType)) line[0] = 0;
        }

        // A changed line is shown and starts the hold time anew.
        if (std::strcmp(line, m_szQuestPrev[i]) != 0) {
            std::memcpy(m_szQuestDisplay[i], line, sizeof line);
            m_uiQuestTime[i] = now;
            if (line[0] && TraceOn()) std::fprintf(stderr, "[trace] quest line %d %s\n", static_cast<int>(i), line);
        } else if (static_cast<UI32>(now - m_uiQuestTime[i]) < static_cast<UI32>(SCREENMSG_QUEST_HOLD)) {
            std::memcpy(m_szQuestDisplay[i], line, sizeof line);
        } else {
            m_szQuestDisplay[i][0] = 0;
        }
        // Stored even while hidden, since the next step compares with it; otherwise an unchanged
        // line would show up again.
        std::memcpy(m_szQuestPrev[i], line, sizeof line);
    }
}

void cltScreenMsg::DrawQuests(platform::TextCanvas& dc, SI32 x, SI32 y) {
    const SI32 cx = pclClient->GetScreenXSize() / 2 + x;
    // Counts the lines shown, so hidden types leave no gap and the lines stand 15 pixels apart.
    SI32 k = 0;
    for (SI32 i = 0; i < SCREENMSG_QUEST_TYPES; ++i) {
        const char* text = m_szQuestDisplay[i];
        if (!text[0]) continue;
        // centred on (cx, cy)
        const SI32 left = cx - GetTextWidth(&dc, text, static_cast<SI32>(std::strlen(text))) / 2;
        const SI32 top = y + 160 + 15 * k;
        // Four copies, each one pixel off to a side, make the outline; the coloured text has to
        // follow them to lie on top.
        SetColor(dc, kQuestOutline);
        dc.TextOut(left + 1, top, text, -1);
        dc.TextOut(left - 1, top, text, -1);
        dc.TextOut(left, top - 1, text, -1);
        dc.TextOut(left, top + 1, text, -1);
        SetColor(dc, m_uiQuestComplete[i] ? kQuestCompleteColor : kQuestColor);
        // Cleared after choosing the colour; StepQuests sets it again in the next frame if the
        // quest is still complete. A hidden line does not get here, so its flag stays set.
        m_uiQuestComplete[i] = 0;
        dc.TextOut(left, top, text, -1);
        ++k;
    }
}

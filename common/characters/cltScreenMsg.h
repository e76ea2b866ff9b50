#pragma once
// The client's text over the game view: the scrolling notice lines (SetMsg), the personal notices,
// ten timed single texts, the black-army war ranking with its score panel, and the quest progress
// lines that show when a quest's progress text changes. The main object holds one in every program
// mode; the client draws it once per frame after the scene.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/services/BlackWarQueries.h"

class CSurface16;
struct sShortPair;
namespace platform {
class TextCanvas;
class TextFont;
}  // namespace platform

constexpr SI32 SCREENMSG_LINES = 10;
constexpr SI32 SCREENMSG_TEXT = 256;
constexpr SI32 SCREENMSG_PERSONAL_LINES = 4;  // drawn, and so kept: a fifth line pushes the oldest out
constexpr SI32 SCREENMSG_TIMER = 200;         // frames a line stays after the last post
constexpr SI32 SCREENMSG_QUEST_TYPES = 43;
constexpr SI32 SCREENMSG_QUEST_HOLD = 6000;   // ms an unchanged quest line stays
constexpr SI32 SCREENMSG_RANK_FRAMES = 1000;  // frames the ranking stays after it was set
// The ranking's columns, as the black-war manager keeps them, and the war dialog that shows them.
constexpr SI32 SCREENMSG_RANK_LINES = BLACKWAR_RANK_LINES;
constexpr SI32 SCREENMSG_RANK_TEXT = BLACKWAR_RANK_TEXT;

// The timed slots, in the order the layer keeps them.
enum eScreenSlot : SI32 {
    SCREENSLOT_B,
    SCREENSLOT_A,
    SCREENSLOT_C,
    SCREENSLOT_D,
    SCREENSLOT_E,
    SCREENSLOT_F,
    SCREENSLOT_G,
    SCREENSLOT_H,
    SCREENSLOT_J,
    SCREENSLOT_I,
    SCREENSLOT_COUNT
};

class cltScreenMsg {
public:
    // Runs Init.
    cltScreenMsg();
    ~cltScreenMsg();
    cltScreenMsg(const cltScreenMsg&) = delete;
    cltScreenMsg& operator=(const cltScreenMsg&) = delete;

    // Clears every count, time, flag and text, makes the font again and reads FullScreen.txt. Bold,
    // 12 "Gulim" in service area 4, else 13 "Tahoma"; a font that cannot be made is reported
    // ("dfjiw"/"dfjwkd").
    void Init();

    // A notice line in its colour and shadow colour; the new count. A null text stores nothing, and
    // so does a text of 256 or more characters ("SetMsg"/"def:%d") unless ten lines are held: then
    // the oldest leaves and the text is cut to 255. Every post keeps the lines 200 more frames.
    SI32 SetMsg(const char* text, const void* sender, UI32 color, UI32 shadowColor);
    // The same for the personal lines ("SSSS:%d"), which hold four.
    SI32 SetPersonalMsg(const char* text);
    // Text 2393 with the number, the record's second value and the amount with thousands separators
    // and text 611 when the amount is positive, else text 2394 with the first two.
    void PostAmountMsg(SI32 number, const sShortPair* record, SI64 amount);
    void DelFirstMsg();
    void DelFirstPersonalMsg();

    // The ranking of five names (20 bytes each) with their points, set at the current frame; a line
    // is "%s (%dP)", empty for an empty name. The second column only with switch 82 on, the war
    // running and names given.
    void SetBlackWarRank(const char* title, const char (*names)[20], const SI32* points);
    void SetBlackWarRank2(const char* title, const char (*names1)[20], const SI32* points1,
                          const char (*names2)[20], const SI32* points2);

    // The timed slots: each copies or formats its text, sets its shown flag and the main clock.
    void SetTextA(const char* text);
    void SetTextB(const char* text);
    void SetEventCountC(SI32 count);  // text 808
    void SetTextD(SI32 a, SI16 b, SI16 c, SI16 d);  // text 7067 with (a, b, 1, c, d)
    void SetEventCountE(SI32 count);  // text 808
    void SetEventCountF(SI32 count);  // text 808
    void SetEventCountG(SI32 count);  // text 808
    void SetTextH(const char* text);  // the event line
    void SetTextI(const char* text);  // the special notice line
    void SetTextJ(const char* text);  // kept, never drawn

    // The frame's drawing on the back buffer at the origin (x, y), the notice lines moved by the line
    // offsets; also the timers of the lists and the quest progress.
    void Draw(CSurface16* backBuffer, SI32 x, SI32 y, SI32 lineX, SI32 lineY);
    // One line in runs cut at "<" commands: "<Cnn>" a colour kind, "</C>" back to the colour before,
    // any other "<" dropped. Each run in the shadow colour at +1, +1, then in the current colour (the
    // last one set through this layer, black at first).
    void DrawColorText(platform::TextCanvas& dc, SI32 x, SI32 y, const char* text, UI32 shadowColor);

    // ---- what the layer holds ----
    SI32 GetMsgCount() const { return m_siMsgCount; }
    SI32 GetMsgTimer() const { return m_siMsgTimer; }
    const char* GetMsg(SI32 i) const { return i >= 0 && i < m_siMsgCount ? m_szMsg[i] : nullptr; }
    UI32 GetMsgColor(SI32 i) const { return i >= 0 && i < SCREENMSG_LINES ? m_uiMsgColor[i] : 0; }
    SI32 GetPersonalCount() const { return m_siPersonalCount; }
    const char* GetPersonalMsg(SI32 i) const { return i >= 0 && i < m_siPersonalCount ? m_szPersonal[i] : nullptr; }
    const char* GetSlotText(eScreenSlot slot) const { return m_clSlot[slot].szText; }
    bool IsSlotShown(eScreenSlot slot) const { return m_clSlot[slot].uiShown != 0; }
    UI32 GetSlotTime(eScreenSlot slot) const { return m_clSlot[slot].uiTime; }
    UI32 GetRankTime() const { return m_uiRankTime; }
    const char* GetRankTitle() const { return m_szRankTitle; }
    const char* GetRankLine(SI32 column, SI32 i) const;
    const char* GetQuestDisplay(SI32 type) const {
        return type >= 0 && type < SCREENMSG_QUEST_TYPES ? m_szQuestDisplay[type] : nullptr;
    }
    bool IsQuestComplete(SI32 type) const {
        return type >= 0 && type < SCREENMSG_QUEST_TYPES && m_uiQuestComplete[type] != 0;
    }
    SI32 GetFullScreen() const { return m_siFullScreen; }
    platform::TextFont* GetFont() const { return m_pclFont.get(); }

private:
    struct Slot {
        char szText[SCREENMSG_TEXT];
        UI8 uiShown;
        UI32 uiTime;
    };
    void SetSlot(eScreenSlot slot, const char* text);
    void SetSlotCount(eScreenSlot slot, SI32 count);
    bool IsSlotDrawn(eScreenSlot slot, UI32 now) const;
    void DrawSlot(platform::TextCanvas& dc, eScreenSlot slot, SI32 x, SI32 y);
    // The canvas's text colour, kept here too: the colour commands start from it.
    void SetColor(platform::TextCanvas& dc, UI32 color);
    void DrawShadowed(platform::TextCanvas& dc, SI32 x, SI32 y, const char* text, UI32 color);
    void DrawRanking(platform::TextCanvas& dc, SI32 x, SI32 y);
    void DrawWarPanel(CSurface16* backBuffer, SI32 x, SI32 y);
    void StepQuests(UI32 now);
    void DrawQuests(platform::TextCanvas& dc, SI32 x, SI32 y);
    SI32 DoTextCommand(const char* text, SI32 pos, SI32 length, UI32* color, UI32* saved);
    static void FillRankColumn(char (&column)[SCREENMSG_RANK_LINES][SCREENMSG_RANK_TEXT], const char (*names)[20],
                               const SI32* points);

    SI32 m_siMsgCount;
    SI32 m_siMsgTimer;
    char m_szMsg[SCREENMSG_LINES][SCREENMSG_TEXT];
    UI32 m_uiMsgColor[SCREENMSG_LINES];
    UI32 m_uiMsgShadow[SCREENMSG_LINES];
    UI32 m_uiRankTime;
    char m_szRankTitle[SCREENMSG_RANK_TEXT];
    char m_szRank1[SCREENMSG_RANK_LINES][SCREENMSG_RANK_TEXT];
    char m_szRank2[SCREENMSG_RANK_LINES][SCREENMSG_RANK_TEXT];
    Slot m_clSlot[SCREENSLOT_COUNT];
    UI32 m_uiQuestTime[SCREENMSG_QUEST_TYPES];
    char m_szQuestPrev[SCREENMSG_QUEST_TYPES][SCREENMSG_TEXT];
    char m_szQuestDisplay[SCREENMSG_QUEST_TYPES][SCREENMSG_TEXT];
    UI8 m_uiQuestComplete[SCREENMSG_QUEST_TYPES];
    char m_szPersonal[SCREENMSG_PERSONAL_LINES][SCREENMSG_TEXT];
    SI32 m_siPersonalCount;
    SI32 m_siPersonalTimer;
    SI32 m_siFullScreen;
    std::unique_ptr<platform::TextFont> m_pclFont;
    bool m_bRankShown;  // the ranking was drawn this frame, so the score panel follows
    UI32 m_uiTextColor = 0;
};

#pragma once
// The instant dungeon's three dialogs: the status list of the guilds inside (299), the run overlay
// with its clock and scores in sprite digits (300) and the board of the ranking and the hall of fame
// (298). The server sends every value; only the overlay counts its clock down between updates.
#include <vector>

#include "NLib/NSprFile.h"
#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CListBox;

// 8052 and 8054: ten of them form a page, then the page and the last page.
struct sInstantDungeonRankEntry {
    UI8 uiHallOfFame;  // 0 marks an empty hall-of-fame row
    UI8 uiPad[7];
    SI32 siMark;
    char szGuildName[16];
    SI32 siScore;
    SI32 siClearTimeMs;
    SI16 siYear, siMonth, siDayOfWeek, siDay, siHour, siMinute, siSecond, siMilliseconds;
};
VARDUN_WIRE_RECORD(sInstantDungeonRankEntry, kInstantDungeonBoardEntry);
static_assert(offsetof(sInstantDungeonRankEntry, siMark) == 8 && offsetof(sInstantDungeonRankEntry, szGuildName) == 12 &&
              offsetof(sInstantDungeonRankEntry, siScore) == 28 && offsetof(sInstantDungeonRankEntry, siYear) == 36 &&
              offsetof(sInstantDungeonRankEntry, siDay) == 42);

// The list-box cell of a guild mark: the image file by mark / 256 and the frame the marks give;
// false when the mark has none.
bool GuildMarkCell(SI32 mark, SI16& image, SI16& frame);

class CNInstantDungeonStatusDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_INSTANTDUNGEONSTATUS;
    enum : SI16 { ID_CONTENTS = 49, ID_LIST = 50 };

    ~CNInstantDungeonStatusDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    // Fills the list once per opening; later answers change nothing. A body shorter than the six
    // entries fills nothing.
    void SetStatusList(const UI8* body, UI32 size);
    CListBox* GetList() const;

private:
    bool m_bListFilled = false;
    dungeondialogs::cltControlSet m_clControls;
};

// What one digit or picture of the overlay draws.
struct sRunDraw {
    SI32 siSprite;  // one of CNInstantDungeonRunInfoDlg's pictures
    SI32 x, y, frame;
};

class CNInstantDungeonRunInfoDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_INSTANTDUNGEONRUNINFO;
    enum : SI32 { SPR_TIME, SPR_SCORE, SPR_BEST, SPR_SKULL, SPR_PIRATE_TIME, SPR_KILLS, SPR_COUNT };
    enum : SI32 { KIND_CLOCK = 0, KIND_SCORE = 1, KIND_BEST = 2, KIND_SKULL = 3, KIND_PIRATE_CLOCK = 4,
                  KIND_KILLS = 5, KIND_MARK = 100 };
    static constexpr UI32 kRunMs = 1'800'000, kBonusMs = 300'000;
    static constexpr UI32 kGuildCapMs = 3'600'000, kPirateCapMs = 2'700'000;

    CNInstantDungeonRunInfoDlg();
    void Create() override;
    void DrawFront(SI16 x, SI16 y) override;
    void SetRunInfo(const sMsgInstanceRunInfo& info);
    // Draws one value (the clock kinds count down first).
    void DrawRunValue(SI32 x, SI32 y, SI32 value, SI32 kind);
    // The draws of one value without the countdown; the mark kind draws through the marks instead.
    static void RunValueDraws(SI32 x, SI32 y, SI32 value, SI32 kind, std::vector<sRunDraw>& out);
    // Takes the time passed off the clock once more than a second has gone by; a time above the cap
    // is held at it.
    void CountDown(UI32 cap);

    UI32 GetRemainMs() const { return m_uiRemainMs; }
    SI32 GetScore() const { return m_siScore; }
    SI32 GetSecond() const { return m_siSecond; }
    SI16 GetMode() const { return m_siMode; }

private:
    CSprFile m_spr[SPR_COUNT];
    UI32 m_uiRemainMs = kRunMs;
    UI32 m_uiLastTick = 0;
    SI32 m_siScore = 0;
    SI32 m_siSecond = 0;
    SI16 m_siMode = 0;
    std::vector<sRunDraw> m_clDraws;
};

class CNInstantDungeonBoardDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_INSTANTDUNGEONBOARD;
    enum : SI16 {
        ID_RANKING = 40,
        ID_HALL_OF_FAME = 41,
        ID_LIST = 42,
        ID_HOF_PREV = 43,
        ID_HOF_NEXT = 44,
        ID_PAGE = 45,
        ID_RANK_PREV = 46,
        ID_RANK_NEXT = 47,
    };
    static constexpr SI32 kMaxPage = 50;

    ~CNInstantDungeonBoardDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void ShowRanking();
    void ShowHallOfFame();
    // A page body (ten entries) of page p of q.
    void SetRankingList(const UI8* body, UI32 size, SI32 page, SI32 lastPage);
    void SetHallOfFameList(const UI8* body, UI32 size, SI32 page, SI32 lastPage);

    SI32 GetPage() const { return m_siPage; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    void ShowView(bool ranking);
    void SetList(const UI8* body, UI32 size, SI32 page, SI32 lastPage, bool ranking);
    void Page(SI32 step, bool ranking);
    void SendPage(bool ranking) const;

    SI32 m_siPage = 1;
    SI32 m_siMaxPage = kMaxPage;
    dungeondialogs::cltControlSet m_clControls;
};

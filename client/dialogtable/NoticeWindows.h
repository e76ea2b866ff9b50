#pragma once
// The notice windows and the info window of the older tool-window interface. They have no window
// of their own in this system: each keeps its state (caption, text, shown flag), and every notice
// shown in one of them is also written to the client's error log, so that it is not lost. With the
// interface switch of the client settings on, notices go to the error-print dialogs 150 and 151
// instead.
#include <string>

#include "NLib/NDataTypes.h"
#include "NLib/NLog.h"

class CNoticeWindows {
public:
    static constexpr size_t kTextSize = 7168;  // 7,167 characters and the terminator
    static constexpr size_t kTitleSize = 1024;
    static constexpr size_t kPendingSize = 36112;

    // Both windows, hidden.
    void Create(void* instance, void* parent);
    // Back to a new object's state.
    void Reset() { *this = CNoticeWindows(); }
    bool IsCreated() const { return m_bCreated; }

    // A formatted notice in window A (dialog 150 with the interface switch). Nothing while the
    // client's watch mode is on. The text is cut at 7,167 characters.
    void ShowNotice(bool bringToFront, const char* title, const char* format, ...) NLIB_PRINTF(4, 5);
    // The same in window B (dialog 151); the watch mode does not stop it.
    void ShowNotice2(const char* title, const char* format, ...) NLIB_PRINTF(3, 4);
    // Collects text for window B; mode -1 with an empty text, or kind 9, shows what was collected.
    void AppendPending(SI32 mode, const char* text, SI32 kind);
    void FlushPending();

    // The close box or Cancel: the window is hidden until the next notice.
    void CloseA() { bShownA = false; }
    void CloseB() { bShownB = false; }

    const char* GetText() const { return m_szText; }
    const char* GetTitle() const { return m_szTitle; }
    const char* GetPending() const { return m_szPending; }

    // Each window's caption and edit text as last set.
    std::string strCaptionA, strEditA, strCaptionB, strEditB;
    bool bShownA = false;
    bool bShownB = false;
    bool bBroughtToFront = false;  // window A was asked to come to the front
    SI32 siShowCountA = 0;
    SI32 siShowCountB = 0;

private:
    void ShowInDialog(SI16 index, const char* title, const char* text);
    // Logged, then shown in window B (dialog 151 with the interface switch).
    void ShowInB(const char* title, const char* text);
    void Log(const char* title, const char* text) const;

    bool m_bCreated = false;
    char m_szText[kTextSize] = {};
    char m_szTitle[kTitleSize] = {};
    char m_szPending[kPendingSize] = {};
};
extern CNoticeWindows g_NoticeWindows;

// The info window on the tool bar: the player's money, refreshed every second.
class CInfoWindow {
public:
    static constexpr UI32 kTimerMs = 1000;
    static constexpr size_t kMoneyTextSize = 64;

    void Create(void* instance, void* parent);
    bool IsCreated() const { return m_bCreated; }
    // Text control 1446.
    void SetText(const char* text) { strText = text ? text : ""; }
    // The window timer: in program mode 2 with a player character, its money with commas into text
    // control 1448.
    void OnTimer();

    std::string strText;
    char szMoney[kMoneyTextSize] = {};

private:
    bool m_bCreated = false;
};
extern CInfoWindow g_InfoWindow;

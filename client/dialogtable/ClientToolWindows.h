#pragma once
// The five debug tool windows of the main object's slots 19 to 23, without a window of their own: each
// keeps its open state and its rectangle (remembered when it closes, given back when it opens
// again), and while it is open its timer writes what the window would show to the debug-output
// channel. Window 1 shows a chosen character, 2 nothing, 3 the profiler, 4 the server's command
// log, 5 the characters on the player's map. They are developers' and operators' tools, never a
// player's, and there is no native dialog window to build them from, so their text goes where
// developer traces go.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/cltCommonLogic.h"

struct sToolWindowRect {
    SI32 left = 0;
    SI32 top = 0;
    SI32 right = 0;
    SI32 bottom = 0;
    bool operator==(const sToolWindowRect&) const = default;
};

class CToolWindow : public cltToolWindow {
public:
    // The dialog resource it stands for and its timer period (0: no timer).
    CToolWindow(cltCommonLogic* main, SI32 resource, UI32 timerMs);

    bool Toggle(bool show) override;
    bool IsOpen() const { return m_bOpen; }
    bool IsShown() const { return m_bOpen && m_bShown; }
    SI32 GetResource() const { return m_siResource; }
    // The rectangle while open (the player may move it); the one remembered at the last closing.
    const sToolWindowRect& GetRect() const { return m_clRect; }
    void MoveTo(const sToolWindowRect& rect) { m_clRect = rect; }
    bool HasRememberedRect() const { return m_bRemembered; }
    const sToolWindowRect& GetRememberedRect() const { return m_clRemembered; }

    // The selected value (window 1: the chosen char unique); 0 in the others.
    virtual SI32 GetSelectedValue() const { return 0; }
    // A push button of the window's resource; false for a control it has no behaviour for.
    virtual bool PressButton(SI32 control);
    // What the window shows, one line or row each.
    const std::vector<std::string>& GetLines() const { return m_lines; }

    // The window's timer: once its period has passed since it started or last ran, while open.
    void Tick(UI32 nowMs);

    static constexpr sToolWindowRect kDefaultRect{0, 0, 320, 240};

protected:
    // WM_INITDIALOG and WM_TIMER.
    virtual void OnOpen() {}
    virtual void OnTimer() {}
    // Writes the lines to the debug-output channel.
    void Trace() const;

    cltCommonLogic* m_pMain;
    std::vector<std::string> m_lines;

private:
    SI32 m_siResource;
    UI32 m_uiTimerMs;
    UI32 m_uiLastTimer = 0;
    bool m_bOpen = false;
    bool m_bShown = false;
    bool m_bRemembered = false;
    sToolWindowRect m_clRect = kDefaultRect;
    sToolWindowRect m_clRemembered;
};

// Window 1: the description of the character with the chosen char unique.
class CCharInfoWindow : public CToolWindow {
public:
    static constexpr SI32 kCharUniqueEdit = 1208;
    static constexpr SI32 kConfirmButton = 1209;
    explicit CCharInfoWindow(cltCommonLogic* main) : CToolWindow(main, 257, 1000) {}
    SI32 GetSelectedValue() const override { return m_siCharUnique; }
    // What the char-unique box holds (at most 100 characters are read).
    void SetEditText(const char* text);
    bool PressButton(SI32 control) override;
    // The information text (control 1128).
    const std::string& GetInfoText() const { return m_strInfo; }

protected:
    void OnTimer() override;

private:
    std::string m_strEdit;
    std::string m_strInfo;
    SI32 m_siCharUnique = 0;
};

// Window 2: an idle copy of window 1's resource.
class CIdleToolWindow : public CToolWindow {
public:
    explicit CIdleToolWindow(cltCommonLogic* main) : CToolWindow(main, 257, 1000) {}
};

// Window 3: the profiler's samples once a second.
class CProfileWindow : public CToolWindow {
public:
    static constexpr SI32 kResetButton = 1643;
    explicit CProfileWindow(cltCommonLogic* main) : CToolWindow(main, 447, 1000) {}
    bool PressButton(SI32 control) override;
    static constexpr const char* kColumns[5] = {"PROFILE(\xC3\xCA\xB4\xE7 \xB0\xBB\xBD\xC5)", "Calls", "Time",
                                                "Time/Call", "Time/Frame"};

protected:
    void OnOpen() override;
    void OnTimer() override;

private:
    bool m_bReset = false;
    bool m_bProfiling = false;
    SI32 m_siHighestCalls = 0;
};

// Window 4: the server's command log; the server's code adds the rows.
class CCommandLogWindow : public CToolWindow {
public:
    static constexpr SI32 kResetButton = 2093;
    explicit CCommandLogWindow(cltCommonLogic* main) : CToolWindow(main, 642, 0) {}
    bool PressButton(SI32 control) override;
    void AddRow(const char* time, const char* command);
    bool IsResetAsked() const { return m_bReset; }

private:
    bool m_bReset = false;
};

// Window 5: the characters on the player's map every 3 seconds.
class CCharListWindow : public CToolWindow {
public:
    static constexpr SI32 kRefreshButton = 2333;
    explicit CCharListWindow(cltCommonLogic* main) : CToolWindow(main, 643, 3000) {}
    bool PressButton(SI32 control) override;

protected:
    void OnTimer() override;

private:
    void Refresh();
};

// The create step's tool windows: 1, 2, 3 and 5, and 4 in the server.
void CreateClientToolWindows(cltCommonLogic* main);
// The timers of the open windows, once a pass.
void StepToolWindows(cltCommonLogic* main, UI32 nowMs);

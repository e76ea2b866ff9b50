#pragma once
// The older options window: the client settings as check boxes and a subtitle box. It has no window
// of its own in this system; it keeps its controls' state, and a change of a control does what the
// window did (the settings record, the sound, the notice, the start-up files and, in game, the
// refusal messages to the game server).
#include <map>
#include <string>

#include "NLib/NDataTypes.h"

// The window's controls.
enum : SI32 {
    OPTION_EFFECTS = 1215,
    OPTION_MUSIC = 1216,
    OPTION_SCREEN_800 = 1754,
    OPTION_SCREEN_1024 = 1755,
    OPTION_MINIMAP = 1681,
    OPTION_USER_MENU = 1760,
    OPTION_REFUSE_WHISPER = 1679,
    OPTION_REFUSE_TRADE = 1680,
    OPTION_REFUSE_QUIZ = 1759,
    OPTION_REFUSE_LUXURY = 1761,
    OPTION_REFUSE_PARTY = 1762,
    OPTION_REFUSE_FRIEND = 1763,
    OPTION_REFUSE_SUMMON_EVOLVE = 1764,
    OPTION_REFUSE_SHIP = 1765,
    OPTION_REFUSE_ADS = 1766,
    OPTION_REFUSE_MINIGAME = 1767,
    OPTION_WINDOWED = 2267,
    OPTION_FULL_SCREEN = 2268,
    OPTION_FIX_WINDOWS = 2269,
    OPTION_SUBTITLE = 1989,
    OPTION_PLAY_TIME = 1092,
};

class COptionsWindow {
public:
    // Hidden, with the subtitle box's two items (texts 2387 and 2388).
    void Create(void* instance, void* parent);
    bool IsCreated() const { return m_bCreated; }
    // Every box from the settings record, then the window is hidden, or shown after asking for the
    // play time (265 with the player's char unique) when the player's character exists.
    void Toggle();
    // The player changed a check box.
    void OnCheck(SI32 control, bool checked);
    // The player chose a subtitle item (0 or 1; -1 none).
    void OnSubtitle(SI32 selection);
    // Cancel and the close box hide the window.
    void Close();

    bool IsChecked(SI32 control) const;
    bool IsEnabled(SI32 control) const { return !m_disabled.count(control); }
    SI32 siSubtitleSelection = -1;
    std::string strSubtitleItems[2];
    std::string strPlayTime;  // control 1092
    std::string strCaption;   // the window's caption: the options dialog's play-time text

private:
    void SetFromSettings();
    void ShowModeNotice();

    bool m_bCreated = false;
    std::map<SI32, bool> m_checked;
    std::map<SI32, bool> m_disabled;
};
extern COptionsWindow g_OptionsWindow;

// Shows or hides the older options window.
void ToggleOptionsWindow();
// On entering the game: the options dialog's own when row 32 holds it; else the music as the
// settings say, and the four refusal flags to the game server (148, 150, 152, 154) when the
// player's character exists. Only in game state 9.
void SendOptionsToServer();
// Text 2204 with months of 31 days, days, hours, minutes and seconds into the play-time box.
void ShowPlayTime(SI32 seconds);

#pragma once
// What the accelerator commands and the chat input ask of the dialogs they talk to: each face is
// implemented by the dialog class named at it (the stand-in until that class is built); the core
// reaches it through cltClient::GetDialogFace.
#include "NLib/NDataTypes.h"
#include "client/dialogtable/InfoBookFace.h"
#include "client/requests/DialogActionPump.h"
#include "interface/CDialogController.h"

class cltMapClient;

// CNChatDlg (195): the chat window's queued actions (the action pump), its input line (the commands
// and the window procedure's Enter key) and the megaphone question (the chat input).
class cltChatFace {
public:
    virtual ~cltChatFace() = default;
    virtual bool PopRequest(sChatAction* action) = 0;
    // Whether the input line holds the keyboard focus; Tab and Shift+Tab then walk the tabs.
    virtual bool IsInputFocused() const = 0;
    virtual void NextTab() = 0;
    virtual void PrevTab() = 0;
    // The keyboard focus goes to the input line.
    virtual void FocusInput() = 0;
    // The megaphone line waits for the player's confirmation; the answer sends it.
    virtual void ConfirmMegaphone(SI32 mode, SI32 value, const char* text) = 0;
    // The current tab, which the options dialog keeps when its keep-chat-tab option is on.
    virtual UI16 GetTab() const = 0;
};

// CNResidentsDlg (135): the notice lines of the chat window are shown there too, in its own colours.
class cltResidentsFace {
public:
    virtual ~cltResidentsFace() = default;
    virtual void AddNotice(const char* name, const char* text) = 0;
    // Open (asking for the list) or close; a player without a home village gets a notice.
    virtual void Toggle() = 0;
};

// CNSoundOnOffDlg (32): the options dialog of the game screen.
class cltSoundOnOffFace {
public:
    virtual ~cltSoundOnOffFace() = default;
    // Alt+1 to Alt+5 run the key binding dialogs.
    virtual bool IsKeyBindingOptionOn() const = 0;
    // The answer of the play time (266): the total seconds and the second counter.
    virtual void SetPlayTime(SI32 totalSeconds, SI32 secondCounter) = 0;
    // On entering the game (5): the music and the four refusal flags to the game server.
    virtual void SendOptionsToServer() = 0;
    // The server's answer 7606: the box's state, without an event.
    virtual void SetPuchikomiCheck(bool checked) = 0;
    // The chat window's chosen tab while the keep-chat-tab option is on: kept and written to the
    // settings file.
    virtual void KeepChatTab(SI16 tab) = 0;
    // The option to refuse duel requests (the PVP mode box) is on.
    virtual bool IsDuelRefused() const = 0;
    // The option that hides the question desk's mini button is on.
    virtual bool IsHelperButtonHidden() const = 0;
    // The option that hides the game tips is on.
    virtual bool IsGameTipHidden() const = 0;
};

// CNMyKeyDlg (355): the key binding of Alt+1 to Alt+5.
class cltMyKeyFace {
public:
    virtual ~cltMyKeyFace() = default;
    virtual void RunKeyBinding(UI16 commandId) = 0;
};

// CNMagicInfoDlg (27): the quick slot chosen by Ctrl and a digit, and the book shown or hidden.
class cltMagicInfoFace {
public:
    virtual ~cltMagicInfoFace() = default;
    virtual void SelectQuickSlot(SI32 slot) = 0;
    virtual void Toggle() = 0;
};

// CNCharStatusDlg (92): shown and hidden by the status-window command, its summon page's slot
// taken in or out by F6 to F8.
class cltCharStatusFace {
public:
    virtual ~cltCharStatusFace() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual void TakeInOut(SI32 slot) = 0;
};

// CNMiniMapDlg (138): its size mode and its position line, the map picture of each map load and the
// quest NPCs the character drawing sees.
class cltMiniMapFace {
public:
    virtual ~cltMiniMapFace() = default;
    // Between the corner icon and the normal view.
    virtual void SwitchSizeMode() = 0;
    // The title line (ignored in the corner icon).
    virtual void SetText(const char* text) = 0;
    virtual void SetMap(const char* path, cltMapClient* map, SI32 mapIndex) = 0;
    virtual void SetMiniMode(bool mini) = 0;
    virtual void ClearNpcMarkers() = 0;
    virtual void AddNpcMarker(SI32 kind, SI16 mapIndex, SI16 x, SI16 y) = 0;
};

// CNHintDlg (124): a help topic by name.
class cltHintFace {
public:
    virtual ~cltHintFace() = default;
    virtual void ShowTopic(const char* topic) = 0;
};

// CNPrivateChatDlg (139 to 148): the whisper windows, as the whisper store routes lines to them.
class cltPrivateChatFace {
public:
    virtual ~cltPrivateChatFace() = default;
    // The partner id equals id and, with a name given, both names are non-empty and equal.
    virtual bool IsPartner(SI32 id, const char* name) const = 0;
    virtual SI32 GetPartnerId() const = 0;
    virtual bool IsAccepted() const = 0;
    virtual void SetPartner(SI32 id, const char* name, SI32 level) = 0;
    virtual void AddLine(const char* speaker, const char* text) = 0;
    // The partner is not there (a whisper line's result -2).
    virtual void AddAbsentLine() = 0;
    // One line of the chat log while the save-log box is ticked.
    virtual void WriteLog(const char* speaker, const char* listener, const char* text) = 0;
    virtual void SetMinimized(SI32 mode) = 0;
};

// The small windows that minimise into one of the four icon places at the right edge (party,
// letter, help button): the place each holds, 0 for none.
class cltMinimisedPlaceFace {
public:
    virtual ~cltMinimisedPlaceFace() = default;
    virtual SI16 GetMinimisedPlace() const = 0;
};

// CNCharStatusQuestDlg (199): the quest command and the status menu toggle it; its own Show keeps
// the visible flag and reports the quest condition of opening it.
class cltQuestStatusFace {
public:
    virtual ~cltQuestStatusFace() = default;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    virtual bool IsWindowShown() const = 0;
    void ToggleWindow() {
        if (IsWindowShown()) HideWindow();
        else ShowWindow();
    }
};

#pragma once
// What the client core asks of the dialogs that show its notices and its status. Each face is
// implemented by the dialog class named at it (the stand-in until that class is built); the core
// reaches it through cltClient::GetDialogFace.
#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

// CNNotifyMsgDlg (16): a notice under a title. The core also makes it the owner of the message boxes
// the clicks ask (the confirming gate, the Santa gate), so that it answers them.
class cltNotifyMsgFace {
public:
    virtual ~cltNotifyMsgFace() = default;
    virtual void ShowText(const char* title, const char* text) = 0;
};

// CNStatusBarDlg (13): the version text "[world_v.version]", and its link byte (the mouse is over a
// web link).
class cltStatusBarFace {
public:
    virtual ~cltStatusBarFace() = default;
    virtual void SetVersionText(const char* text) = 0;
    virtual bool IsLinkSet() const = 0;
};

// CNErrorPrintDlg (150) and CNErrorPrint1Dlg (151): the notices of the interface switch.
class cltErrorPrintFace {
public:
    virtual ~cltErrorPrintFace() = default;
    // A text of 260 characters or more leaves the title as it is.
    virtual void SetTitleText(const char* text) = 0;
    virtual void SetText(const char* text) = 0;
};

// CNDailyQuestDlg (152), CNDailyQuest2Dlg (314), CNDailyQuest3Dlg (326): the player's answer to the
// notice box's question, 0 confirmed and 1 declined (152 asks the reward kind and takes the answer as
// its reward mode).
class cltDailyQuestAnswerFace {
public:
    virtual ~cltDailyQuestAnswerFace() = default;
    virtual void AnswerGiveUp(SI32 answer) = 0;
};

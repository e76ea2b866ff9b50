#pragma once
// What the quest manager fills in the NPC quest dialogs (the old one, 37, and the new one, 89) and
// hands the reward-item selection dialog (286). The client core answers the dialog of an index as
// such a view while it is built; the dialogs implement them.
#include "NLib/NDataTypes.h"

struct cltQuestReward;

class cltQuestDialogView {
public:
    virtual ~cltQuestDialogView() = default;
    // The dialog's title, and its NPC name line.
    virtual void SetQuestTitle(const char* text) = 0;
    virtual void SetNpcName(const char* text) = 0;
    virtual void SetPrerequisiteText(const char* text) = 0;
    // The quest text, in the text control beside the image panel or in the wide one.
    virtual void SetQuestText(const char* text, bool wide) = 0;
    virtual void ShowImagePanel(bool show) = 0;
    // An image control (0 or 1) with its sprite file and frame; an empty file clears it.
    virtual void SetImage(SI32 control, const char* file, SI32 frame) = 0;
    virtual void SetRewardText(const char* text) = 0;
    // The old dialog's progress text and its three buttons.
    virtual void SetProgressText(const char* text) = 0;
    virtual void EnableButtons(bool accept, bool going, bool complete) = 0;
    // The new dialog's button sets (0 accept, 1 completion), its next button and the quest type
    // selected in it.
    virtual void ShowButtonSet(SI32 set) = 0;
    virtual void DisableNextButton() = 0;
    virtual bool IsButtonMode() const = 0;
    virtual SI32 GetSelectedQuestType() const = 0;
};

class cltSelectRewardView {
public:
    virtual ~cltSelectRewardView() = default;
    virtual void SetReward(const cltQuestReward& reward, SI32 questType, SI32 questUnique) = 0;
};

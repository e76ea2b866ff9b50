#pragma once
// The general meeting of a city hall's stock holders: the tab (user tab 4) with the meeting's state,
// its dates and the buttons to propose, accept and vote; the vote dialog (201) with the voters for
// and against, the vote buttons and the participants' chat; and the invitation letter (200) the
// server opens to ask a stock holder to attend. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CDialogController.h"

class CNCityhallGeneralMeetingDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_GeneralMeeting.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallgeneralmeeting";
    enum : SI32 { MAP_SUGGEST = 0, MAP_ACCEPT = 1, MAP_EXPLAIN = 2, MAP_START = 3, MAP_REMAINING = 4, MAP_VOTE = 5 };
    static constexpr SI32 kQuestCondition = 151;
    static constexpr SI32 kJoinLevel = 100;  // watches the vote with a vote of his own without shares

    void InitDlg() override;
    void Action() override;
    void Show() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    // The meeting's state into "editbox_explain".
    void ShowState();
    // The start date and the time left; once none is left the meeting counts as ended.
    void ShowDates();
    bool IsEnded() const { return m_bEnded; }

private:
    bool m_bEnded = false;
};

class CNCityhallGeneralMeeting2Dlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_CITYHALLGENERALMEETING2;
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_Cityhall_GeneralMeeting2.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallgeneralmeeting2";
    // Both count boxes once shared 65: the against-count has its own.
    enum : SI16 {
        ID_FRAME = 54,
        ID_CANDIDATE = 55,
        ID_LABEL12 = 56,
        ID_LABEL13 = 57,
        ID_LABEL22 = 58,
        ID_AGREE = 59,
        ID_OPPOSE = 60,
        ID_REFRESH = 61,
        ID_AGREE_LIST = 62,
        ID_OPPOSE_LIST = 63,
        ID_OPPOSE_COUNT = 64,
        ID_AGREE_COUNT = 65,
        ID_CHAT = 66,
        ID_CHAT_INPUT = 67,
    };
    enum : SI16 { MSG_AGREE = 0, MSG_OPPOSE = 1 };
    static constexpr SI16 kX = 400;
    static constexpr SI16 kY = 100;
    static constexpr SI16 kViewOnlyShrink = 140;

    ~CNCityhallGeneralMeeting2Dlg() override;
    // A second call deletes the dialog.
    void Create() override;
    // The lists again when the city hall marks a new meeting record.
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // true: only watching, without the vote buttons and the chat, 140 pixels lower.
    void SetViewOnly(bool viewOnly);
    // A participant's line into the chat.
    void AddChatLine(const char* name, const char* text);
    void FillLists();
    void OnEvent(SI32 event, SI32 controlId);

    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Ask(SI32 text, SI16 number);
    void SendChat();

    ministry::cControls m_controls;
};

class CNGeneralMeetingLetterDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_GENERALMEETINGLETTER;
    static constexpr const char* kLayoutFile = "NInterface/Data/DLG_GeneralMeetingLetter.ddf";
    static constexpr const char* kDialogName = "dialog_generalmeetingletter";
    // The second static once shared 51 with the question: it has its own.
    enum : SI16 { ID_NOTE = 50, ID_QUESTION = 51, ID_OK = 52, ID_CANCEL = 53 };
    static constexpr SI32 kMaxVillages = 10;
    static constexpr SI16 kX = 400;
    static constexpr SI16 kY = 100;

    ~CNGeneralMeetingLetterDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void Clear();
    // An 11th village is not kept.
    void AddVillage(SI32 village);
    // The question for the village at the index (0 when none is kept).
    void ShowVillage();
    // Clears the letter, keeps the villages (0 is none), and asks for the first.
    void SetVillages(const SI32* villages, SI32 count);
    void OnEvent(SI32 event, SI32 controlId);

    SI32 GetVillageCount() const { return m_siCount; }
    SI32 GetVillage(SI32 i) const { return i >= 0 && i < kMaxVillages ? m_siVillage[i] : 0; }
    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    ministry::cControls m_controls;
    SI32 m_siVillage[kMaxVillages] = {};
    SI32 m_siCount = 0;
    SI32 m_siIndex = 0;  // the village asked for
};

namespace cityhall {

// The open city hall's general-meeting record, null without a manager.
cltGeneralMeeting* Meeting();
// The candidate's name of a record, terminated.
void CandidateName(const cltGeneralMeeting& meeting, char (&out)[21]);

}  // namespace cityhall

#pragma once
// Seasonal windows: CNChristmasQuestDlg (293) lets the player pick one of the three Christmas quests
// and hands it to the NPC quest dialog; CNNewYearDlg (294) is the blinking new-year gift button that
// goes away by itself five minutes after it came.
#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"
#include "platform/SystemTime.h"

class CListBox;
class CButton;

class CNChristmasQuestDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_CHRISTMASQUEST;
    enum : SI16 { ID_PORTRAIT = 863, ID_EXPLAIN = 864, ID_LIST = 865, ID_START = 866 };
    // The quest types of the rows, in order.
    static constexpr SI32 kQuestTypes[3] = {24, 25, 26};
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // The chosen row's quest in the NPC quest dialog; nothing while that dialog is open.
    void StartQuest();
    CListBox* GetList() const;
    SI32 GetSelectedRow() const { return m_siSelectedRow; }

private:
    SI32 m_siSelectedRow = -1;
};

class CNNewYearDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_NEWYEAR;
    enum : SI16 { ID_CHECK = 895 };
    static constexpr UI32 kActionMs = 100;
    static constexpr SI32 kOpenMinutes = 5;
    static constexpr SI32 kBlinkCycle = 30;  // actions: three blinks every three seconds
    static const sMallLayout& Layout();

    CNNewYearDlg();
    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    static SI32 GetBlinkCounter() { return s_siBlink; }
    static const platform::SYSTEMTIME& GetCloseTime() { return s_clCloseTime; }

private:
    // shared by every instance, as the client keeps one closing time
    static SI32 s_siBlink;
    static bool s_bCloseTimeSet;
    static platform::SYSTEMTIME s_clCloseTime;
};

#pragma once
// The hidden quest (317): a daily quest's acceptance turned, by a draw, into the offer of the hidden
// quest. OK takes the offer as the hidden quest, Cancel as the plain one; the close button takes
// nothing.
#include <memory>
#include <vector>

#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CListView;

class CNHiddenQuestDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_HIDDENQUEST;
    static constexpr SI32 kHiddenItem = 13321;
    enum : SI16 { ID_PICTURE = 257, ID_EXPLAIN = 258, ID_OK = 259, ID_CANCEL = 260 };

    CNHiddenQuestDlg();
    ~CNHiddenQuestDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);

    // The offer at the index of the whole list (30 or 100 offers) is the one answered.
    void SetDailyQuest2Offer(SI16 index, const sDailyQuest2Offer* offers);
    void SetDailyQuest3Offer(SI16 index, const sDailyQuest3Offer* offers);

    CListView* GetPicture() const { return m_pPicture.get(); }
    CEditBox* GetExplain() const { return m_pExplain.get(); }

private:
    void ShowAnnouncement(SI32 textNumber);
    // OK sets the hidden flag (an empty offer sends nothing), Cancel clears it.
    void Answer(bool hidden);

    std::vector<sDailyQuest2Offer> m_quest2;
    std::vector<sDailyQuest3Offer> m_quest3;
    bool m_bBuilt = false;
    SI16 m_siIndex = 0;
    SI32 m_siRewardMode = 0;  // always the item reward
    SI16 m_siQuest2Mode = 0;
    SI16 m_siQuest3Mode = 0;
    std::unique_ptr<CListView> m_pPicture;
    std::unique_ptr<CEditBox> m_pExplain;
    std::unique_ptr<CButton> m_pOk;
    std::unique_ptr<CButton> m_pCancel;
};

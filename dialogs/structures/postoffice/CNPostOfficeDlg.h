#pragma once
// CNPostOfficeDlg (173): the village post office's structure window. Every visitor gets the send
// item, send money, information, receive and record tabs (and, with switch 133, the group tab);
// the office's chief also the fee, tax, repair and resign tabs. The send tabs' questions are owned
// here and passed on. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"

class CNPostOfficeSendItemDlg;
class CNPostOfficeSendMoneyDlg;
class CNPostOfficeSendItem2Dlg;
class CNPostOfficeRecordDlg;

class CNPostOfficeDlg : public CNStrBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_POSTOFFICE;
    static constexpr SI32 kPortraitFrame = 5;
    static constexpr UI32 kActionInterval = 200;
    static constexpr SI32 kDefaultExplainText = 1738;
    static constexpr SI32 kQuestCondition = 179;

    void Create() override;
    // Boxes 0 and 1 go to the send-item tab, after which the record list is asked again whatever
    // the answer; 2 and 3 to the send-money tab; 10 and 11 to the group tab.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void ShowDefaultExplain() override;

    CNPostOfficeSendItemDlg* GetSendItemPage() const;
    CNPostOfficeSendMoneyDlg* GetSendMoneyPage() const;
    CNPostOfficeSendItem2Dlg* GetGroupPage() const;
    CNPostOfficeRecordDlg* GetRecordPage() const;
    // The user tab of the record page: 5 with the group tab, else 4.
    SI32 GetRecordTab() const { return m_siRecordTab; }

private:
    SI32 m_siRecordTab = 4;
};

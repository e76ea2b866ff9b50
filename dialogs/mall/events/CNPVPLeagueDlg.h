#pragma once
// CNPVPLeagueDlg (376): the player's league record, grade and group, his latest matches and the top
// ten; its buttons sign him up or withdraw him when the league's periods allow it.
#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CListBox;

class CNPVPLeagueDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_PVPLEAGUE;
    enum : SI16 {
        ID_PORTRAIT = 604,
        ID_NAME = 610,
        ID_LEVEL = 611,
        ID_SCORE = 612,
        ID_GRADE = 613,
        ID_REQUEST = 617,
        ID_CANCEL = 618,
        ID_LATEST = 619,
        ID_TOP = 621,
    };
    enum : SI16 { BOX_JOIN = 0, BOX_CANCEL = 1 };
    static constexpr UI32 kRefusedFlag = 32;  // the status bit that bars a sign-up
    static const sMallLayout& Layout();

    // A second Create closes the dialog; the first asks for the record.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    void SetLines(const char* score, const char* grade);
    // A row of the latest matches (list 0) or the top ten (list 1), appended.
    void AddRow(SI32 list, const char* const (&columns)[5]);
    void RequestJoin();
    void RequestCancel();
    CListBox* GetList(SI32 list) const;
};

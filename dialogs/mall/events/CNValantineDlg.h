#pragma once
// CNValantineDlg (382): the Valentine event's question, couple or alone; every way out sends one
// answer.
#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNValantineDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_VALANTINE;
    enum : SI16 { ID_QUESTION = 628, ID_COUPLE = 629, ID_SOLO = 630 };
    static constexpr SI32 kGiftItemUnique = 2781;
    static const sMallLayout& Layout();

    // A second question while the dialog is open changes nothing.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;

private:
    void Answer(SI16 answer);
};

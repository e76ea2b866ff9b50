#pragma once
// CNNewItemMallInfoDlg (210): a buy went through: the product's name and the count, and the charge
// page. Answer 6828 opens it or reuses the open one.
#include "common/records/DialogIndexMall.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNNewItemMallInfoDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_NEWITEMMALLINFO;
    enum : SI16 { ID_TEXT1 = 248, ID_NAME = ID_TEXT1 + 2, ID_COUNT = ID_TEXT1 + 4, ID_CHARGE = 259, ID_CLOSE = 260 };
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Show(const sItemMallProduct& product, SI32 count);
    using CDialogController::Show;
};

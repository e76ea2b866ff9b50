#pragma once
// Small event windows: CNKindbloomDlg (283) takes the Kindbloom donation quest, CNAuctionEventDlg
// (290) shows an auction event's result.
#include "client/dialogtable/DialogIndex.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNKindbloomDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_KINDBLOOM;
    enum : SI16 { ID_ACCEPT = 817 };
    static constexpr SI32 kQuestType = 21;  // the Kindbloom quest's slot of the person's quests
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
};

class CNAuctionEventDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_AUCTIONEVENT;
    enum : SI16 { ID_IMAGE = 838, ID_CONGRA = 840 };
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // Kinds 0 to 5 pick the image's frame and the text; any other keeps both. The image shows.
    void SetResult(SI32 kind);
};

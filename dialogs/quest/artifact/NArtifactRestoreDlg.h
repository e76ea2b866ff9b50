#pragma once
// The artifact window's restore page (309): its layout and the work state the window reads; handing
// an item in and receiving its yield comes with the page's own work.
#include "client/dialogtable/DialogIndex.h"
#include "dialogs/quest/artifact/ArtifactPage.h"

class NArtifactRestoreDlg : public NArtifactPageDlg {
public:
    static constexpr SI16 kDialogId = DLG_ARTIFACTRESTORE;
    enum : SI16 { ID_GAUGE = 189, ID_CAPTION = 190 };

    explicit NArtifactRestoreDlg(CNArtifactBaseDlg* owner);
    ~NArtifactRestoreDlg() override;
    void Create(CDialogController* parent);
    void OnEvent(SI32 event, SI32 controlId);
    void RetMsgBox(bool, SI16, UI8*, SI16) override {}
    void Reset() override {}
};

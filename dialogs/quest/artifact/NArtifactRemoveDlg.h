#pragma once
// The artifact window's crystal removal page (308): its layout and the work state the window reads;
// choosing and removing crystals comes with the page's own work.
#include "client/dialogtable/DialogIndex.h"
#include "dialogs/quest/artifact/ArtifactPage.h"

class NArtifactRemoveDlg : public NArtifactPageDlg {
public:
    static constexpr SI16 kDialogId = DLG_ARTIFACTREMOVE;
    enum : SI16 { ID_REMOVE = 131, ID_CENTRED1 = 144, ID_CENTRED2 = 145, ID_GAUGE = 155 };

    explicit NArtifactRemoveDlg(CNArtifactBaseDlg* owner);
    ~NArtifactRemoveDlg() override;
    void Create(CDialogController* parent);
    void OnEvent(SI32 event, SI32 controlId);
    void Reset() override {}
};

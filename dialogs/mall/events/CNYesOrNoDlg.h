#pragma once
// CNYesOrNoDlg (369): a text and a yes and a no button; yes carries out the one action its opener
// chose: accept a residence invitation (mode 1), withdraw one's own question at the desk (mode 2)
// or take an elixir in place of the one in force (mode 3). It has no close button, so Escape leaves
// it open; opening it again while it stands changes its mode and text.
#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CNYesOrNoDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_YESORNO;
    enum : SI16 { ID_YES = 1013, ID_NO = 1014, ID_EXPLAIN = 1015 };
    enum : SI32 { MODE_NONE = 0, MODE_RESIDENT_INVITE = 1, MODE_QUESTION_PENDING = 2, MODE_ELIXIR_REPLACE = 3 };
    static constexpr size_t kNameSize = 20;
    static const sMallLayout& Layout();

    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;

    // Text 8917 with the inviter's name (its first 20 bytes) and the village's name.
    void OpenResidentInvite(const char* name, SI32 village);
    void OpenQuestionPending();
    void OpenElixirReplace();
    // The mode's request (mode 3: the elixir use dialog's, when it is open).
    void Execute();

    SI32 GetMode() const { return m_siMode; }

private:
    void Open(SI32 mode, const char* text);

    SI32 m_siMode = MODE_NONE;
    SI32 m_siVillageUnique = 0;
    char m_szInviterName[kNameSize + 1] = {};
};

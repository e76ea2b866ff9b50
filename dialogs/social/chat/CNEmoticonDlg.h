#pragma once
// The emoticon picker (265): a grid of one button per emoticon of the table, six to a row, beside
// the main chat window. A click sends the emoticon through the client's one-a-second throttle; the
// close control only hides the picker, which is built once.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "interface/CDialogController.h"

class CButton;
class cltEmoticonInfo;

class CNEmoticonDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_EMOTICON;
    static constexpr SI16 kFirstButton = 691;
    static constexpr SI32 kPerRow = 6;
    static constexpr SI16 kCell = 35;

    CNEmoticonDlg();
    ~CNEmoticonDlg() override;

    void Create() override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);

    // The leading entries whose frame count is 1 or more, at most 50.
    static SI16 CountEmoticons(const cltEmoticonInfo* table);
    SI16 GetCount() const { return m_siCount; }
    CButton* GetButton(SI32 i) const { return i >= 0 && i < static_cast<SI32>(m_Buttons.size()) ? m_Buttons[i].get() : nullptr; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    SI16 m_siCount = 0;
    bool m_bBuilt = false;
    std::vector<std::unique_ptr<CButton>> m_Buttons;
};

#pragma once
// CNTreasureBoxDlg (260): a treasure box opens with three seconds of a spinning question mark; then
// the use of the box goes into the main inventory window's operation queue, and the server's answer
// (or a refusal) shows what came out. The box leaving its slot meanwhile ends the opening without a
// request.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/cltItem.h"
#include "interface/CDialogController.h"

class CImageStatic;
class CStaticText;

class CNTreasureBoxDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_TREASUREBOX;
    enum : SI16 { ID_BOX = 668, ID_STATUS = 669 };
    static constexpr UI32 kOpeningMs = 3000;
    static constexpr UI32 kActionMs = 100;
    static constexpr SI32 kSteps = 13;
    static constexpr SI32 kUseCode = 20001;

    CNTreasureBoxDlg();
    ~CNTreasureBoxDlg() override;

    void Create() override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnControl(SI32 event, SI32 controlId);

    bool IsFree() const { return !m_bOpening && !m_bQueued; }
    // Nothing without an item or with a queue index that is no inventory window's.
    void Start(SI32 slot, const cltItem* box, SI16 queueIndex);
    // What came out of the box.
    void ShowResult(SI32 unique, SI32 count);
    // Why the box did not open.
    void ShowMessage(const char* text);

    bool IsOpening() const { return m_bOpening; }
    bool IsQueued() const { return m_bQueued; }
    SI32 GetStep() const { return m_siStep; }
    // The question mark's frame of the current step.
    SI32 GetQuestionFrame() const;
    CStaticText* GetStatus() const { return m_pStatus.get(); }
    CImageStatic* GetBox() const { return m_pBox.get(); }
    SI32 GetPictureImage() const { return m_siPictureImage; }
    SI32 GetPictureFrame() const { return m_siPictureFrame; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ShowItemPicture(SI32 unique);

    UI32 m_uiStart = 0;
    SI16 m_siQueueIndex = -1;
    cltItem m_clBox;
    SI32 m_siSlot = 0;
    bool m_bOpening = false;
    bool m_bQueued = false;
    SI32 m_siStep = 0;
    SI32 m_siPictureImage = -1;  // the global image and frame the picture shows
    SI32 m_siPictureFrame = -1;
    CSprFile m_clQuestion;
    std::unique_ptr<CImageStatic> m_pBox;
    std::unique_ptr<CStaticText> m_pStatus;
};

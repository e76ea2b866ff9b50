#pragma once
// CNDeathDlg (38): the player's character died. A looping picture of a fallen hero or heroine and a
// text with the killer's name and what the death cost; it goes by itself after 201 ticks of 200 ms.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CImageStatic;
class CStaticText;

class CNDeathDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_DEATH;
    static constexpr SI16 kLifeTicks = 200;  // deleted on the tick after this many
    enum : SI16 { ID_PICTURE = 1034, ID_TEXT = 1035 };

    CNDeathDlg();
    ~CNDeathDlg() override;

    void Create() override;
    // What a death cost and who caused it; a later death refills it and restarts its lifetime.
    void Open(SI64 money, SI32 exp, const char* killer);
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    // The picture of a character kind.
    static const char* PictureOfKind(SI32 kind);

    SI16 GetTicks() const { return m_siTicks; }
    SI16 GetFrame() const { return m_siFrame; }
    CImageStatic* GetPicture() const { return m_pPicture.get(); }
    CStaticText* GetTextBox() const { return m_pText.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Build();

    SI16 m_siFrame = 0;
    SI16 m_siTicks = 0;
    std::unique_ptr<CImageStatic> m_pPicture;
    std::unique_ptr<CStaticText> m_pText;
};

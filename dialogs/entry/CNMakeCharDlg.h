#pragma once
// CNMakeCharDlg (51): makes a character in the empty slot chosen in the character select. The
// player picks one of the four hero kinds, types a name and confirms; the dialog checks the name and
// sends the whole slot record, then hands back to the select dialog. A second Create closes it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CStaticText;
struct sCharSlotInfo;
namespace platform {
class TextFont;
}

class CNMakeCharDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MAKECHAR;
    static constexpr SI32 kKinds = 4;
    static constexpr SI32 kKeepAliveTicks = 20;
    enum : SI16 {
        ID_NAME = 1166,
        ID_MAKE = 1167,
        ID_BACK = 1169,
        ID_LABEL = 1169,
        ID_KIND = 1177,  // 1177 to 1180
    };
    enum : SI16 { MSG_CONFIRM = 0, MSG_REFUSED = 1 };

    CNMakeCharDlg();
    ~CNMakeCharDlg() override;

    void Create() override;
    // Highlights the kind button of the index (0 or more); -1 keeps the highlighted one.
    void SetKindImages(SI32 index);
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);
    // The request's record for the chosen kind and the typed name.
    void BuildRequest(sCharSlotInfo* out) const;

    // The kind of a kind index: 5 to 8, 5 for an index outside 0 to 3.
    static SI32 KindOf(SI32 index) { return index >= 0 && index < kKinds ? 5 + index : 5; }
    // The keep-alive counter every make dialog of the run shares.
    static SI32& TickCounter();

    SI32 GetChosenKind() const { return m_siChosenKind; }
    SI32 GetShownKind() const { return m_siShownKind; }
    CEditBox* GetNameBox() const { return m_pName.get(); }
    CButton* GetKindButton(SI32 i) const { return m_pKind[i].get(); }
    // The kind captions' font; null before Create or when no face could be opened.
    const platform::TextFont* GetCaptionFont() const { return m_pCaptionFont.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void PlaySound(const char* name) const;
    void CheckName();
    void ReopenSelect() const;

    SI32 m_siChosenKind = 0;
    SI32 m_siShownKind = -1;
    std::unique_ptr<CEditBox> m_pName;
    std::unique_ptr<CButton> m_pMake;
    std::unique_ptr<CButton> m_pBack;
    std::unique_ptr<CButton> m_pKind[kKinds];
    std::unique_ptr<CStaticText> m_pLabel;
    std::unique_ptr<platform::TextFont> m_pCaptionFont;
};

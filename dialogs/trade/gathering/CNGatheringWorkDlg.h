#pragma once
// The part the farming and mining dialogs share: the stopped flag, the item gathered with its count,
// cycle duration and remaining time, the start of the current cycle, the tally of the results and the
// progress sprite; the stop question's answer and the gathering answers the handlers give; the frame,
// the events forwarded to the dialog, and the picture, tally box, outline and caption both lay out.
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "dialogs/trade/gathering/GatheringParts.h"
#include "interface/CDialogController.h"

class CEditBox;
class CImageStatic;
class CInterfaceFactory;
class COutLine;
class CStaticText;

class CNGatheringWorkDlg : public CDialogBase {
public:
    static constexpr SI32 kTallyEntries = 20;
    static constexpr SI32 kTallyLineText = 8401;

    // The new interface's progress bar: its full width and its place in the dialog.
    CNGatheringWorkDlg(SI32 progressWidth, SI32 progressLeft, SI32 progressTop);
    ~CNGatheringWorkDlg() override;

    // The stop question (message 1): yes stops the work; yes or no takes the question off. A yes to
    // the rent question (message 0) with its data pays the rent.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void DrawBack(SI16 x, SI16 y) override;

    // The gathering-start answer: item, the farming dialog's (duration ms, count) or the mining
    // dialog's (count, duration ms), and the remaining seconds.
    virtual void StartWork(SI32 itemUnique, SI32 first, SI32 second, SI32 remaining) = 0;
    // One of the player's own results, added to the tally.
    void AddResult(const char* name, SI32 count) { AddHarvest(name, count); }
    // The time of the last start or result; with a stop answer of 0 or 1, clears the tally when the
    // dialog's stop check (the stopped flag) gives it.
    void Stamp(SI32 stopAnswer);
    // The remaining-time answer (seconds above 0).
    void SetRemaining(SI32 seconds);
    // The server's response value stopped the work.
    void SetStopped() { m_bStopped = true; }

    virtual void AddHarvest(const char* name, SI32 count);
    virtual void ClearTally();
    virtual void RefreshStatus() = 0;
    virtual void OnEvent(SI32 event, SI32 controlId) = 0;

    bool IsStopped() const { return m_bStopped; }
    SI32 GetItem() const { return m_siItem; }
    SI32 GetCount() const { return m_siCount; }
    SI32 GetDuration() const { return m_siDuration; }
    SI32 GetRemaining() const { return m_siRemaining; }
    UI32 GetCycleStart() const { return m_uiCycleStart; }
    const gathering::cltGatheringTally& GetTally() const { return m_clTally; }
    // The progress bar's width at the client's clock; -1 when none is drawn.
    SI32 ProgressWidth(SI32 fullWidth) const;
    CEditBox* GetTallyBox() const { return m_pTally.get(); }
    CImageStatic* GetImage() const { return m_pImage.get(); }

protected:
    // The status text's lines: the item line (as the dialog words it), the count, the tool in the
    // hand and the remaining time.
    // The item line is given when the item is above 0 and has a name (empty when the dialog shows
    // none); the remaining time shows when nonzero, or for mining only above 0.
    std::string StatusText(const char* itemLine, bool onlyPositiveRemaining) const;
    // The tally's lines shown in the edit box when there is one.
    virtual void ShowTally(const std::string& text);
    // The frame from the layout's entry with this dialog's callback (a plain one of that size without).
    void BuildFrame(CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index, SI16 width,
                    SI16 height);
    // The control made for this dialog from the layout's entry of that name.
    template <class T>
    void Make(std::unique_ptr<T>& control, CInterfaceFactory& factory, SI16 id, const char* name) {
        control = std::make_unique<T>(this);
        Bind(factory, control.get(), id, name);
    }
    // The rent question's data (as the dialog put it in), answered yes.
    virtual void PayRent(const UI8* data, SI16 dataLength) = 0;
    // The close button and a yes to the stop question in the new interface.
    void StopWork();

    bool m_bBuilt = false;
    bool m_bStopped = false;
    SI32 m_siItem = 0;
    SI16 m_siCount = 0;
    SI32 m_siDuration = 0;
    SI32 m_siRemaining = 0;
    UI32 m_uiCycleStart = 0;
    gathering::cltGatheringTally m_clTally{kTallyEntries, kTallyLineText};
    CSprFile m_clProgress;
    SI32 m_siProgressWidth;
    SI32 m_siProgressLeft;
    SI32 m_siProgressTop;
    std::unique_ptr<CImageStatic> m_pImage;
    std::unique_ptr<CEditBox> m_pTally;
    std::unique_ptr<COutLine> m_pOutline;
    std::unique_ptr<CStaticText> m_pNoName;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    static void Bind(CInterfaceFactory& factory, CControllerObj* control, SI16 id, const char* name);
};

// The dialog with the face the in-game pass reads for its stop check: the work count and the
// stopped flag.
template <class Face>
class CNGatheringFaceDlg : public CNGatheringWorkDlg, public Face {
public:
    using CNGatheringWorkDlg::CNGatheringWorkDlg;
    SI32 GetWorkCount() const override { return m_siItem; }
    bool IsStopConfirmed() const override { return m_bStopped; }
};

#pragma once
// What the ministry offices share: the player's government rank and angel post, today's day count,
// notices by text number, the frame and pages built from their layouts, a control map keyed by id,
// and the office base that copies the minister record, ticks the heading and checks the greeting.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>

#include "NLib/NDataTextFormat.h"
#include "NLib/NDataTypes.h"
#include "interface/CControllerObj.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"

class cltCharCommon;
class cltPersonInfo;

namespace ministry {

constexpr UI32 kGreyText = InterfaceRGB(225, 225, 225);
constexpr UI32 kTabSelected = InterfaceRGB(50, 60, 85);
constexpr UI32 kTabOther = InterfaceRGB(140, 150, 180);
constexpr UI32 kLeftFormat = 36;   // single line, centred vertically
constexpr UI32 kRightFormat = 38;  // the same, right-aligned
constexpr UI32 kActionMs = 500;

// The player's own character and person record; null before they exist.
cltCharCommon* OwnChar();
const cltPersonInfo* OwnPerson();
bool InServiceArea(UI32 mask);
// The own person's government rank (0 none, 1 ruler, 2 Izo ... 7 Gongzo) and angel post.
SI32 GovernmentRank();
bool IsAngel();
bool SwitchOn(SI32 countrySwitch);
// The day count of the client's current game date.
SI32 Today();
// A notice of a title text and a body text filled with the values.
void Notice(SI32 title, SI32 text, std::initializer_list<cltDataTextArg> args = {});
// The text of a number filled with the values; empty when it does not take them.
void FormatText(char* out, size_t size, SI32 textNumber, std::initializer_list<cltDataTextArg> args);
// The date text (text 1644) of a day count; false, nothing written, when it cannot be made.
bool DayText(SI32 days, char* out, size_t size);
// A value box read as its first characters (at most count) by atoi; 0 for none.
SI32 ReadValue(CControllerObj* box, size_t count);
// A box read as a whole 64-bit decimal number; 0 for none, for junk and out of range.
SI64 ReadAmount(CControllerObj* box);

// 429: apply for an angel post (or withdraw); the index of the applicant removed, -1 for oneself.
void SendAngelApply(bool apply, SI32 index);
// The quest clear condition of opening an office, reported by the own character.
void ReportOpen(SI32 condition);

// The text of any control: a static or a button keeps its drawing format.
void SetControlText(CControllerObj* control, const char* text);

// Controls by id, owned by their dialog and made from its layout's entries.
class cControls {
public:
    template <class T>
    T* Make(CInterfaceFactory& factory, CDialogController* dialog, SI16 id, const char* name) {
        auto control = std::make_unique<T>(dialog);
        factory.CreateController(control.get(), id, name, 0);
        T* raw = control.get();
        m_controls[id] = std::move(control);
        return raw;
    }
    template <class T = CControllerObj>
    T* Get(SI16 id) const {
        auto it = m_controls.find(id);
        return it == m_controls.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    void Clear() { m_controls.clear(); }
    // Disabled and drawn in the grey text colour.
    void Grey(SI16 id, UI32 colour = kGreyText);
    // Enabled in black text, or disabled in the grey.
    void Enable(SI16 id, bool on, UI32 offColour = kGreyText);
    void Show(SI16 id, bool show);
    void SetText(SI16 id, const char* text);

private:
    std::map<SI16, std::unique_ptr<CControllerObj>> m_controls;
};

// A top dialog from its layout entry (closable), or a plain frame when the layout lacks it.
void BuildTop(CDialogBase* dialog, CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index,
              DialogCallback callback);
// A page of a parent from its own layout, or a plain child frame when the layout lacks it.
void BuildPage(CDialogBase* page, const char* layout, const char* entry, SI16 index, DialogCallback callback,
               CDialogController* parent);

// The office base: the minister record of the information answers, the minister's mode, the
// outstanding set and the greeting.
class CNMinistryBaseDlg : public CDialogBase {
public:
    static constexpr size_t kNameSize = 20;
    static constexpr size_t kGreetingSize = 256;

    bool IsMinisterMode() const { return m_bMinister; }
    bool IsSetSent() const { return m_bSetSent; }
    const char* GetMinisterName() const { return m_szName; }
    const char* GetGreeting() const { return m_szGreeting; }
    CControllerObj* GetControl(SI16 id) const { return m_controls.Get(id); }

protected:
    ~CNMinistryBaseDlg() override;
    // Create on a built office closes it (true: the caller stops).
    bool CloseIfOpen();
    // An answer after a set shows the done notice only (true: the caller stops).
    bool TakeDoneNotice();
    // The minister record of an information body (at least 300 bytes).
    void CopyHead(const UI8* body);
    // Title and heading from the title text and the minister's name, and the greeting into its box.
    void ShowHead(SI32 titleText, SI16 headingId, SI16 greetingId, UI32 headingFormat);
    // The heading: the text with the minister's name and the greeting's length.
    void TickHeading(SI32 headingText, SI16 headingId, SI16 greetingId);
    // The greeting of its box, 1..255 bytes; false (notice 2019 / 2024) otherwise.
    bool ReadGreeting(SI16 greetingId, char* out);
    void Whisper() const;
    void SendPersonalPage() const;
    // The minister's mode from the rank, the greeting box made editable and the action timer on.
    void DecideMinister(SI32 rank, SI16 greetingId);

    cControls m_controls;
    bool m_bMinister = false;
    bool m_bSetSent = false;
    char m_szText[kNameSize] = {};
    char m_szName[kNameSize] = {};
    char m_szGreeting[kGreetingSize] = {};
};

}  // namespace ministry

#pragma once
// Stand-ins for the dialog classes that the client's own code needs before their families build
// them. Each builds itself as an empty top-level frame registered under its index, does the least
// its callers rely on and implements the face the client core reaches it through with the neutral
// answer; the family that builds the real class registers it over the stand-in's row, and the row
// here is deleted. Rows with a stand-in here: 13 status bar; the others are those of
// dialogs/standins/WorldDialogStandIns.h.
#include <memory>
#include <utility>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NotBuilt.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/NoticeFaces.h"
#include "interface/CDialogController.h"

// The stand-ins family: registers every stand-in, each marked as one (sDialogClass::standIn).
void RegisterStandInDialogs(cltDialogClasses& classes);

// A panel of 200 x 100 with the class's name as its title, placed by its index, that builds once;
// its close button (and ESC while it has the focus) closes it.
class cltStandInDlg : public CDialogBase {
public:
    explicit cltStandInDlg(SI16 index, SI16 width = 200, SI16 height = 100);
    void Create() override;
    void DrawBack(SI16 x, SI16 y) override;

    SI16 GetIndex() const { return m_siIndex; }

protected:
    // Builds the frame under the id.
    void Build(SI16 id);

    SI16 m_siIndex;
    SI16 m_siStandInWidth;
    SI16 m_siStandInHeight;
};

// The dialog table as the stand-ins register into it: every row marked as a stand-in's.
class cltStandInClasses {
public:
    explicit cltStandInClasses(cltDialogClasses& classes) : m_classes(classes) {}
    void Set(SI32 index, sDialogClass cls);
    // T() at the index, with no operation behind the row's step.
    template <class T>
    void Add(SI32 index) {
        Set(index, {[]() -> CDialogBase* { return new T(); }, nullptr, nullptr});
    }
    // T(kIndex) at kIndex, with the class's operations behind the row's Create and step, if any.
    template <class T, SI16 kIndex>
    void AddAt(void (*createIndexed)(CDialogBase*, SI16) = nullptr, void (*setUp)(CDialogBase*, SI16) = nullptr) {
        Set(kIndex, {[]() -> CDialogBase* { return new T(kIndex); }, createIndexed, setUp});
    }
    // A plain panel at each index.
    template <SI16... kIndexes>
    void AddPlain(std::integer_sequence<SI16, kIndexes...>) {
        (AddAt<cltStandInDlg, kIndexes>(), ...);
    }

private:
    cltDialogClasses& m_classes;
};


#pragma once
// What the space box, instant dungeon, black-war and guild notice dialogs share: their pictures,
// loaded or reported by name, and texts by number with their marks filled.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/NDataTypes.h"
#include "dialogs/quest/QuestDialogParts.h"

class CSprFile;

namespace dungeondialogs {

// Loads the sprite; a file that cannot be read is reported with the name shown and the sprite
// stays empty (the dialog still works).
bool LoadPicture(CSprFile& sprite, const char* path, const char* shownName);
// The text of the number with each #mark# of the pairs replaced (first occurrence), cut to size - 1.
std::string FilledText(SI32 number, std::initializer_list<std::pair<const char*, std::string>> marks,
                       size_t size = 256);


// The dialog from its layout entry with the entry's close button switched off (no close button);
// without the file, a top dialog at the rectangle given, also without one.
void CreateWithoutClose(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, SI16 index,
                        const char* entry, DialogCallback callback, SI16 x, SI16 y, SI16 width, SI16 height);

// A dialog's controls by id, each from its layout entry or, without one, made in code.
class cltControlSet {
public:
    void Build(CDialogController* dialog, CInterfaceFactory& factory, const std::vector<questdialogs::sControlRow>& rows);
    void Clear() { m_controls.clear(); }
    bool Empty() const { return m_controls.empty(); }
    // The control of the id as the class its row made; null when there is none.
    template <class T>
    T* Get(SI16 id) const {
        const auto it = m_controls.find(id);
        return it == m_controls.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    void Show(SI16 id, bool show) const;

private:
    std::map<SI16, std::unique_ptr<CControllerObj>> m_controls;
};

}  // namespace dungeondialogs

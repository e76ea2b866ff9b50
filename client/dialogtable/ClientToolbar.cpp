#include "client/dialogtable/ClientToolbar.h"

#include <iterator>

#include "client/dialogtable/NoticeWindows.h"
#include "platform/ErrorSink.h"

namespace {

// Tooltips in code page 949.
constexpr sToolbarButton kClientButtons[] = {
    {0, 11, 0, "\xC0\xFC\xC3\xBC\xC1\xF6\xB5\xB5\r\nALT+W"},
    {0, 12, 1, nullptr},
    {2, 13, 0, "\xBB\xF3\xC5\xC2\xC1\xA4\xBA\xB8\r\nALT+A"},
    {3, 14, 0, "\xBC\xD2\xC1\xF6\xC7\xB0\r\nALT+I"},
    {4, 15, 0, "\xB1\xE2\xBC\xFA\xC1\xA4\xBA\xB8\r\nALT+S"},
    {5, 107, 8, "\xB0\xB3\xC0\xCE\xBB\xF3\xC1\xA1"},
    {0, 12, 1, nullptr},
    {6, 16, 0, "\xB9\xB0\xC7\xB0\xBB\xF3\xBC\xBC\xC1\xA4\xBA\xB8"},
    {7, 17, 0, "\xB8\xF3\xBD\xBA\xC5\xCD\xBB\xF3\xBC\xBC\xC1\xA4\xBA\xB8"},
    {8, 109, 0, "\xBB\xE7\xB3\xC9\xC5\xCD\xBB\xF3\xBC\xBC\xC1\xA4\xBA\xB8"},
    {9, 18, 0, "\xC1\xD6\xB9\xCE(NPC)\xBB\xF3\xBC\xBC\xC1\xA4\xBA\xB8"},
    {10, 19, 0, "\xB8\xB6\xC0\xBB\xBB\xF3\xBC\xBC\xC1\xA4\xBA\xB8"},
    {0, 12, 1, nullptr},
    {11, 44, 0, "\xB8\xB6\xC0\xBB\xC1\xD6\xB9\xCE\xC1\xA4\xBA\xB8\r\nALT+V"},
    {12, 20, 0, "\xC0\xE5\xC0\xCE\xC1\xA4\xBA\xB8\r\nALT+C"},
    {13, 21, 0, "\xB8\xB6\xB9\xFD\xC1\xA4\xBA\xB8\r\nALT+M"},
    {15, 23, 0, "\xC4\xA3\xB1\xB8\xB5\xEE\xB7\xCF\r\nALT+F"},
    {16, 108, 0, "\xBD\xBA\xBD\xC2\xB4\xD4\r\nALT+T"},
    {0, 12, 1, nullptr},
    {17, 26, 8, "\xB9\xD9\xB8\xA3\xB5\xD0 \xC8\xA8\xC6\xE4\xC0\xCC\xC1\xF6 \xC0\xCC\xB5\xBF"},
    {0, 12, 1, nullptr},
    {22, 29, 0, "\xC8\xAF\xB0\xE6\xBC\xB3\xC1\xA4\r\nALT+E"},
    {23, 32, 0, "\xBD\xBA\xC5\xA9\xB8\xB0\xBC\xA6\r\nALT+P"},
    {24, 110, 0, "\xBE\xC6\xC0\xCC\xC5\xDB \xB8\xF4"},
    {25, 116, 0, "\xB5\xB5\xBF\xF2\xB8\xBB\r\nALT+H"},
};
constexpr sToolbarButton kEditorButtons[] = {
    {0, 39, 0, "\xBB\xF5\xC1\xF6\xB5\xB5"},
    {1, 36, 0, "\xC1\xF6\xB5\xB5 \xBA\xD2\xB7\xAF\xBF\xC0\xB1\xE2"},
    {2, 35, 0, "\xC1\xF6\xB5\xB5 \xC0\xFA\xC0\xE5"},
    {0, 12, 1, nullptr},
    {3, 33, 0, "\xC5\xB8\xC0\xCF,\xBF\xC0\xBA\xEA\xC1\xA7\xC6\xAE \xC5\xF8"},
    {4, 34, 0, "\xC7\xEC\xB4\xF5\xC6\xED\xC1\xFD\xB1\xE2"},
    {5, 42, 0, "\xC1\xF6\xC7\xFC\xBE\xC8\xB3\xBB\xC5\xF8"},
    {0, 12, 1, nullptr},
    {6, 11, 0, "\xB9\xCC\xB4\xCF\xB8\xCA"},
    {7, 38, 0, "\xB9\xCC\xB4\xCF\xB8\xCA \xC0\xFA\xC0\xE5"},
    {8, 37, 2, "\xB8\xB6\xC0\xBB\xC1\xA4\xBA\xB8"},
    {0, 12, 1, nullptr},
    {9, 40, 0, "\xC3\xE6\xB5\xB9\xC1\xF6\xBF\xAA\xBA\xB8\xBF\xA9\xC1\xD6\xB1\xE2"},
    {10, 41, 0, "\xC3\xE6\xB5\xB9\xC1\xF6\xBF\xAA\xC0\xE7\xBC\xB3\xC1\xA4"},
    {11, 43, 0, "\xC0\xD3\xC0\xC7\xC3\xE6\xB5\xB9\xBC\xB3\xC1\xA4"},
    {12, 48, 0, "\xC0\xAF\xB4\xCF\xC5\xA9 \xB8\xF0\xB5\xCE \xBB\xE8\xC1\xA6"},
};

}  // namespace

const sToolbarButton* GetToolbarButtons(bool mapEditor, SI32* count) {
    if (count) *count = mapEditor ? static_cast<SI32>(std::size(kEditorButtons)) : static_cast<SI32>(std::size(kClientButtons));
    return mapEditor ? kEditorButtons : kClientButtons;
}

bool CClientToolbar::Create(void* parent, void* instance, bool mapEditor) {
    SI32 count = 0;
    const sToolbarButton* buttons = GetToolbarButtons(mapEditor, &count);
    if (count >= kMaxButtons) {
        platform::ShowError("vcvd111", "fd9ndf");
        return false;
    }
    m_pButtons = buttons;
    m_siButtonCount = count;
    m_bMapEditor = mapEditor;
    g_InfoWindow.Create(instance, parent);
    return true;
}

const sToolbarButton* CClientToolbar::GetButtonInfo(SI32 commandId) const {
    for (SI32 i = 0; i < m_siButtonCount; ++i)
        if (m_pButtons[i].siCommand == commandId) return &m_pButtons[i];
    return nullptr;
}

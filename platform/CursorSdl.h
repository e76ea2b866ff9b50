#pragma once
// The SDL2 cursor device: one SDL colour cursor per frame. SDL's video must be running (the window
// starts it); without it no cursor is made and every cursor file fails to load.
#include "platform/Cursor.h"

namespace platform {

class SdlCursorDevice : public CursorDevice {
public:
    void* CreateCursor(const CursorFrame& frame) override;
    void ShowCursor(void* cursor) override;
    void DestroyCursor(void* cursor) override;
};

}  // namespace platform

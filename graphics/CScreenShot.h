#pragma once
// The screenshot writer: the visible area of the back buffer, the size of the main window's client
// area from (80, 40) plus the map view's origin, saved as a JPEG file (quality 100, 4:1:1 colour
// subsampling) named by the local time in a folder "Screenshot" beside the game. The file goes
// through the installed JPEG writer (platform/JpegWriter.h). Main thread only, between frames.
#include <cstddef>

#include "NLib/NDataTypes.h"

class CGraphicsDevice;

class CScreenShot {
public:
    static constexpr size_t kPathSize = 260;  // folder, name and path, each with its terminator
    static constexpr SI32 kJpegQuality = 100;
    // The back buffer's margin: the visible area starts here before the view origin.
    static constexpr SI32 kVisibleLeft = 80;
    static constexpr SI32 kVisibleTop = 40;
    // A name already taken gets "_1" before ".jpg", then "_2", and so on up to this.
    static constexpr SI32 kMaxNameSuffix = 999;

    // The main window and the map view come from the graphics' host.
    explicit CScreenShot(CGraphicsDevice* device);

    // Takes one screenshot into the folder (null: "Screenshot", or "Screenshot_" when a file holds
    // that name). True only when the file was written; a failure is logged to Config\ErrorLog.log,
    // and the path of the attempt stays in GetFileName.
    bool Capture(const char* folder);

    // The path of the last screenshot (empty before the first); its folder (ending in a backslash)
    // and its name.
    const char* GetFileName() const { return m_szPath; }
    const char* GetFolder() const { return m_szFolder; }
    const char* GetName() const { return m_szFileName; }
    SI32 GetCaptureWidth() const { return m_siCaptureWidth; }
    SI32 GetCaptureHeight() const { return m_siCaptureHeight; }

private:
    bool MakeFolder(const char* folder);
    bool MakeFileName();
    void LogFailure(const char* what) const;

    CGraphicsDevice* m_pclDevice;
    SI32 m_siCaptureWidth = 0;
    SI32 m_siCaptureHeight = 0;
    char m_szFolder[kPathSize] = {};
    char m_szFileName[kPathSize] = {};
    char m_szPath[kPathSize] = {};
};

/*
 * Sets every image name to the text "NULL", which marks an unused entry, and answers lookups from
 * index to name and from name to index. Bitmap loading goes through the first lookup, so a bad
 * index gives no bitmap.
 */
#include "common/items/cltItemManagerClient.h"

#include <cstring>

#include "NLib/NotBuilt.h"
#include "platform/CodePage.h"

cltItemManagerClient::cltItemManagerClient(void* /*mainWindow*/, SI32 /*programMode*/) {
    pclSetItemInfo = nullptr;
    for (auto& name : szImageName) platform::CopyText(name, sizeof name, "NULL");
    std::memset(siBigImageNum, 0, sizeof siBigImageNum);
}

cltItemManagerClient::~cltItemManagerClient() = default;

bool cltItemManagerClient::TakeWindowMessage(const void*) {
    NotBuilt("cltItemManagerClient::TakeWindowMessage");
    return false;
}

const char* cltItemManagerClient::GetImageName(SI32 imageIndex) {
    // Index 1300 is already out of range. An unused entry within range answers the text "NULL",
    // not a null pointer.
    if (imageIndex < 0 || imageIndex >= MAX_ITEMIMAGE_NUMBER) return nullptr;
    return szImageName[imageIndex];
}

std::unique_ptr<cltItemBitmap> cltItemManagerClient::LoadImageBmp(SI32 imageIndex) {
    const char* name = GetImageName(imageIndex);
    return name ? LoadBmpFile(name) : nullptr;
}

// The list is filled from its start; the first "NULL" ends it.
SI32 cltItemManagerClient::FindImageIndex(const char* name) {
    if (!name) return -1;
    const std::string_view wanted(name);
    for (SI32 i = 0; i < MAX_ITEMIMAGE_NUMBER; ++i) {
        if (std::strcmp(szImageName[i], "NULL") == 0) break;
        if (platform::EqualNoCaseAscii(szImageName[i], wanted)) return i;
    }
    return -1;
}

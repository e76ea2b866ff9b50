#include "common/items/cltItemManagerClient.h"

#include <cstring>

#include "platform/CodePage.h"

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (Lower(*a) != Lower(*b)) return false;
    return *a == *b;
}

}  // namespace

cltItemManagerClient::cltItemManagerClient(void* /*mainWindow*/, SI32 /*programMode*/) {
    pclSetItemInfo = nullptr;
    for (auto& name : szImageName) platform::CopyText(name, sizeof name, "NULL");
    std::memset(siBigImageNum, 0, sizeof siBigImageNum);
}

cltItemManagerClient::~cltItemManagerClient() = default;

const char* cltItemManagerClient::GetImageName(SI32 imageIndex) {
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
    for (SI32 i = 0; i < MAX_ITEMIMAGE_NUMBER; ++i) {
        if (std::strcmp(szImageName[i], "NULL") == 0) break;
        if (EqualsNoCase(szImageName[i], name)) return i;
    }
    return -1;
}

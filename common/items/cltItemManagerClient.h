#pragma once
// The item manager of the game client and the map editor: item image lists, bitmaps, sounds and
// explanation texts.
#include "common/items/cltItemManager.h"

constexpr SI32 MAX_ITEMIMAGE_NUMBER = 1300;
constexpr SI32 ITEMIMAGE_NAME_SIZE = 64;

class cltItemManagerClient : public cltItemManager {
public:
    // The window and the program mode are not kept.
    cltItemManagerClient(void* mainWindow, SI32 programMode);
    ~cltItemManagerClient() override;

    SI32 GetBmpImageIndex(const char* path) override { return FindImageIndex(path); }
    const char* GetImageName(SI32 imageIndex) override;
    void* LoadImageBmp(void* deviceContext, SI32 imageIndex) override;
    SI32 FindImageIndex(const char* name) override;

    // The explanation text of an item into 512 bytes; 1 when built (cltItemManagerExplain.cpp).
    SI32 GetExplain(const cltItem* item, char* output, SI32 reserved, bool noWarning, bool colour, SI32 kind,
                    bool withWeight) override;


    char szImageName[MAX_ITEMIMAGE_NUMBER][ITEMIMAGE_NAME_SIZE];
    SI16 siBigImageNum[MAX_ITEMIMAGE_NUMBER];
};

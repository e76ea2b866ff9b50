#pragma once
// The item manager of the game client and the map editor: item image lists, bitmaps, sounds and
// explanation texts.
#include "common/items/cltItemManager.h"

constexpr SI32 MAX_ITEMIMAGE_NUMBER = 1300;
constexpr SI32 ITEMIMAGE_NAME_SIZE = 64;
constexpr SI32 ITEMIMAGE_BIG_PER_FILE = 200;

enum : SI32 {
    ITEMSOUND_SELECT = 1,
    ITEMSOUND_USE = 2,
    ITEMSOUND_REPAIR = 3,
    ITEMSOUND_MAKE = 4,
};

class cltItemManagerClient : public cltItemManager {
public:
    // The window and the program mode are not kept.
    cltItemManagerClient(void* mainWindow, SI32 programMode);
    ~cltItemManagerClient() override;

    // A window message one of the item manager's modeless windows takes; none is built yet.
    bool TakeWindowMessage(const void* message) override;
    SI32 GetBmpImageIndex(const char* path) override { return FindImageIndex(path); }
    const char* GetImageName(SI32 imageIndex) override;
    std::unique_ptr<cltItemBitmap> LoadImageBmp(SI32 imageIndex) override;
    // Compares without regard to case; neither the name nor the stored names change.
    SI32 FindImageIndex(const char* name) override;

    // Item\ItemImageList.txt and Item\ItemImageBigList.txt, read once before the item-type files.
    void LoadItemImageList() override;
    void LoadItemImageBigList() override;
    // Null when the file cannot be read or its pixel bits do not lie within it.
    std::unique_ptr<cltItemBitmap> LoadBmpFile(const char* path) override;
    void PlayEffect(SI32 effect) override;
    // action 1 select, 2 use, 3 repair, 4 make
    void PlayItemSound(SI32 itemUnique, SI32 action) override;
    // The effect name of an item's sound kind and action, null for none.
    static const char* GetItemSoundName(SI32 soundType, SI32 action);

    // The explanation text of an item, at most 512 bytes; 1 when built (cltItemManagerExplain.cpp).
    SI32 GetExplain(const cltItem* item, std::span<char> output, SI32 reserved, bool noWarning, bool colour,
                    SI32 kind, bool withWeight) override;

    char szImageName[MAX_ITEMIMAGE_NUMBER][ITEMIMAGE_NAME_SIZE];
    SI16 siBigImageNum[MAX_ITEMIMAGE_NUMBER];
};

#pragma once
// Points an image control at the item image file of an item image file number: numbers 155 to 161
// (cltItemManager::GetItemGImgNum) name "GImg/ItemImg01.spr" to "GImg/ItemImg07.spr".
#include "NLib/NDataTypes.h"

class CControllerObj;

void GetItemImageFile(CControllerObj* control, SI32 fileNumber);

#pragma once
// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)
// and the folders of their classes: build the target dialog_index_header after changing either;
// a test compares them.
// Every dialog index by name; a file that names a few reads only their families' headers.
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexGovernment.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexStructures.h"
#include "common/records/DialogIndexTrade.h"

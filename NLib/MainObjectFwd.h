#pragma once
// The main object by name only, for headers that keep a pointer to it or reach it through pclClient
// in inline code they do not have; including this instead of cltCommonLogic.h keeps a change of the
// manager list from rebuilding them.
class cltCommonLogic;
extern cltCommonLogic* pclClient;

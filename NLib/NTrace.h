#pragma once
// The developer trace: the checks that run the real programs ask for it with VARDUN_TRACE in the
// environment; every trace line of the programs tests this one switch.
bool TraceOn();

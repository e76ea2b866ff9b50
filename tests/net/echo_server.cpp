// The echo server program of the two-process network test.
#include "tests/net/EchoServerProcess.h"

int main(int argc, char** argv) { return echo::RunEchoServerProcess(argc, argv); }

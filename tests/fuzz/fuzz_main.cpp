// SPDX-License-Identifier: GPL-3.0-or-later
// One libFuzzer harness; QUORVIA_FUZZ_TARGET names its entry point.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::QUORVIA_FUZZ_TARGET(data, size);
    return 0;
}

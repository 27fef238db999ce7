// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/runtests.h"

// Exits with the shared runner's result, which is nonzero when a test fails.
int main(int argc, char *argv[])
{
    return tv::tests::runAllTests(argc, argv);
}

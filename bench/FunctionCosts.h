// SPDX-License-Identifier: MIT
// The cost of one call of each function the engine computes with, correctly rounded against
// the platform's own, and how often the platform's misses the correctly rounded double.
#pragma once

namespace bench {

// Prints a table: nanoseconds a call of each, and the platform's misses, over `count`
// arguments per function spread as the corpus spreads them.
void PrintFunctionCosts(int count);

} // namespace bench

// SPDX-License-Identifier: MIT
// calcsolver's text output on the command line. On Windows the program has no console of its
// own (it is a window program), so its few lines go to the console it was started from. Does
// nothing else on other systems, where the terminal is always at hand.
#pragma once

#include <cstdio>

namespace modLaunch {

// Connects standard output and standard error that have nowhere to go to the console of the
// program that started this one, if it has one. Streams already redirected stay as they are.
void UseParentConsole();

// Writes UTF-8 text to the stream: as wide characters to a Windows console, whatever its code
// page, and as the bytes themselves anywhere else. False when the write failed.
bool WriteText(std::FILE* stream, const char* text);

} // namespace modLaunch

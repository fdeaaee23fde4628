// SPDX-License-Identifier: MIT
// What differs between systems at the program's edge: its arguments as UTF-8 and standard
// streams that pass bytes through unchanged. Does not evaluate or print anything.
#pragma once

#include <string>
#include <vector>

namespace modCommandLine {

// The arguments after the program's name, in UTF-8 whatever the system's code page: Windows
// hands main() its arguments in that code page, which loses every other character.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard input and output in binary mode, so that Windows neither writes CR LF for "\n" nor
// drops a CR or stops at a Ctrl+Z in what it reads: the bytes are those of Linux.
void UseBinaryStreams();

} // namespace modCommandLine

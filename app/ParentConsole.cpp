// SPDX-License-Identifier: MIT
// The console of a window program on Windows; plain standard streams elsewhere.
#include "ParentConsole.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <cstring>
#include <io.h>
#include <string>
#include <windows.h>
#endif

namespace modLaunch {

#ifdef _WIN32

namespace {

// A standard handle that is null or INVALID_HANDLE_VALUE means the stream is connected to nothing
// at all, neither a console nor a file or pipe.
bool HasNowhereToGo(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

// Gives the stream's OS handle only when GetConsoleMode accepts it, that is when it is a console;
// a file or pipe gives null, and WriteText then writes the bytes unchanged.
HANDLE ConsoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

} // namespace

void UseParentConsole() {
    const bool out = HasNowhereToGo(STD_OUTPUT_HANDLE);
    const bool err = HasNowhereToGo(STD_ERROR_HANDLE);
    // Nothing happens when both streams already go somewhere or when the parent has no console to
    // attach to; otherwise only the streams that had nowhere to go are reopened on CONOUT$.
    if (!(out || err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (out) (void)std::freopen("CONOUT$", "w", stdout);
    if (err) (void)std::freopen("CONOUT$", "w", stderr);
}

bool WriteText(std::FILE* stream, const char* text) {
    const HANDLE console = ConsoleOf(stream);
    if (console == nullptr) return std::fputs(text, stream) >= 0 && std::fflush(stream) == 0;
    const int length = static_cast<int>(std::strlen(text));
    // The first call only measures the UTF-16 length and the second fills the string; "计算器", for
    // example, is 9 UTF-8 bytes and 3 wide characters.
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, text, length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, length, wide.data(), wideLength);
    // Flushing first keeps text already buffered in the C stream ahead of this direct console
    // write.
    std::fflush(stream);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written,
                         nullptr) != 0;
}

#else

void UseParentConsole() {}

bool WriteText(std::FILE* stream, const char* text) {
    return std::fputs(text, stream) >= 0 && std::fflush(stream) == 0;
}

#endif

} // namespace modLaunch

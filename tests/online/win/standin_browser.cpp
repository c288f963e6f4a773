// A stand-in web browser for the Windows tests: writes the arguments it was
// started with, one per line in UTF-8, to "received.txt" beside itself, and
// keeps every start as a file "start-<time>-<process>" there too.

#include <windows.h>
// shellapi.h needs the declarations of windows.h first.
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring Beside(const wchar_t* name) {
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

}  // namespace

int wmain() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string text;
    for (int i = 1; i < count; ++i) {
        text += Utf8(args[i]);
        text += '\n';
    }
    LocalFree(args);

    // Written under another name first, so that a reader never sees half of it.
    const std::wstring partial = Beside(L"received.partial");
    for (int copy = 0; copy < 2; ++copy) {
        HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return 1;
        }
        DWORD written = 0;
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(file);
        wchar_t start[64];
        std::swprintf(start, 64, L"start-%020llu-%010lu",
                      static_cast<unsigned long long>(GetTickCount64()), GetCurrentProcessId());
        const std::wstring target = Beside(copy == 0 ? start : L"received.txt");
        if (!MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            return 1;
        }
    }
    return 0;
}

// Drives the Windows way of opening links under test.
//
//   open_url_check open       opens a link with blanks, quotes and a trailing
//                             backslash through the registered browser and
//                             checks that the stand-in beside this program
//                             received exactly that one argument
//   open_url_check fallback   checks that, with no registered command, the
//                             browser is "iexplore.exe" (nothing is started)

#include <windows.h>

#include <cstdio>
#include <string>

#include "online/win/windows_browser.h"

namespace {

const wchar_t kLink[] = L"http://example.org/a b/\"quoted\" & 'x' %20 end\\";

std::wstring Beside(const wchar_t* name) {
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

std::wstring Utf16(const std::string& text) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

bool ReadFile(const std::wstring& path, std::string& text) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    char buffer[4096];
    DWORD got = 0;
    text.clear();
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        text.append(buffer, got);
    }
    CloseHandle(file);
    return true;
}

int CheckOpen() {
    const std::wstring received = Beside(L"received.txt");
    DeleteFileW(received.c_str());
    windows_browser::OpenUrlInBrowser(kLink);
    std::string text;
    for (int i = 0; i < 1200 && !ReadFile(received, text); ++i) {
        Sleep(50);
    }
    const std::wstring expected = std::wstring(kLink) + L"\n";
    if (Utf16(text) != expected) {
        std::printf("FAIL open: the stand-in received [%s]\n", text.c_str());
        return 1;
    }
    std::printf("ok open: the link arrived as one argument\n");
    return 0;
}

int CheckFallback() {
    const std::wstring browser = windows_browser::GetDefaultBrowserPath();
    if (browser != L"iexplore.exe") {
        std::printf("FAIL fallback: %ls\n", browser.c_str());
        return 1;
    }
    std::printf("ok fallback: iexplore.exe\n");
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"open") {
        return CheckOpen();
    }
    if (mode == L"fallback") {
        return CheckFallback();
    }
    std::printf("usage: open_url_check open|fallback\n");
    return 2;
}

/*
 * Reads the registered http command, reduces it to the program and starts that with the quoted
 * link. A missing, unreadable or empty command leads to iexplore.exe.
 */
#include "windows_browser.h"

#include <windows.h>
// shellapi.h needs the declarations of windows.h first.
#include <shellapi.h>

#include "online/browser_rule.h"

namespace windows_browser {

std::wstring GetDefaultBrowserPath() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"http\\shell\\open\\command", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return L"iexplore.exe";
    }
    std::wstring command;
    DWORD type = 0;
    DWORD bytes = 0;
    // This first call only asks for the type and the size in bytes.
    if (RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ) && bytes > 0) {
        // One character more than reported leaves room for a terminator: 10 bytes give 6
        // characters.
        command.resize(bytes / sizeof(wchar_t) + 1);
        DWORD size = static_cast<DWORD>(command.size() * sizeof(wchar_t));
        if (RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(command.data()),
                             &size) == ERROR_SUCCESS) {
            command.resize(size / sizeof(wchar_t));
            // The stored value may or may not end in null characters, and they would count as part
            // of the text.
            while (!command.empty() && command.back() == L'\0') {
                command.pop_back();
            }
        } else {
            command.clear();
        }
    }
    RegCloseKey(key);
    return command.empty() ? std::wstring(L"iexplore.exe") : BrowserPathFromCommand(command);
}

void OpenUrlInBrowser(const std::wstring& url) {
    const std::wstring browser = GetDefaultBrowserPath();
    const std::wstring parameters = QuoteWindowsArgument(url);
    ShellExecuteW(nullptr, L"open", browser.c_str(), parameters.c_str(), L"", SW_SHOWNORMAL);
}

}  // namespace windows_browser

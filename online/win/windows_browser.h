#pragma once

#include <string>

// The Windows way of opening a link: the command registered for the http
// scheme under HKEY_CLASSES_ROOT and the shell's "open" verb. Free of Qt, so
// that it also builds into a small test program of its own.
namespace windows_browser {

// The program of HKEY_CLASSES_ROOT\http\shell\open\command (default value),
// or "iexplore.exe". The key is opened for reading only: full access is
// refused to ordinary users, which would send every link to the fallback.
std::wstring GetDefaultBrowserPath();

// Starts the browser with the url as its one argument, without waiting; the
// shell's answer is ignored.
void OpenUrlInBrowser(const std::wstring& url);

}  // namespace windows_browser

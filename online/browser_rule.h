#pragma once

#include <string>
#include <string_view>

// The rules by which a link reaches the browser, free of any toolkit so that
// the Windows platform layer can use them as they are.

// The program that the browser's registered command line names: everything up
// to the first ".exe" (found ignoring case), with ".exe" written in lower case,
// the rest in the case given, and one leading double quote removed. A command
// without ".exe" gives "iexplore.exe".
std::wstring BrowserPathFromCommand(std::wstring_view command);

// One argument quoted so that the Windows command-line parser
// (CommandLineToArgvW, the C runtime) hands it over unchanged as exactly one
// argument, whatever blanks, quotes and backslashes it contains.
std::wstring QuoteWindowsArgument(std::wstring_view argument);

// Whether a link from the network may be opened: it begins, ignoring case,
// with "http://" or "https://" followed by at least one host character (not a
// blank and not "/"). Anything else could name a local file or pass the
// browser an option.
bool IsOpenableWebLink(std::wstring_view link);

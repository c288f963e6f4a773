/*
 * Cuts the program out of a registered browser command, quotes an argument for Windows and decides
 * by its first characters whether a link may be opened.
 */
#include "browser_rule.h"

#include <cwctype>

namespace {

std::wstring Lower(std::wstring_view text) {
    std::wstring lower(text);
    for (wchar_t& c : lower) {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return lower;
}

}  // namespace

std::wstring BrowserPathFromCommand(std::wstring_view command) {
    // Lowering goes character by character, so the position found also fits the original text.
    const std::size_t at = Lower(command).find(L".exe");
    if (at == std::wstring::npos) {
        return L"iexplore.exe";
    }
    std::wstring path(command.substr(0, at));
    path += L".exe";
    if (!path.empty() && path.front() == L'"') {
        path.erase(0, 1);
    }
    return path;
}

std::wstring QuoteWindowsArgument(std::wstring_view argument) {
    // Backslashes are literal except before a double quote, where each pair
    // stands for one backslash and an odd one escapes the quote.
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            // One backslash before a quote becomes three: two for itself and one for the quote.
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        backslashes = 0;
        quoted += c;
    }
    // Backslashes at the end are doubled so that the last one does not escape the closing quote.
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

bool IsOpenableWebLink(std::wstring_view link) {
    // Eight characters are enough for the longer prefix; a shorter link just gives a shorter text.
    const std::wstring lower = Lower(link.substr(0, 8));
    std::size_t hostStart = 0;
    if (lower.rfind(L"http://", 0) == 0) {
        hostStart = 7;
    } else if (lower.rfind(L"https://", 0) == 0) {
        hostStart = 8;
    } else {
        return false;
    }
    if (link.size() <= hostStart) {
        return false;
    }
    const wchar_t first = link[hostStart];
    return first != L'/' && !std::iswspace(static_cast<wint_t>(first));
}

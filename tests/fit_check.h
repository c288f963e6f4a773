#pragma once

#include <functional>

// Checks that every page of every section, shown in the main window on a
// real platform (a window manager's frame, real fonts), shows all of its
// controls inside the page, none squeezed below what it needs to show its
// text, the closed lists their longest item and the results their widest
// text. The converters keep their designed heights, and their fields show
// seven digits before the separator whole. `showSection` brings a section in
// the way the platform's test does it.
void ExpectEveryPageFits(const std::function<void(int section)>& showSection);

// The interface in English while it lives (SetInterfaceLanguage), then in
// Russian again, however the test ends: the fit checks run once per language.
class EnglishInterface {
public:
    EnglishInterface();
    ~EnglishInterface();
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;
};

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

// The main window after its first activation lies inside its screen's free
// area. Where the free area holds it at its designed place (outer size
// 800 × 600 at 100, 100) it is there, with the section area of old; where the
// area holds it only elsewhere, it is moved there whole; where the area is
// smaller than the window, the pages keep their designed size in a scroll
// area, and every control of every page can be brought into view, by Tab as
// well, inside the window and the free area.
void ExpectMainWindowFitsTheScreen(const std::function<void(int section)>& showSection);

// The interface in English while it lives (SetInterfaceLanguage), then in
// Russian again, however the test ends: the fit checks run once per language.
class EnglishInterface {
public:
    EnglishInterface();
    ~EnglishInterface();
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;
};

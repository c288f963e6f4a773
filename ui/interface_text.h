#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QObject;
class QTabWidget;
class QWidget;

// The interface's texts and the language they are shown in.
//
// The code writes every text the user sees in Russian, as the source text of
// Qt Linguist's translations (translations/pelagrum_<language>.ts), found by
// lupdate under a context. A text written once into a widget is set through
// KeepText: it is translated now, and again whenever the language changes
// (QEvent::LanguageChange, which the installed translators send), so a
// switch of language applies at once to every window, page and menu. With no
// translation loaded, every text is its source.
//
// A text is named by UI_TEXT(context, source), which lupdate reads as
// QT_TRANSLATE_NOOP (its -tr-function-alias in CMakeLists.txt); tables of
// const char* wrap theirs in QT_TRANSLATE_NOOP(context, source).

struct UiText {
    const char* context;
    const char* source;

    // The text in the language of the translators installed now.
    QString translated() const;
};

#define UI_TEXT(context, source) (UiText{context, source})

// The context of the calculator pages' texts: the page engine's tables, the
// sections' and pages' captions and the pages with a layout of their own.
inline constexpr char kPageTexts[] = "Pages";

// A text of the calculator pages (context kPageTexts).
inline UiText PageText(const char* source) {
    return UiText{kPageTexts, source};
}

// Calls `set` with `text` translated, now and after every change of language,
// while `owner` lives. `role` tells apart the texts of one owner: a second
// text of the same role replaces the first (a label that changes with an
// option keeps only its latest text). A null source sets nothing and drops
// the role's text.
void KeepText(QObject* owner, const QString& role, UiText text,
              std::function<void(const QString&)> set);

// The usual texts, kept as above.
void KeepText(QLabel* label, UiText text);
void KeepText(QAbstractButton* button, UiText text);
void KeepText(QAction* action, UiText text);
void KeepText(QGroupBox* box, UiText text);
void KeepText(QMenu* menu, UiText text);
void KeepWindowTitle(QWidget* window, UiText text);
void KeepAccessibleName(QWidget* widget, UiText text);
void KeepTabText(QTabWidget* tabs, int index, UiText text);
void KeepItemText(QComboBox* list, int index, UiText text);

// Runs `retranslate` after every change of language while `owner` lives, after
// the kept texts: for texts made up at run time (a result in words, a line
// with a number in it).
void OnLanguageChange(QObject* owner, std::function<void()> retranslate);

#pragma once

#include <QString>
#include <stdexcept>
#include <utility>

#include "calc/fp_fault.h"
#include "interface_text.h"

class QWidget;

// The application's title: the caption of every message box it shows
// (its source text, and the text in the language shown).
UiText ApplicationTitleText();
QString ApplicationTitle();

// The message of a fault with a full stop appended when its last character
// comes after "." in the character table.
QString FaultMessageText(const QString& message);

// The error box for a floating-point fault: error icon, OK, the title.
void ShowFaultMessage(const QString& message);

// The program's own modal message: no icon, OK, the title.
void ShowProgramMessage(const QString& text);

// A warning box: warning icon, OK, the title.
void ShowWarningMessage(const QString& text);

// A question with Yes and No over `parent` (No is the default button):
// whether the user answered Yes.
bool AskYesNo(const QString& text, QWidget* parent);

// Runs a calculation handler; a floating-point fault ends it where it
// happened (what it wrote before stays) and shows the fault's box. So does an
// index out of range, a programming error, in release builds too. No
// exception leaves this function, so none crosses the toolkit's event code.
template <typename Handler>
void RunCalculation(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const FloatingPointFault& fault) {
        ShowFaultMessage(QString::fromUtf8(fault.what()));
    } catch (const std::out_of_range& error) {
        ShowFaultMessage(QString::fromUtf8(error.what()));
    }
}

/*
 * Builds the program's modal message boxes. Each call blocks until its box is closed, and the
 * title is translated anew for each box, so it follows the current language.
 */
#include "messages.h"

#include <QApplication>
#include <QMessageBox>

#include "interface_text.h"

UiText ApplicationTitleText() {
    return UI_TEXT("Messages", "Пелагрум");
}

QString ApplicationTitle() {
    return ApplicationTitleText().translated();
}

QString FaultMessageText(const QString& message) {
    // "Overflow" gets a stop, since letters and digits come after "."; a text ending in "." or "!"
    // stays as it is.
    if (!message.isEmpty() && message.back() > QChar(u'.')) {
        return message + u'.';
    }
    return message;
}

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

}  // namespace

void ShowFaultMessage(const QString& message) {
    ShowBox(QMessageBox::Critical, FaultMessageText(message));
}

void ShowProgramMessage(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowWarningMessage(const QString& text) {
    ShowBox(QMessageBox::Warning, text);
}

bool AskYesNo(const QString& text, QWidget* parent) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // Enter therefore answers No at first, and so does closing the box with Escape.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

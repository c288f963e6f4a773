#include "ruled_line_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

RuledLineEdit::RuledLineEdit(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
    setDragEnabled(false);
}

void RuledLineEdit::pasteFromClipboard() {
    if (!isReadOnly()) {
        pasteText(QApplication::clipboard()->text(QClipboard::Clipboard));
    }
}

QString RuledLineEdit::textAfterInserting(const QString& insertion) const {
    QString result = text();
    if (hasSelectedText()) {
        result.replace(selectionStart(), selectedText().size(), insertion);
    } else {
        result.insert(cursorPosition(), insertion);
    }
    return result;
}

bool RuledLineEdit::leavesField(const QFocusEvent* event) {
    switch (event->reason()) {
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
        case Qt::ActiveWindowFocusReason:
            return false;
        default:
            return true;
    }
}

void RuledLineEdit::focusOutEvent(QFocusEvent* event) {
    if (event->reason() == Qt::MenuBarFocusReason) {
        // QLineEdit keeps the selection when a popup opens or the window is
        // left, but drops it for the menu bar; the edit is not left there
        // either.
        QFocusEvent interrupted(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QLineEdit::focusOutEvent(&interrupted);
        return;
    }
    QLineEdit::focusOutEvent(event);
}

void RuledLineEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->ignore();
            return;
        case Qt::Key_Escape:
            escapePressed();
            event->ignore();
            return;
        default:
            break;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFromClipboard();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!command && !typed.isEmpty() && typed.at(0).isPrint()) {
        if (isReadOnly()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (const auto insertion = filterTyped(typed)) {
            insert(*insertion);
        } else {
            QApplication::beep();
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

namespace {

// The standard context menu's Paste. Newer Qt names it "edit-paste"; Qt 6.4
// names none of its actions, and there its caption, QLineEdit's own
// translated text before the shortcut, tells it.
bool IsPasteAction(const QAction* action) {
    if (action->objectName() == QLatin1String("edit-paste")) {
        return true;
    }
    return action->objectName().isEmpty() &&
           action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
}

}  // namespace

void RuledLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (IsPasteAction(action)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &RuledLineEdit::pasteFromClipboard);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void RuledLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        // X11 pastes the selection on a middle click: route it through the rule.
        QClipboard* clipboard = QApplication::clipboard();
        if (clipboard->supportsSelection() && !isReadOnly()) {
            pasteText(clipboard->text(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

#include "ruled_line_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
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

void RuledLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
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

#pragma once

#include <QLineEdit>
#include <optional>

// A single-line field whose typed characters and pasted texts go through the
// field's own rules, wherever they come from: keys, the context menu, the
// middle mouse button. Enter and Esc are left to the window (dialog keys).
// The selection survives every focus change that does not leave the field
// (leavesField).
class RuledLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit RuledLineEdit(QWidget* parent = nullptr);

    // Pastes the clipboard through the field's rule.
    void pasteFromClipboard();

protected:
    // The text to insert for a typed printable character, or nullopt to
    // refuse it with a beep.
    virtual std::optional<QString> filterTyped(const QString& typed) = 0;
    // Inserts a pasted text by the field's rule.
    virtual void pasteText(const QString& text) = 0;
    // Esc pressed while the field has the focus.
    virtual void escapePressed() {}

    // The text the field would hold after `insertion` replaces the selection
    // (or goes in at the cursor).
    QString textAfterInserting(const QString& insertion) const;

    // Whether losing the focus leaves the field: the focus moves to another
    // control (a click, Tab, a button, the program). A popup or menu that
    // opens, the menu bar taking the keyboard, or the window losing its
    // activation only interrupt the edit, which goes on where it was,
    // selection included, when the focus comes back.
    static bool leavesField(const QFocusEvent* event);

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

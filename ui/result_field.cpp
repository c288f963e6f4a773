#include "result_field.h"

ResultField::ResultField(Look look, QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    if (look != Look::Plain) {
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(16);
        setFont(f);
    }
    if (look == Look::Bold) {
        setFrame(false);
        // Read-only text on the page's own background, as a label would show.
        setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    }
}

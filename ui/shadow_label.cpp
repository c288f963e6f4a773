/*
 * Paints a text twice, shadow first and text on top, and reports clicks on it. Setters store state
 * and schedule a repaint; sizeHint() and paintEvent() then read that state through the same
 * textFlags(), so measuring and painting follow one set of layout rules. The accessible name is
 * kept in step with the text by the constructor and setText().
 */
#include "shadow_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Assistive tools see a painted label as static text, like a QLabel.
QAccessibleInterface* AccessibleShadowLabel(const QString& className, QObject* object) {
    // Qt offers a factory the class names up the inheritance chain, so subclasses get this
    // interface too; null passes the object on to other factories.
    if (className == QLatin1String("ShadowLabel") && object && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    // A function-local static runs its initializer once, so the factory is installed with the
    // first label and not again for later ones.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&AccessibleShadowLabel);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(shownText());
}

void ShadowLabel::setText(const QString& text) {
    // An unchanged text emits nothing, which also ends the loop when two objects set each other's
    // text.
    if (text == text_) {
        return;
    }
    text_ = text;
    setAccessibleName(shownText());  // which tells assistive tools of the change
    updateGeometry();                // another text (another language) may need another size
    update();
    emit textChanged(text_);
}

// By the rules of QPainter's text drawing (TextShowMnemonic); Qt keeps its
// own version of this private.
QString ShadowLabel::shownText() const {
    QString shown;
    shown.reserve(text_.size());
    for (qsizetype i = 0; i < text_.size(); ++i) {
        const QChar c = text_[i];
        // A lone "&" adds nothing, even at the end of the text: "&Save && exit" becomes "Save &
        // exit".
        if (c == u'&') {
            // "&&" is one "&"; a single "&" only marks the next character.
            if (i + 1 < text_.size() && text_[i + 1] == u'&') {
                shown += u'&';
                // Skips the second "&" of the pair, so that it isn't taken for a mark: "&&&x"
                // gives "&x".
                ++i;
            }
        } else if (c == u'\r') {
            // Painted as a blank; before a line feed nothing anyone sees.
            if (i + 1 >= text_.size() || text_[i + 1] != u'\n') {
                shown += u' ';
            }
        } else {
            shown += c;
        }
    }
    return shown;
}

void ShadowLabel::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void ShadowLabel::setShadow(const QColor& color, int size, ShadowPosition position) {
    shadowColor_ = color;
    shadowSize_ = size;
    shadowPosition_ = position;
    update();
}

void ShadowLabel::setWordWrap(bool on) {
    wordWrap_ = on;
    update();
}

int ShadowLabel::textFlags() const {
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : 0);
}

QSize ShadowLabel::sizeHint() const {
    // Without wrapping, the 10000 pixel box leaves room for long lines; with it, the height
    // follows from the current width.
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, wordWrap_ ? width() : 10000, 10000),
                                               textFlags(), text_);
    // The shadow's offset widens both sides: a 60x15 text with shadow size 2 asks for 62x17.
    return r.size() + QSize(shadowSize_, shadowSize_);
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setFont(font());
    const int s = shadowSize_;
    // Text and shadow each get the widget less the offset, so both copies have equal room and wrap
    // alike.
    const QRect area = rect().adjusted(0, 0, -s, -s);
    if (s > 0) {
        const QPoint offset =
            shadowPosition_ == ShadowPosition::LowerRight ? QPoint(s, s) : QPoint(-s, -s);
        // For UpperLeft the two shifts cancel out: the shadow stays at the origin and the text
        // moves by (s, s) instead. With s = 2, LowerRight puts the shadow at (2, 2) and the text
        // at (0, 0); UpperLeft swaps them.
        const QRect shadowArea = shadowPosition_ == ShadowPosition::LowerRight
                                     ? area.translated(offset)
                                     : area.translated(s, s).translated(offset);
        painter.setPen(shadowColor_);
        painter.drawText(shadowArea, textFlags(), text_);
    }
    painter.setPen(textColor_);
    painter.drawText(shadowPosition_ == ShadowPosition::LowerRight ? area : area.translated(s, s),
                     textFlags(), text_);
}

void ShadowLabel::mousePressEvent(QMouseEvent* event) {
    clicks_.press(event);
    QWidget::mousePressEvent(event);
}

void ShadowLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = clicks_.release(event, rect());
    QWidget::mouseReleaseEvent(event);
    // Emitted last, when the base class has already handled the release.
    if (click) {
        emit clicked();
    }
}

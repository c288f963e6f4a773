#pragma once

#include "click_tracker.h"

#include <QColor>
#include <QWidget>

// Text drawn with a shadow copy of itself behind it, offset by `shadowSize`
// pixels to the lower right (or to the upper left). The background is
// transparent. An "&" underlines the next character and is not drawn; "&&"
// draws one "&". The text wraps at word boundaries when word wrap is on;
// what does not fit is cut off. Assistive tools read it as static text whose
// name is the text shown.
class ShadowLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    enum class ShadowPosition { LowerRight, UpperLeft };

    explicit ShadowLabel(const QString& text = QString(), QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    void setTextColor(const QColor& color);
    void setShadow(const QColor& color, int size,
                   ShadowPosition position = ShadowPosition::LowerRight);
    int shadowSize() const { return shadowSize_; }
    void setWordWrap(bool on);

    QSize sizeHint() const override;

    // The text as it is painted: without the mnemonic marks, a CR before a
    // line feed dropped and any other CR a blank. It is the accessible name.
    QString shownText() const;

signals:
    void clicked();
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int textFlags() const;

    QString text_;
    QColor textColor_ = Qt::white;
    QColor shadowColor_ = Qt::black;
    int shadowSize_ = 0;
    ShadowPosition shadowPosition_ = ShadowPosition::LowerRight;
    bool wordWrap_ = false;
    ClickTracker clicks_;
};

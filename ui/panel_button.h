#pragma once

#include "click_tracker.h"

#include <QColor>
#include <QFrame>

// A coloured panel that acts as a button: a caption in white bold type, a
// raised or lowered bevel, and a click on release of the left mouse button or
// on the space bar when it has the keyboard focus. A disabled panel ignores
// clicks but keeps its look.
class PanelButton : public QFrame {
    Q_OBJECT
public:
    PanelButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    // Another caption (another language): painted at once, and read out.
    void setCaption(const QString& caption);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool isLowered() const { return frameShadow() == QFrame::Sunken; }
    void setLowered(bool lowered);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    QColor color_;
    ClickTracker clicks_;
};

#pragma once

#include <QTimer>
#include <QWidget>

// A pair of step arrows drawn in one small square, as numeric fields carry at
// their right end. A press steps at once; holding the mouse button repeats the
// step after 400 ms and then every 100 ms. The square is split either
// across the middle (upper half up) or along the diagonal from the lower left
// to the upper right corner (upper left half up).
class SpinButton : public QWidget {
    Q_OBJECT
public:
    enum class Split { Horizontal, Diagonal };

    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

    explicit SpinButton(Split split, QWidget* parent = nullptr);

    // +1 for the up half, -1 for the down half, at a point of the widget.
    int directionAt(QPoint point) const;

signals:
    void topClicked();
    void bottomClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void step();

    Split split_;
    int pressedDirection_ = 0;
    QTimer* repeatTimer_;
};

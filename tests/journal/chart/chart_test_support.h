// What the tests of the journal's chart share: a chart alone on a journal
// file in a temporary folder, the dates they are given as, and the mouse.

#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <random>

#include "../journal_test_support.h"
#include "gui_test_support.h"
#include "journal/chart/journal_chart.h"
#include "journal/chart/journal_chart_axes.h"
#include "journal/chart/journal_chart_panel.h"
#include "journal/storage/journal_database.h"
#include "journal/window/journal_form.h"

// Texts and colours as gtest shows them when a check fails.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name().toStdString();
}

using P = Parameter;
using Source = JournalDatabase::BucketSource;

inline qint64 Ms(const char* taken) {
    return MsOf(DateFromText(QString::fromLatin1(taken)));
}

inline JournalEntry EntryAt(qint64 ms, P parameter, double value) {
    JournalEntry entry;
    entry.taken = DateOfMs(ms);
    entry.values[static_cast<std::size_t>(parameter)] = value;
    return entry;
}

inline std::vector<QString> Texts(const std::vector<TimeTick>& ticks) {
    std::vector<QString> texts;
    for (const TimeTick& tick : ticks) {
        texts.push_back(tick.text);
    }
    return texts;
}

// How far apart two colours are (the largest difference of a channel).
inline int Distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// Whether the pixel is mostly the line's colour (the line is drawn
// antialiased: a pixel it crosses in part is a mixture).
inline bool Inked(const QImage& image, int x, int y, const QColor& line, const QColor& base) {
    if (!image.rect().contains(x, y)) {
        return false;
    }
    const QColor pixel = image.pixelColor(x, y);
    return Distance(pixel, base) * 2 > Distance(line, base) &&
           Distance(pixel, line) < Distance(pixel, base);
}

inline bool InkedNear(const QImage& image, int x, double y, const QColor& line,
                      const QColor& base) {
    const int row = static_cast<int>(std::floor(y));
    for (int dy = -1; dy <= 1; ++dy) {
        if (Inked(image, x, row + dy, line, base)) {
            return true;
        }
    }
    return false;
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void Drag(QWidget* widget, QPointF from, QPointF to, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mousePress(widget, button, modifiers, from.toPoint());
    QTest::mouseMove(widget, ((from + to) / 2).toPoint());
    QTest::mouseMove(widget, to.toPoint());
    QTest::mouseRelease(widget, button, modifiers, to.toPoint());
}

inline void Wheel(QWidget* widget, QPointF pos, int angle) {
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The rows from `from` to `to` that no line of the value grid crosses.
inline std::vector<int> PlainRows(const JournalChart& chart, int from, int to) {
    std::vector<int> rows;
    for (int row = from; row <= to; ++row) {
        bool grid = false;
        for (const ValueTick& tick : chart.valueTicks()) {
            grid = grid || std::abs(std::floor(chart.yOf(tick.value)) - row) <= 1;
        }
        if (!grid) {
            rows.push_back(row);
        }
    }
    return rows;
}

// A column at `near` or right of it that no line of the time grid crosses.
inline int FreeColumn(const JournalChart& chart, double near) {
    int x = static_cast<int>(near);
    auto busy = [&chart](int column) {
        for (const TimeTick& tick : chart.timeTicks().ticks) {
            if (std::abs(chart.xOf(tick.ms) - column) < 3) {
                return true;
            }
        }
        return false;
    };
    while (busy(x)) {
        ++x;
    }
    return x;
}

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path() const { return folder_.filePath(QStringLiteral("journal.sqlite")); }
    QString file(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // The journal file with these entries, open.
    JournalDatabase& journal(const std::vector<JournalEntry>& entries) {
        database_ = std::make_unique<JournalDatabase>(path());
        EXPECT_TRUE(database_->writable()) << database_->problem().toStdString();
        if (!entries.empty()) {
            EXPECT_TRUE(database_->addNew(entries).ok) << database_->lastError().toStdString();
        }
        return *database_;
    }

    // A chart alone on the journal, of a fixed size, showing the parameter
    // with the band [low, high].
    JournalChart& chart(P parameter, double low, double high, QSize size = {1000, 320}) {
        chart_ = std::make_unique<JournalChart>(QStringLiteral(","));
        chart_->resize(size);
        chart_->setDatabase(database_.get());
        chart_->setParameter(parameter);
        chart_->setBand(low, high);
        return *chart_;
    }

    static QImage Draw(QWidget& widget) {
        QImage image(widget.size(), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        widget.render(&image);
        return image;
    }

    QTemporaryDir folder_;
    TestHost host_{folder_.path()};
    std::unique_ptr<JournalDatabase> database_;
    std::unique_ptr<JournalChart> chart_;
};

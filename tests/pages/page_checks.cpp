/*
 * Turns expectations about a page into GoogleTest checks that work on widgets found by the callers
 * or by object name. The text helpers translate the Russian source, so the same expectation holds
 * in any test language. The larger checks drive the widgets with mouse clicks and key presses,
 * then compare what is shown. An ASSERT here ends only the helper it stands in, and the calling
 * test goes on.
 */
#include "pages/page_checks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>

#include "gui_test_support.h"
#include "ui/interface_text.h"
#include "ui/result_field.h"
#include "ui/spin_button.h"

namespace {

// Converts to std::string, which GoogleTest's failure messages print as plain text.
std::string NameOf(const QObject* object) {
    return object->objectName().toStdString();
}

}  // namespace

QString TextOf(const char* russian) {
    return PageText(russian).translated();
}

// Goes through UTF-8 to the overload above; the temporary bytes live until that call has returned.
QString TextOf(const QString& russian) {
    return TextOf(russian.toUtf8().constData());
}

QString BoxTitle() {
    return QCoreApplication::translate("Messages", "Пелагрум");
}

QStringList TextsOf(const QStringList& texts) {
    QStringList shown;
    for (const QString& text : texts) {
        shown << TextOf(text);
    }
    return shown;
}

// Matches the buddy by pointer and returns the first hit. The failure it records is not fatal, so
// callers must test for nullptr before they use the label.
QLabel* LabelOf(const QWidget* page, const QWidget* widget) {
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->buddy() == widget) {
            return label;
        }
    }
    ADD_FAILURE() << "no label for " << NameOf(widget);
    return nullptr;
}

void Choose(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
}

void Toggle(QCheckBox* check) {
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
}

void SetChecked(QCheckBox* check, bool checked) {
    // A click inverts the box, so the state is read first: asking for true on a checked box clicks
    // nothing.
    if (check->isChecked() != checked) {
        Toggle(check);
    }
    ASSERT_EQ(check->isChecked(), checked) << NameOf(check);
}

QStringList ResultTexts(const std::vector<ResultField*>& results) {
    QStringList texts;
    for (const ResultField* result : results) {
        texts << result->text();
    }
    return texts;
}

// Expects an untouched field, since the first text and the Up step are compared with fixed
// strings. The field is left holding the last text typed.
void ExpectField(QWidget* page, QWidget* away, const FieldCase& f) {
    SCOPED_TRACE(f.name);
    auto* field = Find<NumericField>(page, f.name);
    ASSERT_NE(field, nullptr);
    const NumericField::Settings& settings = field->settings();
    EXPECT_EQ(settings.type, f.type);
    if (f.type == NumericField::ValueType::Float) {
        EXPECT_EQ(settings.decimal, f.decimal);
    }
    EXPECT_EQ(settings.minValue, f.minValue);
    EXPECT_EQ(settings.maxValue, f.maxValue);
    EXPECT_EQ(settings.increment, f.increment);
    EXPECT_EQ(field->text(), f.shown);
    QLabel* label = LabelOf(page, field);
    ASSERT_NE(label, nullptr);
    if (f.label) {
        EXPECT_EQ(field->accessibleName(), TextOf(f.label));
        EXPECT_EQ(label->text(), TextOf(f.label));
    }

    FocusOn(field);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->text(), f.stepped) << "after the Up key";
    // The loop skips a pair whose typed text is nullptr, which is how a case without `extra`
    // passes through.
    const std::pair<const char*, const char*> typed[] = {
        {f.above, f.clamped}, {f.below, f.raised}, {f.extra, f.extraShown}};
    for (const auto& [text, shown] : typed) {
        if (!text) {
            continue;
        }
        TypeInto(field, text);
        // The limits are applied when the field loses the focus, so the text is compared only
        // after this move: "1000.1" in a field limited to 1000 with one decimal then reads
        // "1000,0".
        FocusOn(away);
        EXPECT_EQ(field->text(), shown) << "typed \"" << text << "\"";
    }
}

// Takes `label` as Russian source text and translates it here. It must run before any calculation,
// because the result has to be empty.
void ExpectResultField(const QWidget* page, const ResultField* result, const QString& label) {
    SCOPED_TRACE(NameOf(result));
    EXPECT_EQ(result->accessibleName(), TextOf(label));
    QLabel* buddy = LabelOf(page, result);
    ASSERT_NE(buddy, nullptr);
    EXPECT_EQ(buddy->text(), TextOf(label));
    EXPECT_TRUE(result->isReadOnly());
    EXPECT_FALSE(result->hasFrame());
    EXPECT_TRUE(result->font().bold());
    EXPECT_EQ(result->font().pixelSize(), 16);
    EXPECT_TRUE(result->text().isEmpty());
}

void ExpectColumnsFit(const QWidget* page, const std::vector<Column>& columns) {
    for (const Column& column : columns) {
        for (std::size_t i = 0; i < column.size(); ++i) {
            const QRect box(column[i]->mapTo(page, QPoint()), column[i]->size());
            const std::string name = NameOf(column[i]);
            EXPECT_TRUE(column[i]->isVisible()) << name;
            // Adds the height to y because QRect::bottom() is one pixel less: a widget at y 380
            // with height 20 just fits a page 400 high.
            EXPECT_LE(box.y() + box.height(), page->height()) << name << " below the page";
            EXPECT_GE(box.height(), column[i]->minimumSizeHint().height()) << name << " squeezed";
            if (i > 0) {
                EXPECT_LT(column[i - 1]->mapTo(page, QPoint()).y(), box.y())
                    << name << " not below " << NameOf(column[i - 1]);
            }
        }
    }
    EXPECT_LE(page->minimumSizeHint().height(), page->height());
}

void ExpectStartLeftOf(const QWidget* page, const Column& widgets, int x) {
    for (const QWidget* widget : widgets) {
        EXPECT_LT(widget->mapTo(page, QPoint()).x(), x) << NameOf(widget);
    }
}

QRect Span(const QWidget* page, const Column& widgets) {
    // A null rectangle adds nothing to united(), so the first widget gives its own box, and an
    // empty list gives a null rectangle.
    QRect span;
    for (const QWidget* widget : widgets) {
        span = span.united(QRect(widget->mapTo(page, QPoint()), widget->size()));
    }
    return span;
}

void ExpectTabOrder(QWidget* start, const QStringList& chain) {
    FocusOn(start);
    QStringList walked;
    // The start counts as the first name, so a chain of six needs five Tabs. The walk also ends
    // when no widget has the focus, and the shorter list then fails the comparison.
    for (QWidget* focus = QApplication::focusWidget(); focus; focus = QApplication::focusWidget()) {
        walked << focus->objectName();
        if (walked.size() >= chain.size()) {
            break;
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(walked.join(u' ').toStdString(), chain.join(u' ').toStdString());
}

void ExpectEveryChangeEmptiesResults(QPushButton* button, const std::vector<ResultField*>& results,
                                     const QStringList& calculated,
                                     const std::vector<NumericField*>& fields, Qt::Key key,
                                     const std::vector<QRadioButton*>& options) {
    // One empty string per expected result. A null QString equals an empty one, so this matches
    // cleared fields.
    const QStringList empty(calculated.size(), QString());
    for (NumericField* field : fields) {
        const std::string name = NameOf(field);
        const QString shown = field->text();
        Click(button);
        ASSERT_EQ(ResultTexts(results), calculated) << name;
        FocusOn(field);
        // Moves the cursor to the end without selecting, so the key is added to the text and does
        // not replace it.
        field->end(false);
        QTest::keyClick(field, key);
        EXPECT_EQ(ResultTexts(results), empty) << "typing into " << name;
        // Puts the first text back, so the next calculation starts from the page's original
        // values.
        TypeInto(field, shown);

        Click(button);
        // Only asks for some result to be filled, which keeps the next check from passing on
        // fields that were empty already. After the upper arrow the field is one step higher, so
        // exact figures no longer apply.
        ASSERT_NE(ResultTexts(results), empty);
        SpinButton* arrows = field->spinButton();
        QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
        EXPECT_EQ(ResultTexts(results), empty) << "upper arrow of " << name;

        Click(button);
        ASSERT_NE(ResultTexts(results), empty);
        // Undoes the upper arrow's step, for example 50 to 51 and back to 50. The field therefore
        // needs room for one step up at the start.
        QTest::keyClick(field, Qt::Key_Down);
        EXPECT_EQ(ResultTexts(results), empty) << "Down key in " << name;
        EXPECT_EQ(field->text(), shown);
    }
    for (QRadioButton* option : options) {
        Click(button);
        ASSERT_NE(ResultTexts(results), empty);
        Choose(option);
        ASSERT_TRUE(option->isChecked());
        EXPECT_EQ(ResultTexts(results), empty) << "choosing " << NameOf(option);
    }
}

void ExpectOneRefusal(const MessageBoxAnswerer& answerer) {
    // Stops before seen()[0] is read from an empty list. The count is exact, so give each press
    // its own answerer.
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].title, BoxTitle());
    EXPECT_EQ(answerer.seen()[0].text, TextOf("Неверные параметры!"));
    EXPECT_EQ(answerer.seen()[0].icon, QMessageBox::NoIcon);
}

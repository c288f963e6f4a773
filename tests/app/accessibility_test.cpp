#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "app/main_form.h"
#include "gui_test_support.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

using Accessibility = MainWindowTest;

// Every field of every page, named for the report.
QList<QWidget*> Fields(QWidget* root) {
    QList<QWidget*> fields;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (qobject_cast<NumericField*>(widget) || qobject_cast<MoneyField*>(widget) ||
            qobject_cast<ResultField*>(widget) || qobject_cast<QComboBox*>(widget)) {
            fields.append(widget);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isReadOnly()) {
            fields.append(widget);  // plain read-only result fields
        }
    }
    return fields;
}

// Whether the field is a cell of a grid whose labels are row and column headings.
bool InTable(QWidget* field) {
    auto* grid = field->parentWidget() ? qobject_cast<QGridLayout*>(field->parentWidget()->layout())
                                       : nullptr;
    return grid && grid->indexOf(field) >= 0;
}

TEST_F(Accessibility, EveryFieldIsNamedAndEveryInputHasItsLabelAsBuddy) {
    QHash<QWidget*, QLabel*> buddies;
    for (QLabel* label : window()->findChildren<QLabel*>()) {
        if (label->buddy()) {
            buddies.insert(label->buddy(), label);
        }
    }
    int checked = 0;
    for (int section = 1; section <= 4; ++section) {
        QTabWidget* pages = window()->pageControl(section);
        for (int page = 0; page < pages->count(); ++page) {
            for (QWidget* field : Fields(pages->widget(page))) {
                if (qobject_cast<QComboBox*>(field->parentWidget())) {
                    continue;  // a combo box's own line edit
                }
                const std::string name = field->objectName().toStdString();
                EXPECT_FALSE(field->accessibleName().isEmpty())
                    << name << " has no accessible name";
                const bool input = !qobject_cast<QLineEdit*>(field) ||
                                   !qobject_cast<QLineEdit*>(field)->isReadOnly();
                // A cell of a table is named by its row and column instead.
                if (input && !InTable(field)) {
                    EXPECT_TRUE(buddies.contains(field)) << name << " is no label's buddy";
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace

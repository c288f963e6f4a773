#include "fit_check.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "app/application.h"
#include "app/main_form.h"
#include "line_edit_fit.h"
#include "pages/sections.h"
#include "ui/locale_settings.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"
#include "ui/result_field.h"

namespace {

std::string Name(const QWidget* widget) {
    const QString name = widget->objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                 (qobject_cast<const QLabel*>(widget)
                                      ? qobject_cast<const QLabel*>(widget)->text()
                                      : QString())
                           : name)
        .toStdString();
}

// The widest text a result shows: the largest yearly electricity cost and
// energy on the electricity page, and elsewhere a result of eight
// significant digits with a sign and two decimals or an exponent.
QString WidestText(const QWidget* result) {
    const QString name = result->objectName();
    if (name.startsWith(u"PowerCostPrice") && !name.startsWith(u"PowerCostPRICE")) {
        return MoneyField::displayTextFor(70080000000.0L);
    }
    if (name.startsWith(u"PowerCostPower") && !name.contains(u"RxSpinEdit")) {
        return QStringLiteral("700800,0");
    }
    return QStringLiteral("-88888888,88");
}

}  // namespace

void ExpectEveryPageFits(const std::function<void(int section)>& showSection) {
    for (const SectionEntry& section : Sections()) {
        showSection(section.id);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        QTabWidget* pages = MainForm->pageControl(section.id);
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QWidget* page = pages->widget(i);
            ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }, 5000));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            SCOPED_TRACE(page->objectName().toStdString());
            const bool fixedSizes = page->objectName() == u"TabSheet13";
            for (QWidget* widget : page->findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(page) || widget->window() != page->window()) {
                    continue;
                }
                const QRect box(widget->mapTo(page, QPoint()), widget->size());
                EXPECT_TRUE(page->rect().contains(box)) << Name(widget) << " lies outside its page";
                if (fixedSizes) {
                    // The converters keep their designed heights; each field
                    // shows seven digits before the separator, a sign and
                    // its decimals whole.
                    if (auto* field = qobject_cast<NumericField*>(widget)) {
                        const QString widest = QStringLiteral("-9999999") +
                                               AppLocale().decimalSeparator +
                                               QString(field->settings().decimal, u'9');
                        EXPECT_LE(TextNeeds(field, widest), TextRoom(field))
                            << Name(widget) << " too narrow for " << widest.toStdString();
                    }
                    continue;
                }
                const QSize needed = widget->minimumSizeHint().expandedTo(widget->minimumSize());
                EXPECT_GE(widget->height(), needed.height()) << Name(widget) << " squeezed";
                EXPECT_GE(widget->width(), needed.width()) << Name(widget) << " squeezed";
                if (auto* list = qobject_cast<QComboBox*>(widget);
                    list && list->sizeAdjustPolicy() == QComboBox::AdjustToContents) {
                    EXPECT_GE(list->width(), list->sizeHint().width()) << Name(widget) << " cut";
                }
                auto* edit = qobject_cast<QLineEdit*>(widget);
                if (edit && edit->isReadOnly()) {
                    EXPECT_GE(edit->width(), LineEditWidthFor(edit, WidestText(edit)))
                        << Name(widget) << " too narrow for " << WidestText(edit).toStdString();
                }
            }
        }
    }
}

EnglishInterface::EnglishInterface() {
    SetInterfaceLanguage(QStringLiteral("en"));
}

EnglishInterface::~EnglishInterface() {
    SetInterfaceLanguage(QStringLiteral("ru"));
}

/*
 * Lets the user choose what the chart shows and keeps those choices in the settings. The
 * constructor restores them before connecting any signal; after that, a change in a box is stored
 * and passed on to the chart. Target limits belong to the chosen parameter, so a change of
 * parameter reloads them. The settings may be null: the panel then starts from defaults and stores
 * nothing. The save button moves between two rows as the width, font, style or language changes.
 */
#include "journal_chart_panel.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "journal_chart.h"

namespace {

// This key and the next hold combo box indexes, so reordering the parameters or periods changes
// what a stored value means.
const QString kParameterKey = QStringLiteral("Journal/ChartParameter");
const QString kPeriodKey = QStringLiteral("Journal/ChartPeriod");
// The folder the last chart was saved in.
const QString kImageFolderKey = QStringLiteral("Journal/ChartImageFolder");

// For a parameter whose key is K, the end "Low" gives "Journal/Targets/K/Low".
QString TargetKey(Parameter parameter, const char* end) {
    return QStringLiteral("Journal/Targets/%1/%2")
        .arg(QString::fromLatin1(Info(parameter).key), QString::fromLatin1(end));
}

}  // namespace

JournalChartPanel::JournalChartPanel(const QString& separator, QSettings* settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    parameter_ = new QComboBox(this);
    parameter_->setObjectName(QStringLiteral("JournalChartParameter"));
    // The items start empty, but they must exist before retranslate() can set their texts.
    for (int i = 0; i < kParameterCount; ++i) {
        parameter_->addItem(QString());
    }
    period_ = new QComboBox(this);
    period_->setObjectName(QStringLiteral("JournalChartPeriod"));
    period_->addItems({QString(), QString(), QString()});
    low_ = new QDoubleSpinBox(this);
    low_->setObjectName(QStringLiteral("JournalTargetLowEdit"));
    high_ = new QDoubleSpinBox(this);
    high_->setObjectName(QStringLiteral("JournalTargetHighEdit"));
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("JournalChartSaveButton"));
    chart_ = new JournalChart(separator, this);
    chart_->setObjectName(QStringLiteral("JournalChart"));

    parameterLabel_ = new QLabel(this);
    periodLabel_ = new QLabel(this);
    lowLabel_ = new QLabel(this);
    highLabel_ = new QLabel(this);
    choices_ = new QHBoxLayout;
    choices_->addWidget(parameterLabel_);
    choices_->addWidget(parameter_);
    choices_->addWidget(periodLabel_);
    choices_->addWidget(period_);
    choices_->addWidget(lowLabel_);
    choices_->addWidget(low_);
    choices_->addWidget(highLabel_);
    choices_->addWidget(high_);
    choices_->addStretch();
    saveRow_ = new QHBoxLayout;
    saveRow_->addStretch();
    saveRow_->addWidget(save_);
    retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choices_);
    layout->addLayout(saveRow_);
    layout->addWidget(chart_, 1);

    if (settings_) {
        // An index out of range is pulled to the nearest item, and text that is no number reads as
        // 0.
        parameter_->setCurrentIndex(
            std::clamp(settings_->value(kParameterKey, 0).toInt(), 0, kParameterCount - 1));
        period_->setCurrentIndex(std::clamp(settings_->value(kPeriodKey, 0).toInt(), 0, 2));
    }
    // Needs the parameter restored above, because the keys of the limits depend on it. No signal
    // is connected yet, so the chart is told its parameter and period directly.
    loadTargets();
    chart_->setParameter(parameter());
    chart_->setPeriodDays(PeriodDays(period()));

    connect(parameter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (settings_) {
            settings_->setValue(kParameterKey, index);
        }
        loadTargets();
        chart_->setParameter(parameter());
    });
    connect(period_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (settings_) {
            settings_->setValue(kPeriodKey, index);
        }
        chart_->setPeriodDays(PeriodDays(period()));
    });
    for (QDoubleSpinBox* edit : {low_, high_}) {
        // Either box stores and passes on both limits. loadTargets() blocks these signals while it
        // fills the boxes.
        connect(edit, &QDoubleSpinBox::valueChanged, this, [this] {
            saveTargets();
            chart_->setBand(low_->value(), high_->value());
        });
    }
    // The button is still in neither row, so this first call puts it in one only if the test there
    // finds it should move.
    placeSaveButton();
    connect(save_, &QPushButton::clicked, this, &JournalChartPanel::saveWithDialog);
    connect(chart_, &JournalChart::saveRequested, this, &JournalChartPanel::saveWithDialog);
}

void JournalChartPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSaveButton();
}

void JournalChartPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    // These events can change the size hints. The new texts are set first, so that the placing
    // measures them.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LanguageChange) {
        placeSaveButton();
    }
}

void JournalChartPanel::retranslate() {
    for (int i = 0; i < kParameterCount; ++i) {
        parameter_->setItemText(i, ShownCaption(static_cast<Parameter>(i)));
    }
    period_->setItemText(All, tr("Все"));
    period_->setItemText(Days90, tr("90 дней"));
    period_->setItemText(Days30, tr("30 дней"));
    save_->setText(tr("Сохранить график..."));
    parameterLabel_->setText(tr("Параметр:"));
    periodLabel_->setText(tr("Период:"));
    lowLabel_->setText(tr("Цель от"));
    highLabel_->setText(tr("до"));
}

void JournalChartPanel::placeSaveButton() {
    // Beside the choices where they leave it room, else on a row of its own
    // under them: the panel is never wider than the choices need.
    const bool beside = choices_->indexOf(save_) >= 0;
    // The width without the button comes out the same from either row, so both are judged by one
    // threshold. With choices of 700 including a button of 144 and spacing of 6, narrow is 550 and
    // the button stays beside them from 700 up.
    const int button = save_->minimumSizeHint().width() + choices_->spacing();
    const int narrow = choices_->minimumSize().width() - (beside ? button : 0);
    // Leaving the button out lets the panel shrink past the point where the button has to move
    // down.
    setMinimumWidth(narrow);
    if ((width() >= narrow + button) == beside) {
        return;
    }
    if (beside) {
        choices_->removeWidget(save_);
        saveRow_->addWidget(save_);
    } else {
        saveRow_->removeWidget(save_);
        choices_->addWidget(save_);
    }
    layout()->activate();
}

int JournalChartPanel::PeriodDays(Period period) {
    switch (period) {
        case Days90:
            return 90;
        case Days30:
            return 30;
        case All:
            break;
    }
    // Zero means no limit in days; an index that matches no period ends here too.
    return 0;
}

Parameter JournalChartPanel::parameter() const {
    // The index is cast unchecked, so the order of the items must match the enum.
    return static_cast<Parameter>(parameter_->currentIndex());
}

JournalChartPanel::Period JournalChartPanel::period() const {
    return static_cast<Period>(period_->currentIndex());
}

void JournalChartPanel::setDatabase(const JournalDatabase* database) {
    chart_->setDatabase(database);
}

void JournalChartPanel::refresh() {
    chart_->refresh();
}

void JournalChartPanel::addEntry(const JournalEntry& entry) {
    chart_->addEntry(entry);
}

void JournalChartPanel::loadTargets() {
    const ParameterInfo& info = Info(parameter());
    for (QDoubleSpinBox* edit : {low_, high_}) {
        // Without blocking, a new range could clamp the previous parameter's limit, and the
        // handler would store it under the new parameter's key.
        const QSignalBlocker blocker(edit);
        // Decimals and range come before the values, because setValue() rounds and clamps to them.
        // Parameters in whole numbers still get one decimal for their limits.
        edit->setDecimals(std::max(info.decimals, 1));
        edit->setRange(info.minValue, info.maxValue);
        edit->setSingleStep(info.decimals == 0 ? 10 : 0.1);
    }
    const QSignalBlocker lowBlocker(low_);
    const QSignalBlocker highBlocker(high_);
    low_->setValue(settings_
                       ? settings_->value(TargetKey(parameter(), "Low"), info.targetLow).toDouble()
                       : info.targetLow);
    high_->setValue(
        settings_ ? settings_->value(TargetKey(parameter(), "High"), info.targetHigh).toDouble()
                  : info.targetHigh);
    // The blocked signals did not reach the chart, so the band is passed on here.
    chart_->setBand(low_->value(), high_->value());
}

void JournalChartPanel::saveTargets() {
    if (settings_) {
        settings_->setValue(TargetKey(parameter(), "Low"), low_->value());
        settings_->setValue(TargetKey(parameter(), "High"), high_->value());
    }
}

bool JournalChartPanel::saveImage(const QString& path) {
    return chart_->saveImage(path);
}

void JournalChartPanel::saveWithDialog() {
    QString folder = settings_ ? settings_->value(kImageFolderKey).toString() : QString();
    // The remembered folder may have been removed since; the pictures folder then takes its place.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    // "График KH.png": the caption without its unit.
    QString name = ShownCaption(parameter());
    // Without " (" indexOf() gives -1, and left(-1) keeps the whole caption.
    name = name.left(name.indexOf(QStringLiteral(" (")));
    QString path = QFileDialog::getSaveFileName(
        this, tr("Сохранить график"), QDir(folder).filePath(tr("График %1.png").arg(name)),
        tr("Изображение PNG (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    // A typed "chart" becomes "chart.png", while a name with a suffix stays as it is.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".png");
    }
    // Only a successful save changes the remembered folder.
    if (saveImage(path) && settings_) {
        settings_->setValue(kImageFolderKey, QFileInfo(path).absolutePath());
    }
}

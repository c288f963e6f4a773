/*
 * Builds the journal window and keeps its table, chart and buttons in step with one
 * JournalDatabase. reload() gives the table's model callbacks that query the database under the
 * current filter, then entriesChanged() hands the database to the chart and refreshes the buttons.
 * Changes to entries go to the database first and reach the model and the chart after it has
 * accepted them. Export, import, backup and the check of a copy run through JournalJob and work
 * from the journal's path. The free functions at the top work out the consumption between two
 * entries for the selection label and the two transfer buttons.
 */
#include "journal_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "journal/chart/journal_chart_panel.h"
#include "journal/core/journal_numbers.h"
#include "journal/csv/import_layout.h"
#include "journal/window/journal_csv_jobs.h"
#include "journal/window/journal_import_dialog.h"
#include "journal/window/journal_job.h"
#include "journal_entry_form.h"
#include "journal_model.h"
#include "plugin_api/journal_host.h"

namespace {

const QString kGeometryKey = QStringLiteral("Journal/Geometry");
// The table's filter: the key of the parameter whose entries it lists, or
// kAllEntries.
const QString kFilterKey = QStringLiteral("Journal/TableFilter");
// The combo's first item carries no key, so this word is stored in its place. No parameter may use
// it as its key, or the saved choice would come back as that parameter.
const QString kAllEntries = QStringLiteral("all");
// The selected rows kept through a change of the filter, at most.
constexpr int kKeptSelection = 100;

// The room the note column gets at first.
constexpr int kNoteWidth = 160;

}  // namespace

namespace {

// The pair refers to the arguments and copies nothing, so both entries must outlive it. Entries
// with equal dates keep the order they were given in.
std::pair<const JournalEntry&, const JournalEntry&> InDateOrder(const JournalEntry& a,
                                                                const JournalEntry& b) {
    if (a.taken <= b.taken) {
        return {a, b};
    }
    return {b, a};
}

}  // namespace

// Counts fractions of a day: 36 hours give 1.5. From noon to noon across the night when the clocks
// go forward 23 hours pass, about 0.958 days.
double DaysBetween(const JournalEntry& earlier, const JournalEntry& later) {
    // The time that passed, summer time counted: in local time.
    return static_cast<double>(LocalTime(earlier.taken).msecsTo(LocalTime(later.taken))) /
           86400000.0;
}

// The results are falls per day, positive when a value went down: 430 to 415 over 5 days gives 3,
// and a rise comes out negative. A value missing from either entry leaves its result empty. When
// the span is not positive, days is still returned and the falls stay empty, which also avoids the
// division by zero.
Consumption DailyConsumption(const JournalEntry& a, const JournalEntry& b) {
    // Plain references, not a structured binding: the lambdas below capture
    // them, which Clang before 16 refuses for structured bindings.
    const auto ordered = InDateOrder(a, b);
    const JournalEntry& earlier = ordered.first;
    const JournalEntry& later = ordered.second;
    Consumption result;
    result.days = DaysBetween(earlier, later);
    if (result.days <= 0) {
        return result;
    }
    auto fall = [&](Parameter parameter) -> std::optional<double> {
        const auto before = earlier.value(parameter);
        const auto after = later.value(parameter);
        if (!before || !after) {
            return std::nullopt;
        }
        return (*before - *after) / result.days;
    };
    result.calcium = fall(Parameter::Calcium);
    result.kh = fall(Parameter::Kh);
    result.magnesium = fall(Parameter::Magnesium);
    return result;
}

// There are two kinds of refusal. Nothing is returned when either entry lacks calcium or KH, and
// the window then disables its button. A plan with a refusal text is returned when the values are
// there but give no consumption; the button stays enabled and the click shows the text.
std::optional<TransferPlan> TransferBetween(const JournalEntry& a, const JournalEntry& b,
                                            const QString& separator) {
    const auto ordered = InDateOrder(a, b);
    const JournalEntry& earlier = ordered.first;
    const JournalEntry& later = ordered.second;
    const auto calciumBefore = earlier.value(Parameter::Calcium);
    const auto calciumAfter = later.value(Parameter::Calcium);
    const auto khBefore = earlier.value(Parameter::Kh);
    const auto khAfter = later.value(Parameter::Kh);
    if (!calciumBefore || !calciumAfter || !khBefore || !khAfter) {
        return std::nullopt;
    }
    TransferPlan plan;
    const double span = DaysBetween(earlier, later);
    if (span <= 0) {
        plan.refusal =
            QCoreApplication::translate("JournalForm", "Выберите две записи с разным временем.");
        return plan;
    }
    QStringList refusals;
    // Adds a refusal for a value that did not fall and goes on, so the user can read about both at
    // once. An unchanged value counts as not fallen.
    auto fell = [&](const QString& what, double before, double after, int decimals,
                    const char* unit) {
        if (after < before) {
            return true;
        }
        refusals << QCoreApplication::translate("JournalForm",
                                                "%1 за этот период не снизился (%2 → %3 %4): "
                                                "расход не рассчитать.")
                        .arg(what, FormatValue(before, decimals, separator),
                             FormatValue(after, decimals, separator), QString::fromUtf8(unit));
        return false;
    };
    // Both checks are run into variables before they are tested: joined in one condition, a failed
    // calcium check would skip the KH one and lose its message.
    const bool calciumFell =
        fell(QCoreApplication::translate("JournalForm", "Кальций"), *calciumBefore, *calciumAfter,
             Info(Parameter::Calcium).decimals, "ppm");
    const bool khFell =
        fell(QStringLiteral("KH"), *khBefore, *khAfter, Info(Parameter::Kh).decimals, "°dKH");
    if (!calciumFell || !khFell) {
        plan.refusal = refusals.join(u'\n');
        return plan;
    }
    ConsumptionTransfer transfer;
    // The span is rounded to a tenth of a day and kept within 0.1 to 365, and the falls are scaled
    // to it so that the daily rate stays the same. A fall of 10 over 3.04 days becomes 9.87 over
    // 3.0 days, and both are about 3.29 a day. A span of 400 days becomes 365, with 365/400 of the
    // fall.
    transfer.days = std::clamp(std::round(span * 10) / 10, 0.1, 365.0);
    transfer.calcium = (*calciumBefore - *calciumAfter) * transfer.days / span;
    transfer.kh = (*khBefore - *khAfter) * transfer.days / span;
    plan.transfer = transfer;
    return plan;
}

// Returns either the daily fall of the one parameter or the text that says why there is none. In
// contrast to TransferBetween(), a missing value gets a text as well, since the button is enabled
// for any two rows.
ProductsTransfer ProductsTransferBetween(const JournalEntry& a, const JournalEntry& b,
                                         Parameter parameter, const QString& separator) {
    const auto ordered = InDateOrder(a, b);
    const JournalEntry& earlier = ordered.first;
    const JournalEntry& later = ordered.second;
    const ParameterInfo& info = Info(parameter);
    const QString name = ShortCaption(parameter);  // "Ca"

    const auto before = earlier.value(parameter);
    const auto after = later.value(parameter);
    if (!before || !after) {
        return {std::nullopt,
                QCoreApplication::translate(
                    "JournalForm", "В выбранных записях нет значения %1: расход не рассчитать.")
                    .arg(name)};
    }
    const Consumption daily = DailyConsumption(a, b);
    if (daily.days <= 0) {
        return {std::nullopt, QCoreApplication::translate(
                                  "JournalForm", "Выберите две записи с разным временем.")};
    }
    const std::optional<double> fall = parameter == Parameter::Calcium ? daily.calcium
                                       : parameter == Parameter::Kh    ? daily.kh
                                                                       : daily.magnesium;
    // A value that held steady passes with a fall of 0, where TransferBetween() refuses it; a rise
    // is refused. Both readings are known to be present by now, so the message can use them.
    if (!fall || *fall < 0) {
        return {
            std::nullopt,
            QCoreApplication::translate(
                "JournalForm", "%1 за этот период вырос (%2 → %3 %4): расход не рассчитать.")
                .arg(name, FormatValue(*before, info.decimals, separator),
                     FormatValue(*after, info.decimals, separator), QString::fromUtf8(info.unit))};
    }
    return {fall, {}};
}

JournalForm::JournalForm(JournalHost* host, const QString& databasePath, QWidget* parent,
                         int busyTimeoutMs)
    : QWidget(parent, Qt::Window),
      host_(host),
      separator_(host->decimalSeparator()),
      database_(std::make_unique<JournalDatabase>(databasePath, busyTimeoutMs)),
      busyTimeoutMs_(busyTimeoutMs) {
    setObjectName(QStringLiteral("JournalForm"));
    // Closing hides the window and keeps the object, so it can be shown again with its state.
    setAttribute(Qt::WA_DeleteOnClose, false);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("JournalStatusLabel"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    retry_ = new QPushButton(this);
    retry_->setObjectName(QStringLiteral("JournalRetryButton"));
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(status_, 1);
    statusRow->addWidget(retry_, 0, Qt::AlignTop);

    model_ = new JournalModel(separator_, this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("JournalTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Each column as wide as its caption or a typical value, set once:
    // measuring the contents would read every row of a long journal.
    const QFontMetrics headerMetrics(table_->horizontalHeader()->font());
    const QFontMetrics cellMetrics(table_->font());
    for (int column = 0; column < JournalModel::kNoteColumn; ++column) {
        const QString sample = column == JournalModel::kDateColumn
                                   ? QStringLiteral("2026-12-17 08:30")
                                   : QStringLiteral("0000,000");
        table_->setColumnWidth(
            column, std::max(headerMetrics.horizontalAdvance(JournalModel::captions().at(column)),
                             cellMetrics.horizontalAdvance(sample)) +
                        24);
    }
    table_->setWordWrap(false);

    auto button = [this](const char* name) {
        auto* made = new QPushButton(this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    add_ = button("JournalAddButton");
    edit_ = button("JournalEditButton");
    delete_ = button("JournalDeleteButton");
    export_ = button("JournalExportButton");
    import_ = button("JournalImportButton");
    backup_ = button("JournalBackupButton");
    restore_ = button("JournalRestoreButton");
    filter_ = new QComboBox(this);
    filter_->setObjectName(QStringLiteral("JournalFilterCombo"));
    // Item 0 stands for all entries and the parameters follow in the order of kParameters, so item
    // i + 1 is parameter i. filter() and retranslate() count on this order. The texts are left
    // empty because retranslate() sets them.
    filter_->addItem(QString());
    for (const ParameterInfo& info : kParameters) {
        filter_->addItem(QString(), QString::fromLatin1(info.key));
    }
    filter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (QSettings* settings = host_->settings()) {
        // A key that matches no item, such as the word for all entries, gives -1, which max()
        // turns into item 0. This happens before the combo's signal is connected, so restoring the
        // choice neither writes the setting back nor reloads the table.
        filter_->setCurrentIndex(
            std::max(0, filter_->findData(settings->value(kFilterKey).toString())));
    }
    filterLabel_ = new QLabel(this);
    filterLabel_->setObjectName(QStringLiteral("JournalFilterLabel"));
    filterLabel_->setBuddy(filter_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* made : {add_, edit_, delete_}) {
        buttons->addWidget(made);
    }
    buttons->addStretch();
    for (QPushButton* made : {export_, import_, backup_, restore_}) {
        buttons->addWidget(made);
    }

    chart_ = new JournalChartPanel(separator_, host_->settings(), this);

    consumption_ = new QLabel(this);
    consumption_->setObjectName(QStringLiteral("JournalConsumptionLabel"));
    transfer_ = button("JournalToConsumptionButton");
    toProducts_ = button("JournalToProductsButton");
    auto* consumptionRow = new QHBoxLayout;
    consumptionRow->addWidget(consumption_, 1);
    consumptionRow->addWidget(transfer_);
    consumptionRow->addWidget(toProducts_);

    auto* tablePart = new QWidget(this);
    auto* tableLayout = new QVBoxLayout(tablePart);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addLayout(buttons);
    // A row of its own: the buttons' row is as wide as the window may get.
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel_);
    filterRow->addWidget(filter_);
    filterRow->addStretch();
    tableLayout->addLayout(filterRow);
    tableLayout->addWidget(table_, 1);
    tableLayout->addLayout(consumptionRow);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(tablePart);
    splitter->addWidget(chart_);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(statusRow);
    layout->addWidget(splitter, 1);

    connect(add_, &QPushButton::clicked, this, &JournalForm::addEntryByForm);
    connect(edit_, &QPushButton::clicked, this, &JournalForm::editEntry);
    connect(table_, &QTableView::doubleClicked, this, &JournalForm::editEntry);
    connect(delete_, &QPushButton::clicked, this, &JournalForm::deleteEntries);
    connect(export_, &QPushButton::clicked, this, &JournalForm::exportCsv);
    connect(import_, &QPushButton::clicked, this, &JournalForm::importCsv);
    connect(transfer_, &QPushButton::clicked, this, &JournalForm::transfer);
    connect(toProducts_, &QPushButton::clicked, this, &JournalForm::transferToProducts);
    connect(backup_, &QPushButton::clicked, this, &JournalForm::backup);
    connect(restore_, &QPushButton::clicked, this, &JournalForm::restore);
    connect(retry_, &QPushButton::clicked, this, &JournalForm::retry);
    connect(filter_, &QComboBox::currentIndexChanged, this, &JournalForm::filterChanged);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &JournalForm::updateSelection);
    // On a model reset the selection model drops its selection without emitting selectionChanged,
    // so the buttons and the consumption text would keep describing rows that are no longer
    // selected.
    connect(model_, &QAbstractItemModel::modelReset, this, &JournalForm::updateSelection);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &JournalForm::updateSelection);

    // place() measures the columns and the layout, so it has to come after both are set up. The
    // filter was restored above, so this first reload() already lists what the user last chose.
    retranslate();
    place();
    updateAccess();
    reload();
}

// Also runs when the language changes while the window is open, so it replaces texts and leaves
// the filter's keys and its current item alone.
void JournalForm::retranslate() {
    setWindowTitle(tr("Журнал измерений"));
    retry_->setText(tr("Повторить"));
    filterLabel_->setText(tr("Показывать:"));
    filter_->setItemText(0, tr("Все записи"));
    for (int i = 0; i < kParameterCount; ++i) {
        filter_->setItemText(i + 1, tr("С %1").arg(ShortCaption(static_cast<Parameter>(i))));
    }
    add_->setText(tr("Добавить..."));
    edit_->setText(tr("Изменить..."));
    delete_->setText(tr("Удалить"));
    export_->setText(tr("Экспорт CSV..."));
    import_->setText(tr("Импорт CSV..."));
    backup_->setText(tr("Сохранить копию..."));
    restore_->setText(tr("Восстановить из копии..."));
    transfer_->setText(tr("Перенести в «Расход (Баллинг)»"));
    toProducts_->setText(tr("Перенести в «Препараты»"));
}

void JournalForm::place() {
    // The first time: wide enough for every column where the screen allows,
    // centred on the main window and inside the screen's free area; then
    // where the user left it.
    QSettings* settings = host_->settings();
    // restoreGeometry() refuses an empty array, so the first start, with nothing stored yet, goes
    // on to the default placement.
    if (settings && restoreGeometry(settings->value(kGeometryKey).toByteArray())) {
        return;
    }
    const QWidget* anchor = host_->mainWindow();
    QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    const int columns = table_->horizontalHeader()->length() + kNoteWidth +
                        table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth() +
                        margins;
    // The window's frame, which the size does not include, is guessed.
    constexpr int kFrame = 16;
    // The width wanted is that of the columns but at least 900, the height 650, and both give way
    // to the screen less the guessed frame: a free height of 600 leaves 600 - 32 = 568.
    const QSize size(std::min(std::max(900, columns), available.width() - kFrame),
                     std::min(650, available.height() - 2 * kFrame));
    resize(size);
    QRect frame(QPoint(), size + QSize(kFrame, 2 * kFrame));
    frame.moveCenter(anchor ? anchor->frameGeometry().center() : available.center());
    frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() - frame.width()));
    frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() - frame.height()));
    move(frame.topLeft());
}

// Reading and writing are judged apart: a journal that can be read but not written can still be
// exported and backed up. Trying again is offered for a busy journal and not for other problems.
// The edit and delete buttons also depend on the selection, so updateSelection() sets them.
void JournalForm::updateAccess() {
    const QString problem = database_->problem();
    status_->setText(problem);
    status_->setVisible(!problem.isEmpty());
    retry_->setVisible(database_->problemKind() == JournalDatabase::Problem::Busy);
    const bool writable = database_->writable();
    const bool readable = database_->access() != JournalDatabase::Access::Unavailable;
    add_->setEnabled(writable);
    import_->setEnabled(writable);
    restore_->setEnabled(writable);
    export_->setEnabled(readable);
    backup_->setEnabled(readable);
    updateSelection();
}

void JournalForm::retry() {
    // The new object is built before the assignment destroys the old one, so the old path can
    // still be read here. reload() has to follow, because it gives the chart the pointer to the
    // new object.
    database_ = std::make_unique<JournalDatabase>(database_->path(), busyTimeoutMs_);
    updateAccess();
    reload();
}

JournalForm::~JournalForm() = default;

JournalDatabase::EntryFilter JournalForm::filter() const {
    const int index = filter_->currentIndex();
    return index > 0 ? JournalDatabase::EntryFilter(static_cast<Parameter>(index - 1))
                     : std::nullopt;
}

void JournalForm::reload() {
    // The version is taken before the rows are read. A change by another program in between then
    // leaves an older version here, and the next activation reloads; taken afterwards, the version
    // would hide that change.
    dataVersion_ = database_->dataVersion();
    const JournalDatabase::EntryFilter filter = this->filter();
    JournalModel::Source source;
    // The callbacks copy the filter but reach the database through this. A database replaced later
    // is therefore picked up at once, while another filter takes effect with the next reload().
    source.count = [this, filter] { return database_->count(filter); };
    source.at = [this, filter](int row, int count) {
        return database_->entriesAt(row, count, filter);
    };
    source.older = [this, filter](const QDateTime& before, int count) {
        return database_->entries(before, count, filter);
    };
    source.newer = [this, filter](const QDateTime& after, int count) {
        return database_->entriesAfter(after, count, filter);
    };
    source.rowOf = [this, filter](const QDateTime& taken) {
        return database_->rowOf(taken, filter);
    };
    if (filter) {
        // Answers for a single entry whether the filter lists it, without a query. It stays unset
        // when all entries are listed.
        source.shows = [filter](const JournalEntry& entry) {
            return entry.value(*filter).has_value();
        };
    }
    model_->setSource(std::move(source));
    entriesChanged();
}

void JournalForm::filterChanged() {
    if (QSettings* settings = host_->settings()) {
        const QString key = filter_->currentData().toString();
        settings->setValue(kFilterKey, key.isEmpty() ? kAllEntries : key);
    }
    // The entries selected stay selected where the new filter lists them.
    std::vector<JournalEntry> selected;
    // The entries themselves are copied before the reload, because a row number means nothing
    // under another filter.
    const std::vector<int> rows = selectedRows();
    const int current = table_->currentIndex().row();
    // The current row goes first, because the loop at the end makes the first entry the current
    // one and adds the others to it. With more than 100 rows selected it is the only one kept.
    if (current >= 0 && table_->selectionModel()->isRowSelected(current)) {
        selected.push_back(model_->entry(current));
    }
    if (rows.size() <= static_cast<std::size_t>(kKeptSelection)) {
        for (const int row : rows) {
            if (row != current) {
                selected.push_back(model_->entry(row));
            }
        }
    }
    reload();
    // The first entry is told by its date, which relies on no two entries sharing a minute. If the
    // new filter does not list it, selectRow() ignores it and the rest are still selected, as the
    // reload has cleared the old selection.
    for (const JournalEntry& entry : selected) {
        selectRow(database_->rowOf(entry.taken, filter()), entry.taken == selected.front().taken);
    }
}

// Rows outside the table are ignored, so callers can pass on what rowOf() returns without a check.
// With alone the row replaces the selection, becomes current and is scrolled to; otherwise it
// joins the selection and the view stays put.
void JournalForm::selectRow(int row, bool alone) {
    if (row < 0 || row >= model_->rowCount()) {
        return;
    }
    const QModelIndex index = model_->index(row, 0);
    auto* selection = table_->selectionModel();
    if (alone) {
        selection->setCurrentIndex(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table_->scrollTo(index);
    } else {
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void JournalForm::reloadIfChanged() {
    // Called when the window is activated, to show what another program wrote meanwhile. An
    // unavailable journal is left to the retry button.
    if (database_->access() != JournalDatabase::Access::Unavailable &&
        database_->dataVersion() != dataVersion_) {
        reload();
    }
}

void JournalForm::entriesChanged() {
    // The database is passed on even if the pointer is the same as before, since this is how the
    // chart learns that the entries changed.
    chart_->setDatabase(database_.get());
    updateSelection();
    if (status_->text() != database_->problem()) {
        updateAccess();  // a read found the file damaged
    }
}

bool JournalForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        reloadIfChanged();
    }
    if (event->type() == QEvent::LanguageChange) {
        // The selection is updated last, because the consumption text below the table is
        // translated too and is put together there.
        retranslate();
        model_->retranslate();
        updateSelection();
    }
    return QWidget::event(event);
}

void JournalForm::closeEvent(QCloseEvent* event) {
    saveGeometryToSettings();
    QWidget::closeEvent(event);
}

void JournalForm::saveGeometryToSettings() {
    if (QSettings* settings = host_->settings()) {
        settings->setValue(kGeometryKey, saveGeometry());
    }
}

void JournalForm::showMessage(const QString& text, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, host_->applicationTitle(),
                    text, QMessageBox::Ok, this);
    box.exec();
}

std::vector<int> JournalForm::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // The selection model returns rows by its selected ranges, not by their place in the table, so
    // they are sorted for the callers.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void JournalForm::updateSelection() {
    const std::vector<int> rows = selectedRows();
    const bool writable = database_->writable();
    edit_->setEnabled(writable && rows.size() == 1);
    delete_->setEnabled(writable && !rows.empty());
    QString text;
    bool transferable = false;
    // The functions called here put the two entries in date order themselves, so it does not
    // matter which row was selected first or how the table is sorted.
    if (rows.size() == 2) {
        const JournalEntry a = model_->entry(rows[0]);
        const JournalEntry b = model_->entry(rows[1]);
        const Consumption daily = DailyConsumption(a, b);
        QStringList parts;
        auto part = [&](const char* name, const std::optional<double>& value, int decimals,
                        const char* unit) {
            if (value) {
                parts << QStringLiteral("%1 %2 %3")
                             .arg(QString::fromLatin1(name),
                                  FormatValue(*value, decimals, separator_),
                                  QString::fromUtf8(unit));
            }
        };
        part("Ca", daily.calcium, 1, "ppm");
        part("KH", daily.kh, 2, "°dKH");
        part("Mg", daily.magnesium, 1, "ppm");
        if (!parts.isEmpty()) {
            text = tr("Расход в сутки: ") + parts.join(QStringLiteral(", "));
        }
        // True also for a plan that holds just a refusal, so the button can be clicked and its
        // message read.
        transferable = TransferBetween(a, b, separator_).has_value();
    }
    consumption_->setText(text);
    transfer_->setEnabled(transferable);
    // Whatever the two entries hold: the page's parameter is asked on the
    // click, and a box says what is missing.
    toProducts_->setEnabled(rows.size() == 2);
}

void JournalForm::addEntryByForm() {
    if (!database_->writable()) {
        return;
    }
    JournalEntryForm form(
        separator_, host_->applicationTitle(),
        [this](const QDateTime& taken) { return database_->entryAt(taken); }, this);
    if (form.exec() != QDialog::Accepted) {
        return;
    }
    addEntry(form.entry());
}

// Row -1 marks a new entry; the empty original is not read on that path.
bool JournalForm::addEntry(JournalEntry entry) {
    return store(std::move(entry), -1, {});
}

void JournalForm::editEntry() {
    const std::vector<int> rows = selectedRows();
    if (!database_->writable() || rows.size() != 1) {
        return;
    }
    const JournalEntry original = model_->entry(rows.front());
    // The entry's own id is left out of the lookup. Otherwise an entry whose minute stays the same
    // would meet itself, and its changed values would be refused as a conflict. The lambda refers
    // to original, which outlives the form.
    JournalEntryForm form(
        separator_, host_->applicationTitle(),
        [this, &original](const QDateTime& taken) {
            return database_->entryAt(taken, original.id);
        },
        this);
    form.setEntry(original);
    if (form.exec() != QDialog::Accepted) {
        return;
    }
    store(form.entry(), rows.front(), original);
}

// Saves an entry and then brings the view into line with it; row is its place in the table, or -1
// for a new one. The form has already checked for a conflict, but the journal may have changed
// while it was open, so the save reports one again through met. False means that nothing was
// stored and the user has been told.
bool JournalForm::store(JournalEntry entry, int row, const JournalEntry& original) {
    std::optional<EntryMerge> met;
    if (!database_->save(entry, &met)) {
        if (met && met->anyDiffers()) {
            // Another program changed the entry of that minute meanwhile.
            showMessage(JournalEntryForm::MergeRefusal(*met, entry, separator_), true);
        } else if (database_->entryGone()) {
            showMessage(tr("Запись не сохранена: ее уже удалила другая копия программы."), true);
        } else {
            showMessage(tr("Запись не сохранена: %1").arg(database_->lastError()), true);
        }
        // After a failed change the table may show an entry that another program has altered or
        // deleted, so it is read anew.
        if (row >= 0) {
            reload();
        }
        return false;
    }
    // Stays -1 where the row is not known, and the row is then looked up by the entry's date at
    // the end.
    int shown = -1;
    if (met) {
        // Joined with the entry of its minute: the rows are read anew.
        reload();
    } else if (row >= 0) {
        shown = model_->replaceEntry(row, original, entry);
        entriesChanged();
    } else {
        shown = model_->insertEntry(entry);
        // A new entry is handed to the chart by itself; on the other two paths the chart gets the
        // whole database again through entriesChanged().
        chart_->addEntry(entry);
        updateSelection();
    }
    if (const auto parameter = filter(); parameter && !entry.value(*parameter)) {
        // The filter would hide the entry just stored: every entry is shown.
        filter_->setCurrentIndex(0);
        // Changing the combo has just run filterChanged() and with it a reload, so a row found
        // under the old filter no longer holds. The filter() call below already sees the new
        // choice.
        shown = -1;
    }
    selectRow(shown >= 0 ? shown : database_->rowOf(entry.taken, filter()), true);
    return true;
}

void JournalForm::deleteEntries() {
    const std::vector<int> rows = selectedRows();
    if (!database_->writable() || rows.empty()) {
        return;
    }
    QMessageBox box(QMessageBox::Question, host_->applicationTitle(),
                    rows.size() == 1 ? tr("Удалить выбранную запись?")
                                     : tr("Удалить выбранные записи (%1)?").arg(rows.size()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        return;
    }
    std::vector<qint64> ids;
    std::vector<std::pair<int, JournalEntry>> removed;
    // Rows and entries are copied while the model still has them. The model receives them in
    // ascending order of rows, the database just the ids.
    for (int row : rows) {
        removed.emplace_back(row, model_->entry(row));
        ids.push_back(removed.back().second.id);
    }
    // When the database refuses, the method ends before the model is touched, so the table keeps
    // showing the entries that are still stored.
    if (!database_->remove(ids)) {
        showMessage(tr("Записи не удалены: %1").arg(database_->lastError()), true);
        return;
    }
    model_->removeEntries(std::move(removed));
    entriesChanged();
}

void JournalForm::exportCsv() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Экспорт CSV"), QDir(folder).filePath(QStringLiteral("journal.csv")),
        QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty()) {
        exportTo(path);
    }
}

bool JournalForm::exportTo(const QString& path) {
    CsvExport result;
    // The job writes into a local variable by reference, so this relies on Run() not returning
    // before the work has ended. The same holds for the other jobs below.
    JournalJob::Run(this, tr("Экспорт журнала..."), [&](JournalJob::Progress& progress) {
        result = ExportJournalCsv(database_->path(), path, separator_, progress);
    });
    // A cancel was the user's own choice and gets no message, though the method still returns
    // false.
    if (!result.ok && !result.cancelled) {
        showMessage(
            tr("Не удалось записать файл %1: %2").arg(QDir::toNativeSeparators(path), result.error),
            true);
    }
    return result.ok;
}

void JournalForm::backup() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name =
        QStringLiteral("journal-%1.sqlite")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")));
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Сохранить копию журнала"),
                                     QDir(folder).filePath(name), tr("Журнал Pelagrum (*.sqlite)"));
    if (!path.isEmpty()) {
        backupTo(path);
    }
}

bool JournalForm::backupTo(const QString& path) {
    bool ok = false;
    QString error;
    JournalJob::Run(this, tr("Копия журнала..."), [&](JournalJob::Progress&) {
        ok = JournalDatabase::Backup(database_->path(), path, &error);
    });
    if (!ok) {
        showMessage(tr("Копия не сохранена: %1").arg(error), true);
    }
    return ok;
}

void JournalForm::restore() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Восстановить журнал из копии"), folder,
                                     tr("Журнал Pelagrum (*.sqlite);;Все файлы (*)"));
    if (path.isEmpty()) {
        return;
    }
    QMessageBox box(QMessageBox::Question, host_->applicationTitle(),
                    tr("Заменить журнал копией из файла %1?\nТекущий журнал будет "
                       "сохранен рядом с ним.")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() == QMessageBox::Yes) {
        restoreFrom(path);
    }
}

bool JournalForm::restoreFrom(const QString& path) {
    if (!database_->writable()) {
        return false;
    }
    bool prepared = false;
    QString incoming;
    QString error;
    // The restore takes two steps. The job prepares the file to be swapped in and names it in
    // incoming; after that database_ itself changes over to it, outside the job, because it is the
    // connection the window is using.
    JournalJob::Run(this, tr("Проверка копии журнала..."), [&](JournalJob::Progress&) {
        prepared = JournalDatabase::PrepareRestore(database_->path(), path, &incoming, &error);
    });
    QString kept;
    const bool ok = prepared && database_->replaceWith(incoming, &kept);
    // If the preparation failed, error already holds its reason and must not be overwritten with
    // the last error of database_, which had no part in it.
    if (prepared && !ok) {
        error = database_->lastError();
    }
    // Done after a failure as well, so that the buttons and the rows match whatever state the
    // attempt left the database in.
    updateAccess();
    reload();
    if (!ok) {
        showMessage(tr("Журнал не восстановлен: %1").arg(error), true);
        return false;
    }
    showMessage(tr("Журнал восстановлен из копии. Прежний журнал сохранен в файле %1")
                    .arg(QDir::toNativeSeparators(kept)),
                false);
    return true;
}

void JournalForm::importCsv() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getOpenFileName(this, tr("Импорт CSV"), folder,
                                                      tr("CSV (*.csv);;Все файлы (*)"));
    if (!path.isEmpty()) {
        importFrom(path);
    }
}

void JournalForm::importFrom(const QString& path) {
    if (!database_->writable()) {
        return;
    }
    const QString where = QDir::toNativeSeparators(path);
    // A FIFO or a device would block the first read for good.
    if (!QFileInfo(path).isFile()) {
        showMessage(tr("Не удалось открыть файл %1: это не файл.").arg(where), true);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(tr("Не удалось открыть файл %1: %2").arg(where, file.errorString()), true);
        return;
    }
    // The start of the file is enough to recognise its layout. The file is closed again because
    // the job opens it by path and reads it from the beginning.
    const QByteArray head = file.read(kImportHeadBytes);
    file.close();
    // A byte order mark is not white space to trimmed(), so it is removed first; a file with
    // nothing but the mark and blank lines then counts as empty.
    if (QString::fromUtf8(head).remove(QChar(0xFEFF)).trimmed().isEmpty()) {
        showMessage(tr("Файл пуст"), false);
        return;
    }
    const ImportDetection detection = DetectImportLayout(head, separator_);
    ImportLayout layout = detection.layout;
    // A layout recognised as the journal's own is used without asking. For others the detection is
    // a proposal, and the layout chosen in the dialog replaces it; closing the dialog imports
    // nothing.
    if (!detection.ownLayout) {
        JournalImportDialog dialog(head, detection, this);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        layout = dialog.chosenLayout();
    }
    CsvImport outcome;
    JournalJob::Run(this, tr("Импорт измерений..."), [&](JournalJob::Progress& progress) {
        outcome = ImportJournalCsv(database_->path(), path, layout, progress);
    });
    if (outcome.cancelled) {
        showMessage(tr("Импорт отменен: ничего не импортировано."), false);
        return;
    }
    // Bad lines are tested before the error text: when the file fails to be read after some bad
    // lines, both are set, and the lines are what gets shown.
    if (outcome.badLines > 0) {
        QString text =
            tr("Ничего не импортировано: ошибок в строках файла: %1.\n\n").arg(outcome.badLines) +
            outcome.errors.join(u'\n');
        if (outcome.badLines > kMaxListedErrors) {
            text += QStringLiteral("\n…");
        }
        showMessage(text, true);
        return;
    }
    if (!outcome.error.isEmpty()) {
        showMessage(tr("Ничего не импортировано: %1").arg(outcome.error), true);
        return;
    }
    // Neither cancelled, nor bad lines, nor an error: what remains is a file without a single
    // record, such as one that holds just a header.
    if (!outcome.ok) {
        showMessage(tr("Файл пуст"), false);
        return;
    }
    // The earlier ways out left the journal as it was, so the table is read anew only here.
    reload();
    const JournalDatabase::ImportResult& result = outcome.result;
    QString text = tr("Импортировано: %1, пропущено: %2 (уже в журнале)")
                       .arg(result.added)
                       .arg(result.skipped);
    if (result.conflicting > 0) {
        text += tr(", %1 с той же датой, но другими значениями").arg(result.conflicting) +
                tr("\n\nЗаписи с этими датами оставлены как были:\n") +
                result.conflicts.join(u'\n');
        // The list of conflicts may be shorter than their number, and the ellipsis then says that
        // there are more.
        if (result.conflicting > result.conflicts.size()) {
            text += QStringLiteral("\n…");
        }
    }
    const QString skipped = SkippedColumnsText(outcome.skippedColumns);
    if (!skipped.isEmpty()) {
        text += QStringLiteral("\n\n") + skipped;
    }
    showMessage(text, false);
}

void JournalForm::transfer() {
    const std::vector<int> rows = selectedRows();
    if (rows.size() != 2) {
        return;
    }
    const auto plan = TransferBetween(model_->entry(rows[0]), model_->entry(rows[1]), separator_);
    if (!plan) {
        return;
    }
    QString refusal = plan->refusal;
    // Without a transfer the plan's own refusal is shown. With one the host's answer takes its
    // place, and an empty answer means that the values were taken over.
    if (plan->transfer) {
        refusal = host_->transferToConsumption(plan->transfer->calcium, plan->transfer->kh,
                                               plan->transfer->days);
    }
    if (!refusal.isEmpty()) {
        showMessage(refusal, true);
    }
}

void JournalForm::transferToProducts() {
    const std::vector<int> rows = selectedRows();
    if (rows.size() != 2) {
        return;
    }
    Parameter parameter = Parameter::Calcium;
    // The cases are matched by name and not by a cast, so the two enums may list their values in
    // different orders.
    switch (host_->productsParameter()) {
        case DosingParameter::Calcium:
            parameter = Parameter::Calcium;
            break;
        case DosingParameter::Kh:
            parameter = Parameter::Kh;
            break;
        case DosingParameter::Magnesium:
            parameter = Parameter::Magnesium;
            break;
    }
    const ProductsTransfer plan = ProductsTransferBetween(
        model_->entry(rows[0]), model_->entry(rows[1]), parameter, separator_);
    // An optional holding 0 still counts as present, so a steady value goes to the host as a daily
    // fall of 0 and is not taken for a refusal.
    const QString refusal =
        plan.dailyFall ? host_->transferToProducts(*plan.dailyFall) : plan.refusal;
    if (!refusal.isEmpty()) {
        showMessage(refusal, true);
    }
}

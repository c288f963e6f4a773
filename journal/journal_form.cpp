/*
 * Shows the measurement journal as a window: a table over the database, a chart, the consumption
 * between two selected entries, and CSV export and import. Changes go to the database first and
 * only then to the model and chart, so a refused change leaves the shown rows as they were or
 * reads them again. reload() connects the model to the database and entriesChanged() refreshes
 * what depends on the rows. Selection changes lead to updateSelection(), which decides which
 * actions are enabled. Two free functions work out consumption, one as rates for the label and one
 * as totals for the host's consumption calculation.
 */
#include "journal_form.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "journal_chart.h"
#include "journal_csv.h"
#include "journal_entry_form.h"
#include "journal_model.h"
#include "plugin_api/journal_host.h"

namespace {

// The largest CSV file imported: far beyond any real journal, small enough
// to read at once.
constexpr qint64 kMaxCsvBytes = 64 * 1024 * 1024;

const QString kGeometryKey = QStringLiteral("Journal/Geometry");

}  // namespace

namespace {

// The pair holds references to the arguments, so no entry is copied and the result is valid only
// while both arguments live. Entries with equal dates keep the order they were given in.
std::pair<const JournalEntry&, const JournalEntry&> InDateOrder(const JournalEntry& a,
                                                                const JournalEntry& b) {
    if (a.taken <= b.taken) {
        return {a, b};
    }
    return {b, a};
}

}  // namespace

// Gives a fraction of a day, not a count of calendar dates: 08:00 to 20:00 is 0.5, and noon to
// noon across a spring clock change of one hour is 23/24, about 0.958.
double DaysBetween(const JournalEntry& earlier, const JournalEntry& later) {
    // The time that passed, summer time counted: in local time.
    return static_cast<double>(LocalTime(earlier.taken).msecsTo(LocalTime(later.taken))) /
           86400000.0;
}

// Accepts the entries in either order. Each rate is the fall divided by the days passed: calcium
// 420 then 412 two days later gives 4 a day. A value that rose gives a negative rate, which is
// kept, unlike in TransferBetween().
Consumption DailyConsumption(const JournalEntry& a, const JournalEntry& b) {
    const auto [earlier, later] = InDateOrder(a, b);
    Consumption result;
    result.days = DaysBetween(earlier, later);
    // Without time between the entries there is no rate. Returning here avoids dividing by zero
    // and leaves the three values unset.
    if (result.days <= 0) {
        return result;
    }
    auto fall = [&](Parameter parameter) -> std::optional<double> {
        const auto before = earlier.value(parameter);
        const auto after = later.value(parameter);
        // A parameter missing from either entry has no rate of its own, but the other parameters
        // are still worked out.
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

// Needs both calcium and KH in both entries; one missing value means there is nothing to transfer.
// Magnesium plays no part.
std::optional<ConsumptionTransfer> TransferBetween(const JournalEntry& a, const JournalEntry& b) {
    const auto [earlier, later] = InDateOrder(a, b);
    const auto calciumBefore = earlier.value(Parameter::Calcium);
    const auto calciumAfter = later.value(Parameter::Calcium);
    const auto khBefore = earlier.value(Parameter::Kh);
    const auto khAfter = later.value(Parameter::Kh);
    if (!calciumBefore || !calciumAfter || !khBefore || !khAfter) {
        return std::nullopt;
    }
    // These are falls over the whole period, not per day, which is why the days go with them. A
    // rise counts as zero: KH 7.5 then 8.0 gives 0, not -0.5.
    ConsumptionTransfer transfer;
    transfer.calcium = std::max(0.0, *calciumBefore - *calciumAfter);
    transfer.kh = std::max(0.0, *khBefore - *khAfter);
    // Whole days, half to even (std::nearbyint rounds in the current mode,
    // to nearest even by default).
    transfer.days = std::max(1, static_cast<int>(std::nearbyint(DaysBetween(earlier, later))));
    return transfer;
}

// The host must not be null: its decimal separator is read in the initializer list. Its settings
// may be null, and the window then opens at its default size.
JournalForm::JournalForm(JournalHost* host, const QString& databasePath, QWidget* parent)
    : QWidget(parent, Qt::Window),
      host_(host),
      separator_(host->decimalSeparator()),
      database_(std::make_unique<JournalDatabase>(databasePath)) {
    setObjectName(QStringLiteral("JournalForm"));
    setWindowTitle(QStringLiteral("Журнал измерений"));
    // Closing only hides the window; the object, its database and its selection stay until the
    // owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("JournalStatusLabel"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    status_->setText(database_->problem());
    status_->setVisible(!database_->problem().isEmpty());

    model_ = new JournalModel(separator_, this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("JournalTable"));
    // The model has to be set before the selection signals are connected below, because the view
    // creates its selection model here.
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
    // The loop stops before the note column, which gets no width of its own here; the last section
    // takes the remaining space.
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

    auto button = [this](const char* name, const QString& text) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    add_ = button("JournalAddButton", QStringLiteral("Добавить..."));
    edit_ = button("JournalEditButton", QStringLiteral("Изменить..."));
    delete_ = button("JournalDeleteButton", QStringLiteral("Удалить"));
    export_ = button("JournalExportButton", QStringLiteral("Экспорт CSV..."));
    import_ = button("JournalImportButton", QStringLiteral("Импорт CSV..."));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* made : {add_, edit_, delete_}) {
        buttons->addWidget(made);
    }
    buttons->addStretch();
    buttons->addWidget(export_);
    buttons->addWidget(import_);

    chart_ = new JournalChartPanel(separator_, host_->settings(), this);

    consumption_ = new QLabel(this);
    consumption_->setObjectName(QStringLiteral("JournalConsumptionLabel"));
    transfer_ =
        button("JournalToConsumptionButton", QStringLiteral("Перенести в «Расход (Баллинг)»"));
    auto* consumptionRow = new QHBoxLayout;
    consumptionRow->addWidget(consumption_, 1);
    consumptionRow->addWidget(transfer_);

    auto* tablePart = new QWidget(this);
    auto* tableLayout = new QVBoxLayout(tablePart);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addLayout(buttons);
    tableLayout->addWidget(table_, 1);
    tableLayout->addLayout(consumptionRow);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(tablePart);
    splitter->addWidget(chart_);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(splitter, 1);

    connect(add_, &QPushButton::clicked, this, &JournalForm::addEntryByForm);
    connect(edit_, &QPushButton::clicked, this, &JournalForm::editEntry);
    connect(table_, &QTableView::doubleClicked, this, &JournalForm::editEntry);
    connect(delete_, &QPushButton::clicked, this, &JournalForm::deleteEntries);
    connect(export_, &QPushButton::clicked, this, &JournalForm::exportCsv);
    connect(import_, &QPushButton::clicked, this, &JournalForm::importCsv);
    connect(transfer_, &QPushButton::clicked, this, &JournalForm::transfer);
    // The selection model clears itself without selectionChanged when the model is reset, so
    // modelReset is connected as well. Otherwise the buttons and the consumption text would still
    // describe rows that are gone.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &JournalForm::updateSelection);
    connect(model_, &QAbstractItemModel::modelReset, this, &JournalForm::updateSelection);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &JournalForm::updateSelection);

    // These three depend only on the access to the database and are set once. The edit, delete and
    // transfer buttons also depend on the selection and belong to updateSelection(). Export needs
    // only reading, so it stays enabled for a read-only journal.
    const bool writable = database_->writable();
    add_->setEnabled(writable);
    import_->setEnabled(writable);
    export_->setEnabled(database_->access() != JournalDatabase::Access::Unavailable);

    resize(900, 650);
    // Comes after resize(): saved geometry replaces the default size, while an empty value, as on
    // the first run, restores nothing and leaves 900 by 650.
    if (QSettings* settings = host_->settings()) {
        restoreGeometry(settings->value(kGeometryKey).toByteArray());
    }
    // Has to come last, because it reaches the chart, the consumption label and the buttons
    // through entriesChanged().
    reload();
}

JournalForm::~JournalForm() = default;

void JournalForm::reload() {
    // Taken before the model gets its source. If another program writes in between, the stored
    // number is already out of date and the next activation reloads again; taken afterwards, it
    // could hide that change.
    dataVersion_ = database_->dataVersion();
    // The model receives functions that query the database, not a list of entries. They capture
    // this form, so they may be called only while the form and its database exist.
    JournalModel::Source source;
    source.count = [this] { return database_->count(); };
    source.at = [this](int row, int count) { return database_->entriesAt(row, count); };
    source.older = [this](const QDateTime& before, int count) {
        return database_->entries(before, count);
    };
    source.newer = [this](const QDateTime& after, int count) {
        return database_->entriesAfter(after, count);
    };
    source.rowOf = [this](const QDateTime& taken) { return database_->rowOf(taken); };
    model_->setSource(std::move(source));
    entriesChanged();
}

// The number changes only for writes by other connections, so the form's own additions, edits and
// deletions do not cause a reload.
void JournalForm::reloadIfChanged() {
    if (database_->access() != JournalDatabase::Access::Unavailable &&
        database_->dataVersion() != dataVersion_) {
        reload();
    }
}

// For changes after which the chart has to start again from the database: a reload, an edit or a
// deletion. A single addition goes through JournalChartPanel::addEntry() instead. The chart gets a
// plain pointer; the form keeps ownership.
void JournalForm::entriesChanged() {
    chart_->setDatabase(database_.get());
    updateSelection();
}

bool JournalForm::event(QEvent* event) {
    // Activation is when the user may be coming back from another program that wrote to the same
    // file. The event still goes on to QWidget, which needs it for its own handling.
    if (event->type() == QEvent::WindowActivate) {
        reloadIfChanged();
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

// Qt does not promise the selected rows in table order, so they are sorted: callers get ascending
// row numbers whatever order the user clicked in.
std::vector<int> JournalForm::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Works out everything anew from the current selection, so it can be called at any time and
// repeatedly. Any selection other than exactly two rows clears the consumption text and disables
// the transfer.
void JournalForm::updateSelection() {
    const std::vector<int> rows = selectedRows();
    const bool writable = database_->writable();
    edit_->setEnabled(writable && rows.size() == 1);
    delete_->setEnabled(writable && !rows.empty());
    QString text;
    bool transferable = false;
    if (rows.size() == 2) {
        const JournalEntry a = model_->entry(rows[0]);
        const JournalEntry b = model_->entry(rows[1]);
        const Consumption daily = DailyConsumption(a, b);
        QStringList parts;
        auto part = [&](const char* name, const std::optional<double>& value, int decimals,
                        const char* unit) {
            // A parameter without a rate is left out of the text. The unit is decoded as UTF-8
            // because the degree sign in "°dKH" is not ASCII.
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
            text = QStringLiteral("Расход в сутки: ") + parts.join(QStringLiteral(", "));
        }
        // Stricter than the text: two entries that share only magnesium show a rate but cannot be
        // transferred.
        transferable = TransferBetween(a, b).has_value();
    }
    consumption_->setText(text);
    transfer_->setEnabled(transferable);
}

void JournalForm::addEntryByForm() {
    if (!database_->writable()) {
        return;
    }
    // The form asks through this callback whether a date is already taken, so it needs no access
    // to the database itself.
    JournalEntryForm form(
        separator_, host_->applicationTitle(),
        [this](const QDateTime& taken) { return database_->hasDate(taken); }, this);
    if (form.exec() != QDialog::Accepted) {
        return;
    }
    addEntry(form.entry());
}

// Takes a copy because JournalDatabase::add() wants an entry it can modify; the model and the
// chart then receive the entry as add() left it. When add() refuses, neither of them is touched.
bool JournalForm::addEntry(JournalEntry entry) {
    if (!database_->add(entry)) {
        showMessage(QStringLiteral("Запись не сохранена: %1").arg(database_->lastError()), true);
        return false;
    }
    model_->insertEntry(entry);
    chart_->addEntry(entry);
    updateSelection();
    return true;
}

void JournalForm::editEntry() {
    const std::vector<int> rows = selectedRows();
    // Not redundant with the disabled button: a double click in the table also leads here, even
    // when the journal is read-only.
    if (!database_->writable() || rows.size() != 1) {
        return;
    }
    const JournalEntry original = model_->entry(rows.front());
    JournalEntryForm form(
        separator_, host_->applicationTitle(),
        [this, &original](const QDateTime& taken) {
            // The entry's own id is excepted, so saving it with its date unchanged is not taken
            // for a duplicate.
            return database_->hasDate(taken, original.id);
        },
        this);
    form.setEntry(original);
    if (form.exec() != QDialog::Accepted) {
        return;
    }
    const JournalEntry entry = form.entry();
    if (!database_->update(entry)) {
        showMessage(QStringLiteral("Запись не сохранена: %1").arg(database_->lastError()), true);
        // The row on screen may no longer match the database after a refused update, so the table
        // is read again.
        reload();
        return;
    }
    model_->replaceEntry(rows.front(), entry);
    entriesChanged();
}

void JournalForm::deleteEntries() {
    const std::vector<int> rows = selectedRows();
    if (!database_->writable() || rows.empty()) {
        return;
    }
    QMessageBox box(QMessageBox::Question, host_->applicationTitle(),
                    rows.size() == 1
                        ? QStringLiteral("Удалить выбранную запись?")
                        : QStringLiteral("Удалить выбранные записи (%1)?").arg(rows.size()),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Pressing Enter straight away answers No and deletes nothing.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        return;
    }
    // The ids are collected while the row numbers are still valid, and passed in one call so that
    // the entries are deleted in one transaction, all or none.
    std::vector<qint64> ids;
    for (int row : rows) {
        ids.push_back(model_->entry(row).id);
    }
    if (!database_->remove(ids)) {
        showMessage(QStringLiteral("Записи не удалены: %1").arg(database_->lastError()), true);
        return;
    }
    model_->removeRowsAt(rows);
    entriesChanged();
}

void JournalForm::exportCsv() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Экспорт CSV"), QDir(folder).filePath(QStringLiteral("journal.csv")),
        QStringLiteral("CSV (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) {
        exportTo(path);
    }
}

bool JournalForm::exportTo(const QString& path) {
    // The lines go out a chunk at a time, each written straight to the file
    // (no buffer of the device's own, whose failure to write at the final
    // flush QSaveFile would not see): a full disk is reported and leaves the
    // old file as it was.
    constexpr qsizetype kChunkBytes = 1 << 20;
    QSaveFile file(path);
    QString error;
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // The chunk starts with the header, so an empty journal still gives a file with its header
    // line.
    QByteArray chunk = JournalCsvHeader();
    // Writes the chunk once it has reached the given size. A short write counts as a failure, and
    // after one nothing more is written; the false result is passed on to forEachEntry().
    auto put = [&](qsizetype atLeast) {
        if (ok && chunk.size() >= atLeast) {
            ok = file.write(chunk) == chunk.size();
            chunk.clear();
        }
        return ok;
    };
    if (ok && !database_->forEachEntry([&](const JournalEntry& entry) {
            chunk += JournalCsvLine(*model_, entry);
            return put(kChunkBytes);
        })) {
        ok = false;
        error = database_->lastError();
    }
    // Size 0 lets the remainder through however short it is. Without this call the lines gathered
    // since the last full chunk would be lost.
    ok = put(0) && ok;
    // Only the commit puts the new file in place of the old one; until then the data is in a
    // temporary file.
    if (ok && !file.commit()) {
        ok = false;
    }
    if (!ok) {
        // A database error has its own text; otherwise the file's message is used, read before the
        // writing is cancelled.
        if (error.isEmpty()) {
            error = file.errorString();
        }
        file.cancelWriting();
        // Both values go into one arg() call, which replaces the markers in a single pass. With
        // chained calls, a "%2" in the path itself would be taken for a marker.
        showMessage(QStringLiteral("Не удалось записать файл %1: %2")
                        .arg(QDir::toNativeSeparators(path), error),
                    true);
        return false;
    }
    return true;
}

void JournalForm::importCsv() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Импорт CSV"), folder,
                                                      QStringLiteral("CSV (*.csv);;Все файлы (*)"));
    if (!path.isEmpty()) {
        importFrom(path);
    }
}

void JournalForm::importFrom(const QString& path) {
    if (!database_->writable()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(QStringLiteral("Не удалось открыть файл %1: %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()),
                    true);
        return;
    }
    // Checked before readAll(), which takes the whole file into memory. A file of exactly 64 MiB
    // is still accepted.
    if (file.size() > kMaxCsvBytes) {
        showMessage(QStringLiteral("Файл %1 слишком велик для журнала.")
                        .arg(QDir::toNativeSeparators(path)),
                    true);
        return;
    }
    const CsvReading reading = ReadJournalCsv(file.readAll(), separator_);
    // A single bad line stops the whole import before the database is touched, so the user can
    // correct the file and import it again.
    if (reading.badLines > 0) {
        QString text = QStringLiteral("Ничего не импортировано: ошибок в строках файла: %1.\n\n")
                           .arg(reading.badLines) +
                       reading.errors.join(u'\n');
        // The ellipsis shows that there are more bad lines than the message lists.
        if (reading.badLines > kMaxListedErrors) {
            text += QStringLiteral("\n…");
        }
        showMessage(text, true);
        return;
    }
    const JournalDatabase::ImportResult result = database_->addNew(reading.entries);
    if (!result.ok) {
        showMessage(QStringLiteral("Ничего не импортировано: %1").arg(database_->lastError()),
                    true);
        return;
    }
    // Imported entries can fall anywhere among the existing dates, so everything is read again
    // instead of inserting row by row.
    reload();
    showMessage(QStringLiteral("Импортировано: %1, пропущено (уже в журнале): %2")
                    .arg(result.added)
                    .arg(result.skipped),
                false);
}

void JournalForm::transfer() {
    const std::vector<int> rows = selectedRows();
    if (rows.size() != 2) {
        return;
    }
    // Uses the same test that enabled the button in updateSelection(), and reads the values from
    // the rows selected now.
    if (const auto transfer = TransferBetween(model_->entry(rows[0]), model_->entry(rows[1]))) {
        host_->transferToConsumption(transfer->calcium, transfer->kh, transfer->days);
    }
}

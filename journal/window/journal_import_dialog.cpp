/*
 * Shows the first records of a text file of measurements, lets the user correct how it was
 * detected, and hands the corrected layout back through chosenLayout(). The controls hold the
 * state: each refresh reads a layout from them, splits the head of the file with ImportPreview()
 * and runs an ImportReader over the same bytes, so the table shows both the raw fields and what
 * the reader makes of them. A change of encoding or separator goes through rebuildColumns(), which
 * fits the number of column lists to the file first. columnCombos_ and columnLabels_ run in
 * parallel, one pair for a column, and records_ must match the settings before relabelColumns()
 * takes captions from it.
 */
#include "journal_import_dialog.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "journal/csv/import_reader.h"

namespace {

// The records the preview shows.
constexpr int kPreviewRows = 20;
// The column lists side by side.
constexpr int kColumnsPerRow = 3;
// The rows of column lists shown before the list box scrolls.
constexpr int kShownColumnRows = 4;

// The roles in the order the column lists offer them: each parameter's
// other units after it.
const std::vector<ColumnRole>& OfferedRoles() {
    // Built on the first call and shared by later ones, so each column list offers the same roles
    // in the same order.
    static const std::vector<ColumnRole> roles = [] {
        std::vector<ColumnRole> list{ColumnRole::Date, ColumnRole::Time};
        for (int i = 0; i < kParameterCount; ++i) {
            const auto parameter = static_cast<Parameter>(i);
            list.push_back(ParameterRole(parameter));
            for (int r = 0; r < kColumnRoleCount; ++r) {
                const auto role = static_cast<ColumnRole>(r);
                // The parameter's own role was put in just above; the first test keeps it from
                // entering twice.
                if (role != ParameterRole(parameter) && RoleParameter(role) == parameter) {
                    list.push_back(role);
                }
            }
        }
        list.push_back(ColumnRole::Note);
        list.push_back(ColumnRole::Skip);
        return list;
    }();
    return roles;
}

// The texts of the date formats, in the order of ImportDateFormat.
QString DateFormatText(ImportDateFormat format) {
    // There is no default case: a format added to the enumeration without a text here would appear
    // in the date list as a blank item.
    switch (format) {
        case ImportDateFormat::IsoMinutes:
            return QCoreApplication::translate("JournalImportDialog", "гггг-ММ-дд чч:мм");
        case ImportDateFormat::DottedMinutes:
            return QCoreApplication::translate("JournalImportDialog", "дд.ММ.гггг чч:мм");
        case ImportDateFormat::DottedDay:
            return QCoreApplication::translate("JournalImportDialog", "дд.ММ.гггг");
        case ImportDateFormat::UsAmPm:
            return QCoreApplication::translate("JournalImportDialog", "ММ/дд/гггг ч:мм AM/PM");
        case ImportDateFormat::Iso8601:
            return QCoreApplication::translate("JournalImportDialog",
                                               "гггг-ММ-ддTчч:мм (ISO 8601, с поясом или без)");
        case ImportDateFormat::UnixSeconds:
            return QCoreApplication::translate("JournalImportDialog", "секунды Unix");
    }
    return {};
}

// A list of the dialog: its items with their data, and the one of `current`.
QComboBox* MakeCombo(QWidget* parent, const char* name,
                     const std::vector<std::pair<QString, int>>& items, int current) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    for (const auto& [text, data] : items) {
        combo->addItem(text, data);
    }
    // findData() gives -1 for a value that is not among the items; max(0, -1) = 0 then selects the
    // first one, so the list does not start without a choice.
    combo->setCurrentIndex(std::max(0, combo->findData(current)));
    return combo;
}

// The label of a field, named for the keyboard (its mnemonic) and for
// assistive tools.
QLabel* LabelFor(QWidget* field, const QString& text, const char* name) {
    auto* label = new QLabel(text, field->parentWidget());
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(field);
    QString plain = text;
    // remove() changes the string in place, hence the copy: "&Кодировка:" is read out as
    // "Кодировка:", while the label keeps its mnemonic.
    field->setAccessibleName(plain.remove(u'&'));
    return label;
}

// The role is in the item's data and not in its position, so the order of OfferedRoles() can
// change without touching the code that reads a choice.
ColumnRole RoleOf(const QComboBox* combo) {
    return static_cast<ColumnRole>(combo->currentData().toInt());
}

}  // namespace

// Fills the settings from the detection, makes one role list for each column, and connects the
// settings last, so that filling them starts no rebuild. The order matters: the column lists are
// connected as soon as they are made, and their signal needs the widgets created before them.
JournalImportDialog::JournalImportDialog(const QByteArray& head, const ImportDetection& detection,
                                         QWidget* parent)
    : QDialog(parent), head_(head) {
    setObjectName(QStringLiteral("JournalImportDialog"));
    setWindowTitle(tr("Импорт измерений"));
    setModal(true);
    const ImportLayout& detected = detection.layout;

    encoding_ =
        MakeCombo(this, "JournalImportEncodingCombo",
                  {{QStringLiteral("UTF-8"), static_cast<int>(TextEncoding::Utf8)},
                   {QStringLiteral("UTF-16"), static_cast<int>(TextEncoding::Utf16)},
                   {QStringLiteral("Windows-1251"), static_cast<int>(TextEncoding::Windows1251)}},
                  static_cast<int>(detected.encoding));
    // The characters are kept as their UTF-16 codes (a semicolon is 59): findData() can then match
    // the detected one, and chosenLayout() turns the number back into a QChar.
    separator_ = MakeCombo(
        this, "JournalImportSeparatorCombo",
        {{QStringLiteral(";"), u';'}, {QStringLiteral(","), u','}, {tr("Табуляция"), u'\t'}},
        detected.separator.unicode());
    decimal_ = MakeCombo(this, "JournalImportDecimalCombo",
                         {{QStringLiteral(","), u','}, {QStringLiteral("."), u'.'}},
                         detected.decimal.unicode());
    std::vector<std::pair<QString, int>> formats;
    // The data of an item is the number of its format, so the formats must be numbered from 0
    // without gaps up to kImportDateFormatCount.
    for (int f = 0; f < kImportDateFormatCount; ++f) {
        formats.emplace_back(DateFormatText(static_cast<ImportDateFormat>(f)), f);
    }
    dateFormat_ =
        MakeCombo(this, "JournalImportDateCombo", formats, static_cast<int>(detected.dateFormat));
    header_ = new QCheckBox(tr("Первая строка — &заголовок"), this);
    header_->setObjectName(QStringLiteral("JournalImportHeaderCheck"));
    header_->setChecked(detected.header);

    auto* file = new QFormLayout;
    file->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    file->addRow(LabelFor(encoding_, tr("&Кодировка:"), "JournalImportEncodingLabel"), encoding_);
    file->addRow(LabelFor(separator_, tr("&Разделитель полей:"), "JournalImportSeparatorLabel"),
                 separator_);
    file->addRow(LabelFor(decimal_, tr("&Десятичный разделитель:"), "JournalImportDecimalLabel"),
                 decimal_);
    file->addRow(LabelFor(dateFormat_, tr("&Формат даты:"), "JournalImportDateLabel"), dateFormat_);
    file->addRow(header_);

    // The column lists, three side by side, in a box that scrolls when a
    // file has many columns.
    auto* columnsArea = new QScrollArea(this);
    columnsArea->setObjectName(QStringLiteral("JournalImportColumnsArea"));
    // Lets columnsBox_ follow its contents when rebuildColumns() adds or removes lists.
    columnsArea->setWidgetResizable(true);
    columnsArea->setFrameShape(QFrame::NoFrame);
    columnsArea->setFocusPolicy(Qt::NoFocus);  // Tab goes to the lists in it
    columnsBox_ = new QWidget(columnsArea);
    columnsGrid_ = new QGridLayout(columnsBox_);
    columnsGrid_->setContentsMargins(0, 0, 0, 0);
    columnsArea->setWidget(columnsBox_);
    // An unparented combo box is measured to get the row height in the current style. With a
    // height of 26 and a spacing of 6 the box grows to 32 × 4 = 128 pixels, which is four rows or
    // twelve columns, and scrolls beyond that.
    const int rowHeight = QComboBox().sizeHint().height() + columnsGrid_->verticalSpacing();
    columnsArea->setMaximumHeight(rowHeight * kShownColumnRows);
    auto* columnsTitle = new QLabel(tr("Что в столбцах файла:"), this);
    columnsTitle->setObjectName(QStringLiteral("JournalImportColumnsLabel"));
    skipped_ = new QLabel(this);
    skipped_->setObjectName(QStringLiteral("JournalImportSkippedLabel"));
    skipped_->setWordWrap(true);
    // Captions out of the file stand in this text; as plain text, tags in a caption are shown and
    // not interpreted.
    skipped_->setTextFormat(Qt::PlainText);

    preview_ = new QTableWidget(this);
    preview_->setObjectName(QStringLiteral("JournalImportPreview"));
    preview_->setAccessibleName(tr("Первые строки файла"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setSelectionBehavior(QAbstractItemView::SelectRows);
    preview_->setWordWrap(false);
    preview_->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
    preview_->setMinimumHeight(preview_->verticalHeader()->defaultSectionSize() * 8);
    auto* previewTitle =
        LabelFor(preview_, tr("&Первые строки файла:"), "JournalImportPreviewLabel");

    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("JournalImportHintLabel"));
    hint_->setWordWrap(true);
    hint_->setTextFormat(Qt::PlainText);

    ok_ = new QPushButton(tr("Импортировать"), this);
    ok_->setObjectName(QStringLiteral("JournalImportOkButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("Отмена"), this);
    cancel_->setObjectName(QStringLiteral("JournalImportCancelButton"));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint_, 1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* main = new QVBoxLayout(this);
    main->addLayout(file);
    main->addWidget(columnsTitle);
    main->addWidget(columnsArea);
    main->addWidget(skipped_);
    main->addWidget(previewTitle);
    main->addWidget(preview_, 1);
    main->addLayout(buttons);

    // The columns as detected.
    records_ = ImportPreview(head_, detected, kPreviewRows + 1);
    // There is a list for each field of the first record even when fewer roles were detected:
    // three roles and a first record of five fields give five lists, the last two on Skip. A file
    // with no records and no detected columns gets none.
    const std::size_t count = std::max<std::size_t>(
        detected.columns.size(), records_.isEmpty() ? 0 : records_.front().size());
    std::vector<ColumnRole> roles = detected.columns;
    roles.resize(count, ColumnRole::Skip);
    for (std::size_t column = 0; column < count; ++column) {
        QComboBox* combo = addColumnCombo();
        // The list is already connected, so a role other than Skip runs refresh() right here, with
        // part of the lists made and no labels yet. That is why preview_, skipped_, hint_ and ok_
        // have to exist before this loop.
        combo->setCurrentIndex(combo->findData(static_cast<int>(roles[column])));
    }
    relabelColumns();

    // Encoding and separator decide how the text falls into columns, so they rebuild the lists.
    // The decimal sign and the date format change how values are read, and a refresh is enough.
    connect(encoding_, &QComboBox::currentIndexChanged, this, &JournalImportDialog::rebuildColumns);
    connect(separator_, &QComboBox::currentIndexChanged, this,
            &JournalImportDialog::rebuildColumns);
    connect(decimal_, &QComboBox::currentIndexChanged, this, &JournalImportDialog::refresh);
    connect(dateFormat_, &QComboBox::currentIndexChanged, this, &JournalImportDialog::refresh);
    // The roles stay when the header is switched on or off; what changes is the captions and which
    // record is the first row.
    connect(header_, &QCheckBox::toggled, this, [this] {
        relabelColumns();
        refresh();
    });
    // Needed even if the loop above has refreshed: by now the labels exist for markSkipped() to
    // mark, and with all roles on Skip no signal has fired at all.
    refresh();
    resize(960, 680);
}

// Makes the list of the next column, set to Skip, and appends it to columnCombos_. It is not
// placed in the grid and has no label yet: the caller must run relabelColumns() afterwards, which
// does both and brings columnLabels_ to the same length.
QComboBox* JournalImportDialog::addColumnCombo() {
    auto* combo = new QComboBox(columnsBox_);
    combo->setObjectName(QStringLiteral("JournalImportColumnCombo%1").arg(columnCombos_.size()));
    for (ColumnRole role : OfferedRoles()) {
        combo->addItem(RoleCaption(role), static_cast<int>(role));
    }
    // A newly filled combo box stands on its first item, here Date. Skip is chosen before the
    // connection is made, so this change causes no refresh.
    combo->setCurrentIndex(combo->findData(static_cast<int>(ColumnRole::Skip)));
    connect(combo, &QComboBox::currentIndexChanged, this, &JournalImportDialog::refresh);
    columnCombos_.push_back(combo);
    return combo;
}

// Reads the layout back from the controls. A role's position in `columns` is the column's number
// in the file, so columnCombos_ must stay in the file's order.
ImportLayout JournalImportDialog::chosenLayout() const {
    ImportLayout chosen;
    chosen.encoding = static_cast<TextEncoding>(encoding_->currentData().toInt());
    chosen.separator = QChar(static_cast<char16_t>(separator_->currentData().toInt()));
    chosen.decimal = QChar(static_cast<char16_t>(decimal_->currentData().toInt()));
    chosen.dateFormat = static_cast<ImportDateFormat>(dateFormat_->currentData().toInt());
    chosen.header = header_->isChecked();
    for (const QComboBox* combo : columnCombos_) {
        chosen.columns.push_back(RoleOf(combo));
    }
    return chosen;
}

// Splits the head with the new encoding or separator and fits the lists to the columns found. With
// a header, the roles that MatchImportColumns() returns replace those chosen by hand.
void JournalImportDialog::rebuildColumns() {
    // Taken before the lists are touched: its `columns` are the roles chosen until now, which may
    // be put back below.
    const ImportLayout chosen = chosenLayout();
    records_ = ImportPreview(head_, chosen, kPreviewRows + 1);
    std::vector<ColumnRole> roles = MatchImportColumns(head_, chosen);
    const int count = static_cast<int>(roles.size());
    // Without a header the columns have no captions to be found by: the
    // roles chosen stay while the columns do.
    if (!chosen.header && roles.size() == chosen.columns.size()) {
        // Five columns that are still five after a change of encoding keep their roles; a
        // separator that splits one column into five takes the matched ones.
        roles = chosen.columns;
    }
    // The lists anew: the first ones kept (the focus may be in one), those
    // of columns no more removed, new ones added.
    while (static_cast<int>(columnCombos_.size()) > count) {
        // List and label go together, from the end, so the remaining pairs keep their numbers. The
        // signal that leads here comes from encoding_ or separator_, so no list is deleted during
        // its own signal. Deleting a widget also takes it out of the grid.
        delete columnCombos_.back();
        delete columnLabels_.back();
        columnCombos_.pop_back();
        columnLabels_.pop_back();
    }
    for (int column = 0; column < count; ++column) {
        QComboBox* combo = column < static_cast<int>(columnCombos_.size())
                               ? columnCombos_[static_cast<std::size_t>(column)]
                               : addColumnCombo();
        // Without the blocker each list would run refresh() while the later ones still hold old
        // roles; the single call at the end does the work once.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(
            combo->findData(static_cast<int>(roles[static_cast<std::size_t>(column)])));
    }
    // Comes before refresh(), so that new lists have labels when markSkipped() goes through them.
    relabelColumns();
    refresh();
}

// Gives each list its caption, and a label and a place in the grid if it has none yet. The
// captions come from records_ as it stands, so the caller must have read it with the current
// settings.
void JournalImportDialog::relabelColumns() {
    const bool header = header_->isChecked() && !records_.isEmpty();
    for (std::size_t column = 0; column < columnCombos_.size(); ++column) {
        const int index = static_cast<int>(column);
        const QString number = ImportColumnCaption({}, index);
        // value() gives an empty string when the header record is shorter than the number of
        // lists. The text then equals `number`, and the accessible name is made of the number
        // alone.
        QString text =
            ImportColumnCaption(header ? records_.front().value(index) : QString(), index);
        const QString caption = text == number ? QString() : text;
        if (column >= columnLabels_.size()) {
            auto* label = new QLabel(columnsBox_);
            label->setObjectName(QStringLiteral("JournalImportColumnLabel%1").arg(column));
            label->setBuddy(columnCombos_[column]);
            columnLabels_.push_back(label);
            const int row = static_cast<int>(column) / kColumnsPerRow;
            // Labels and lists alternate, so a row takes six grid columns. Column 4 goes to row 1
            // at place 4 % 3 * 2 = 2, with its list at place 3.
            const int place = static_cast<int>(column) % kColumnsPerRow * 2;
            columnsGrid_->addWidget(label, row, place);
            columnsGrid_->addWidget(columnCombos_[column], row, place + 1);
        }
        // The label has a buddy, so a single ampersand would become a mnemonic: "Ca & Mg" has to
        // be set as "Ca && Mg". The replacement changes `text` itself, which is why `caption` was
        // copied before.
        columnLabels_[column]->setText(text.replace(u'&', QStringLiteral("&&")) + u':');
        columnCombos_[column]->setAccessibleName(caption.isEmpty() ? number
                                                                   : number + u' ' + caption);
    }
    // The lists take the width they need, the rest stays empty at the right.
    for (int place = 0; place < kColumnsPerRow * 2; ++place) {
        columnsGrid_->setColumnStretch(place, 0);
    }
    columnsGrid_->setColumnStretch(kColumnsPerRow * 2, 1);
    // Tab goes through the lists in the columns' order.
    QWidget* previous = header_;
    for (QComboBox* combo : columnCombos_) {
        // The chain is set anew each time, since lists added later would otherwise come after the
        // buttons in the tab order.
        setTabOrder(previous, combo);
        previous = combo;
    }
    setTabOrder(previous, preview_);
}

// Marks the columns in `skipped` and clears the mark of the others, so a column loses its bold
// label and tooltip as soon as it is given a role.
void JournalImportDialog::markSkipped(const std::vector<ImportSkippedColumn>& skipped) {
    QStringList names;
    // (The lists of a new file get their labels after their roles.)
    for (std::size_t column = 0; column < columnLabels_.size(); ++column) {
        const auto found =
            std::find_if(skipped.begin(), skipped.end(), [column](const ImportSkippedColumn& c) {
                return c.column == static_cast<int>(column);
            });
        const bool marked = found != skipped.end();
        const QString why =
            marked ? tr("В столбце есть значения: он не будет импортирован.") : QString();
        QLabel* label = columnLabels_[column];
        label->setStyleSheet(marked ? QStringLiteral("font-weight: bold") : QString());
        label->setToolTip(why);
        columnCombos_[column]->setToolTip(why);
        columnCombos_[column]->setAccessibleDescription(why);
        if (marked) {
            names << found->caption;
        }
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside a caption from the
    // file stays as it is.
    skipped_->setText(
        names.isEmpty()
            ? QString()
            : tr("Не будут импортированы столбцы со значениями: %1. Выберите, что в них, или "
                 "оставьте «%2».")
                  .arg(names.join(QStringLiteral(", ")), RoleCaption(ColumnRole::Skip)));
    skipped_->setVisible(!names.isEmpty());
}

// The first reason why the chosen roles cannot be imported, or an empty string, on which refresh()
// enables the import button. A doubled role returns from inside the loop and is therefore told
// before a missing or doubled date.
QString JournalImportDialog::refusal() const {
    int dates = 0;
    bool anyValue = false;
    std::vector<int> uses(kColumnRoleCount, 0);
    for (const QComboBox* combo : columnCombos_) {
        const ColumnRole role = RoleOf(combo);
        if (role == ColumnRole::Skip) {
            continue;
        }
        if (role == ColumnRole::Date) {
            ++dates;
        } else {
            anyValue = true;
            // Uses are counted by RoleKey(), so two different roles with the same key also clash.
            // The key serves both as an index here, and so must be below kColumnRoleCount, and as
            // the role whose caption is shown.
            if (++uses[static_cast<std::size_t>(RoleKey(role))] == 2) {
                return tr("«%1» выбрано для двух столбцов.")
                    .arg(RoleCaption(static_cast<ColumnRole>(RoleKey(role))));
            }
        }
    }
    if (dates == 0) {
        return tr("Укажите столбец с датой и временем.");
    }
    if (dates > 1) {
        return tr("«Дата и время» выбрано для двух столбцов.");
    }
    if (!anyValue) {
        return tr("Укажите хотя бы один столбец со значениями или заметкой.");
    }
    return {};
}

// Brings the preview, the marks of skipped columns, the hint and the import button in line with
// the controls. It rebuilds the table from nothing and leaves the column lists' roles alone.
void JournalImportDialog::refresh() {
    const ImportLayout chosen = chosenLayout();
    // One record more than the rows shown, to leave room for a header: 21 records with a header
    // still fill 20 rows.
    records_ = ImportPreview(head_, chosen, kPreviewRows + 1);
    // With no records there is no header either, which keeps `rows` from becoming -1 and front()
    // from being called on an empty list.
    const bool header = chosen.header && !records_.isEmpty();
    const int first = header ? 1 : 0;
    const int rows = std::min(kPreviewRows, static_cast<int>(records_.size()) - first);
    int columns = static_cast<int>(chosen.columns.size());
    // A record longer than the others widens the table, so its extra fields are visible even
    // though no list belongs to them.
    for (const QStringList& record : records_) {
        columns = std::max(columns, static_cast<int>(record.size()));
    }

    // What the reader makes of the same records: their lines, and the
    // errors of a layout that can be imported (those of one that cannot be
    // would only repeat why).
    const QString refused = refusal();
    QBuffer buffer;
    buffer.setData(head_);
    buffer.open(QIODevice::ReadOnly);
    ImportReader reader(&buffer, chosen);
    std::vector<ImportLine> lines;
    ImportLine line;
    // The count is tested first, so no line is read and then dropped when the rows are full. Line
    // n of `lines` is later paired with record first + n.
    while (static_cast<int>(lines.size()) < rows && reader.next(line)) {
        lines.push_back(line);
    }
    // The rest of the head for the values of the skipped columns.
    while (reader.next(line)) {
    }
    markSkipped(reader.skippedColumns());

    // The table owns its items: clear() deletes those of the last refresh, header items included,
    // before new ones are made.
    preview_->clear();
    preview_->setColumnCount(columns);
    preview_->setRowCount(rows);
    QStringList captions;
    for (int column = 0; column < columns; ++column) {
        // Line breaks and runs of spaces in a header field become single spaces; a blank field
        // falls back to the column's number, counted from 1.
        const QString caption = header ? records_.front().value(column).simplified() : QString();
        captions << (caption.isEmpty() ? QString::number(column + 1) : caption);
    }
    preview_->setHorizontalHeaderLabels(captions);
    QString firstError;
    for (int row = 0; row < rows; ++row) {
        const QStringList& record = records_.at(first + row);
        // Null when the reader gave fewer lines than the preview has records; such a row is shown
        // without the reader's line number and without an error.
        const ImportLine* read =
            row < static_cast<int>(lines.size()) ? &lines[static_cast<std::size_t>(row)] : nullptr;
        if (read != nullptr) {
            // The row is headed by the line number the reader reports, the same one the hint uses,
            // and not by its position in the table.
            auto* number = new QTableWidgetItem(QString::number(read->line));
            preview_->setVerticalHeaderItem(row, number);
        }
        const bool bad = refused.isEmpty() && read != nullptr && !read->error.isEmpty();
        if (bad && firstError.isEmpty()) {
            // The hint has room for one error, so the first is kept; the others are found by the
            // coloured rows and their tooltips. The error text is inserted last, so percent signs
            // in it are not taken for places to fill.
            firstError = tr("Строка %1: %2").arg(read->line).arg(read->error);
        }
        for (int column = 0; column < columns; ++column) {
            // A short record gives empty text for its missing fields, so a bad row is coloured
            // across its whole width. The replacement below works on a copy, because the tooltip
            // of a good row shows the text with its line breaks.
            const QString text = record.value(column);
            // A line break of a note is shown as a space: the rows are one
            // line high.
            auto* item =
                new QTableWidgetItem(QString(text).replace(u'\r', u' ').replace(u'\n', u' '));
            item->setToolTip(bad ? read->error : text);
            if (bad) {
                item->setBackground(QColor(255, 224, 224));
            }
            preview_->setItem(row, column, item);
        }
    }
    preview_->resizeColumnsToContents();
    for (int column = 0; column < columns; ++column) {
        // A long note is cut to 240 pixels so that it does not push the other columns out of view;
        // a column of 80 stays at 80.
        preview_->setColumnWidth(column, std::min(preview_->columnWidth(column), 240));
    }

    // Only a refusal of the layout blocks the import. Errors in single rows leave the button
    // enabled and appear in the hint, which is emptied when there are none.
    ok_->setEnabled(refused.isEmpty());
    hint_->setText(refused.isEmpty() ? firstError : refused);
}

/*
 * Builds the modal form of one entry, steers the keys typed in its fields and checks the contents
 * on OK. The value fields and the date field correct single keystrokes before Qt's own handling,
 * while ranges and conflicts with other entries wait for check(). accept() runs check() on a copy
 * and takes it over after it passed, so a refusal leaves both entry_ and the fields as they were.
 * MergeRefusal() is static so that the window can word a conflict in the same way when it shows up
 * only on saving.
 */
#include "journal_entry_form.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "journal/core/journal_numbers.h"

// The separator is escaped because a bare "." would match any character in the pattern. Both sides
// of it may be empty, so with "," the texts "", "5," and ",5" all pass while typing.
JournalValueEdit::JournalValueEdit(const QString& separator, QWidget* parent)
    : QLineEdit(parent), separator_(separator) {
    // The validator keeps pasted text to the same rule as typing.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(
            QStringLiteral("^\\d*(%1\\d*)?$").arg(QRegularExpression::escape(separator))),
        this));
}

void JournalValueEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // The other key is turned into the field's separator: with "," a typed "." enters ",". Once
    // the text holds a separator the key is swallowed.
    if ((typed == QStringLiteral(".") || typed == QStringLiteral(",")) && typed != separator_) {
        if (!text().contains(separator_)) {
            insert(separator_);
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool JournalDateTimeEdit::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // The qualified call goes past QDateTimeEdit's own focusNextPrevChild(), which steps
        // through the date's sections. Shift+Tab moves back whether it arrives as Backtab or as
        // Tab with Shift.
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QWidget::focusNextPrevChild(key->key() == Qt::Key_Tab &&
                                        !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QDateTimeEdit::event(event);
}

void JournalDateTimeEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && typed.front().isDigit();
    const bool separator = typed.size() == 1 && QStringLiteral(".:/- ").contains(typed.front());
    // In "15.11" the 5 completes the day and moves on to the month, so the "." is dropped. The
    // flag is cleared with it, and a second separator in a row is handled as usual.
    if (separator && movedOn_) {
        movedOn_ = false;
        event->accept();
        return;
    }
    // With the whole text selected a digit would replace it all and be
    // refused: typing starts at the first part.
    if (digit && lineEdit()->hasSelectedText() &&
        lineEdit()->selectedText() == lineEdit()->text()) {
        setSelectedSection(sectionAt(0));
    }
    // The base call is what may move to another section, so the section is compared around it. A
    // digit that stays in its section, or another key, clears the flag.
    const int before = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(event);
    movedOn_ = digit && currentSectionIndex() != before;
}

void JournalDateTimeEdit::focusInEvent(QFocusEvent* event) {
    // A digit typed before the field was left must not swallow a separator typed after coming
    // back.
    movedOn_ = false;
    QDateTimeEdit::focusInEvent(event);
}

JournalEntryForm::JournalEntryForm(const QString& separator, const QString& title, EntryAt entryAt,
                                   QWidget* parent)
    : QDialog(parent), separator_(separator), title_(title), entryAt_(std::move(entryAt)) {
    setObjectName(QStringLiteral("JournalEntryForm"));
    setWindowTitle(tr("Запись журнала"));
    setModal(true);

    auto* form = new QFormLayout;
    date_ = new JournalDateTimeEdit(LocalTime(JournalNow()), this);
    date_->setObjectName(QStringLiteral("JournalDateEdit"));
    date_->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    date_->setCalendarPopup(true);
    form->addRow(tr("Дата и время:"), date_);
    for (int i = 0; i < kParameterCount; ++i) {
        const ParameterInfo& info = kParameters[static_cast<std::size_t>(i)];
        auto* edit = new JournalValueEdit(separator_, this);
        edit->setObjectName(QString::fromLatin1(info.editName));
        values_[static_cast<std::size_t>(i)] = edit;
        form->addRow(ShownCaption(info) + u':', edit);
    }
    note_ = new QPlainTextEdit(this);
    note_->setObjectName(QStringLiteral("JournalNoteEdit"));
    note_->setTabChangesFocus(true);
    note_->setFixedHeight(note_->fontMetrics().lineSpacing() * 3 + 12);
    // QPlainTextEdit has no length limit of its own: text beyond it is cut.
    connect(note_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = note_->toPlainText();
        if (text.size() > kMaxNoteLength) {
            // Setting the text emits textChanged again; the nested call finds the text at the
            // limit and ends there. It also puts the cursor at the start, hence the move to the
            // end.
            note_->setPlainText(text.left(kMaxNoteLength));
            note_->moveCursor(QTextCursor::End);
        }
    });
    form->addRow(tr("Заметка:"), note_);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("JournalEntryOkButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Отмена"), this);
    cancel->setObjectName(QStringLiteral("JournalEntryCancelButton"));
    connect(ok, &QPushButton::clicked, this, &JournalEntryForm::accept);
    connect(cancel, &QPushButton::clicked, this, &JournalEntryForm::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// The whole entry is kept, not just what the fields show, because accept() starts from it: its id
// survives the change.
void JournalEntryForm::setEntry(const JournalEntry& entry) {
    entry_ = entry;
    date_->setDateTime(LocalTime(entry.taken));
    for (int i = 0; i < kParameterCount; ++i) {
        values_[static_cast<std::size_t>(i)]->setText(ValueText(entry, i, separator_));
    }
    note_->setPlainText(entry.note);
}

// Fills the entry from the fields and returns the first refusal met. After a refusal the entry may
// be half filled, so the caller passes a copy.
QString JournalEntryForm::check(JournalEntry& entry) const {
    entry.taken = ToMinute(date_->dateTime());
    bool any = false;
    for (int i = 0; i < kParameterCount; ++i) {
        const ParameterInfo& info = kParameters[static_cast<std::size_t>(i)];
        const QString text = values_[static_cast<std::size_t>(i)]->text().trimmed();
        auto& value = entry.values[static_cast<std::size_t>(i)];
        // The entry comes in with its old values, so an emptied field has to clear its value here
        // to end up as not measured.
        value.reset();
        if (text.isEmpty()) {
            continue;
        }
        const auto parsed = ParseValue(text, separator_);
        if (!parsed || *parsed < info.minValue || *parsed > info.maxValue) {
            return tr("Значение поля «%1» должно быть от %2 до %3.")
                .arg(ShownCaption(info), FormatValue(info.minValue, 0, separator_),
                     FormatValue(info.maxValue, 0, separator_));
        }
        value = *parsed;
        any = true;
    }
    entry.note = note_->toPlainText();
    if (!any && entry.note.trimmed().isEmpty()) {
        return tr("Введите хотя бы одно значение.");
    }
    // Up to one day ahead is let through: at 10:00 today, 10:00 tomorrow passes and 10:01 is
    // refused.
    if (entry.taken > JournalNow().addDays(1)) {
        return tr("Дата измерения в будущем.");
    }
    // Without a lookup function this step is skipped. An entry of the same minute that merely gets
    // its gaps filled passes too; the joining is left to the save.
    if (const auto other = entryAt_ ? entryAt_(entry.taken) : std::nullopt) {
        const EntryMerge merge = MergeEntry(*other, entry);
        if (merge.anyDiffers()) {
            return MergeRefusal(merge, entry, separator_);
        }
    }
    return {};
}

QString JournalEntryForm::MergeRefusal(const EntryMerge& merge, const JournalEntry& incoming,
                                       const QString& separator) {
    QStringList lines{
        tr("В записи %1 уже есть другие значения:").arg(DateText(merge.merged.taken))};
    for (int i = 0; i < kParameterCount; ++i) {
        if (merge.differs[static_cast<std::size_t>(i)]) {
            lines << tr("%1: в журнале %2, введено %3")
                         .arg(ShownCaption(static_cast<Parameter>(i)),
                              ValueText(merge.merged, i, separator),
                              ValueText(incoming, i, separator));
        }
    }
    if (merge.noteDiffers) {
        lines << tr("Заметка: в журнале другая");
    }
    return lines.join(u'\n') + QStringLiteral("\n\n") + tr("Измените их или время записи.");
}

void JournalEntryForm::accept() {
    JournalEntry entry = entry_;
    const QString refusal = check(entry);
    if (!refusal.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, title_, refusal, QMessageBox::Ok, this);
        box.exec();
        return;
    }
    entry_ = entry;
    QDialog::accept();
}

/*
 * Finds and loads the journal plugin the first time the journal is opened, then acts as its host.
 * load() goes through the candidate folders, reads each plugin's metadata, and only loads one
 * whose interface matches; plugin_ stays null until that succeeds, and the window methods check
 * it. Once open() has handed this object to the plugin, the journal can ask it for settings,
 * folders and the main window. The two transfer methods put measured values into the Chemistry
 * pages and return an empty text on success, or a translated reason when nothing was sent.
 */
#include "journal_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>

#include "config.h"
#include "main_form.h"
#include "pages/chemistry/product_dose_page.h"
#include "settings/program_settings.h"
#include "ui/interface_text.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/numeric_field.h"

JournalLauncher::JournalLauncher(TMainForm* window) : window_(window) {}

// openJournal gave the plugin a pointer to this object, so the journal has to be closed before the
// host is gone.
JournalLauncher::~JournalLauncher() {
    if (plugin_) {
        plugin_->closeJournal();
    }
}

QStringList JournalLauncher::pluginFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{
        program, QDir::cleanPath(program + u'/' + QStringLiteral(PELAGRUM_PLUGIN_RELATIVE_DIR))};
    // A relative folder would depend on the current folder: only an absolute
    // one is taken.
    const QString named = qEnvironmentVariable("PELAGRUM_PLUGIN_DIR");
    // An unset variable reads as an empty text and is skipped here as well.
    if (!named.isEmpty() && QDir::isAbsolutePath(named)) {
        folders << QDir::cleanPath(named);
    }
    folders << QDir::cleanPath(QStringLiteral(PELAGRUM_PLUGIN_BUILD_DIR));
    // The paths were cleaned first, so equal folders are equal as text. Each is kept at its first
    // place, which keeps the search order and lists it once in the failure message.
    folders.removeDuplicates();
    return folders;
}

// The IID is read as a name, a slash and a version. If "x/2" is wanted, "x/2" gives an empty text
// (may be loaded), "x/1" the message about versions and "y/2" the one about not being a journal.
// Metadata without an IID yields an empty name and is judged by the same comparison.
QString JournalLauncher::refusalOf(const QJsonObject& metaData, const QString& file) {
    const QString iid = metaData.value(QStringLiteral("IID")).toString();
    const QString wanted = QStringLiteral(PELAGRUM_JOURNAL_PLUGIN_IID);
    const QString where = QDir::toNativeSeparators(file);
    if (iid == wanted) {
        return {};
    }
    if (iid.section(u'/', 0, 0) != wanted.section(u'/', 0, 0)) {
        return UI_TEXT("JournalLauncher", "%1: не модуль журнала").translated().arg(where);
    }
    // The version is optional: without it toString() gives an empty text and the message leaves
    // out its "built with" part.
    const QString built = metaData.value(QStringLiteral("MetaData"))
                              .toObject()
                              .value(QStringLiteral("programVersion"))
                              .toString();
    // All the values go into one arg() call, which fills the places in a single pass; a path that
    // itself contains "%2" is therefore not filled in again.
    return UI_TEXT("JournalLauncher",
                   "%1: модуль журнала другой версии (интерфейс %2%3), а Pelagrum %4 "
                   "нужен интерфейс %5. Переустановите Pelagrum.")
        .translated()
        .arg(where, iid.section(u'/', -1),
             built.isEmpty()
                 ? QString()
                 : UI_TEXT("JournalLauncher", ", собран с Pelagrum %1").translated().arg(built),
             QStringLiteral(PELAGRUM_VERSION), wanted.section(u'/', -1));
}

// The first folder with a usable plugin wins, and errors from the folders before it are then
// dropped. After a failure plugin_ is still null, so the next open() searches again from the
// start.
bool JournalLauncher::load() {
    if (plugin_) {
        return true;
    }
    const QStringList folders = pluginFolders();
    QStringList errors;
    for (const QString& folder : folders) {
        // The loader adds the platform's suffix (.so, .dll). It is never
        // unloaded: the window's code stays while the program runs.
        QPluginLoader loader(QDir(folder).filePath(QStringLiteral("pelagrum_journal")));
        // A folder without the file is no error: it is passed over and shows up only in the list
        // of places searched.
        if (!QFileInfo::exists(loader.fileName())) {
            continue;
        }
        // The metadata is read without loading the plugin: one built for
        // another interface is never loaded.
        const QString refusal = refusalOf(loader.metaData(), loader.fileName());
        if (!refusal.isEmpty()) {
            errors << refusal;
            continue;
        }
        if (QObject* instance = loader.instance()) {
            // A matching IID is only what the metadata claims; the cast checks that the object
            // really provides the interface, and gives null if it does not.
            plugin_ = qobject_cast<JournalPlugin*>(instance);
            if (plugin_) {
                return true;
            }
            errors << UI_TEXT("JournalLauncher", "%1: не модуль журнала")
                          .translated()
                          .arg(QDir::toNativeSeparators(loader.fileName()));
        } else {
            errors << loader.errorString();
        }
    }
    QStringList shown;
    for (const QString& folder : folders) {
        shown << QDir::toNativeSeparators(folder);
    }
    QString text = UI_TEXT("JournalLauncher",
                           "Не удалось загрузить модуль журнала измерений (pelagrum_journal).\n"
                           "Где искали:\n")
                       .translated() +
                   shown.join(u'\n');
    if (!errors.isEmpty()) {
        text += QStringLiteral("\n\n") + errors.join(u'\n');
    }
    ShowFaultMessage(text);
    return false;
}

// Nothing more to report on failure: load() has already shown its message.
void JournalLauncher::open() {
    if (load()) {
        plugin_->openJournal(this);
    }
}

// Closes only the window. plugin_ is kept, so the journal can be opened again without another
// search.
void JournalLauncher::close() {
    if (plugin_ && plugin_->journalWindow()) {
        plugin_->journalWindow()->close();
    }
}

QWidget* JournalLauncher::journalWindow() const {
    return plugin_ ? plugin_->journalWindow() : nullptr;
}

QString JournalLauncher::applicationTitle() const {
    return ApplicationTitle();
}

QString JournalLauncher::decimalSeparator() const {
    return AppLocale().decimalSeparator;
}

// The flag, not settings_, records that the settings were asked for: a null result is kept too and
// not requested again. The caller gets a plain pointer, which stays owned by settings_.
QSettings* JournalLauncher::settings() {
    if (!settingsRead_) {
        settingsRead_ = true;
        settings_ = OpenProgramSettings();
    }
    return settings_.get();
}

// This path is built from the application name, so it is right only after InitApplication has set
// that name.
QString JournalLauncher::dataFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QWidget* JournalLauncher::mainWindow() const {
    return window_;
}

// Works in two passes: every field is found and its value checked before the first one is written,
// so a refusal never leaves the page with a mix of old and new values.
QString JournalLauncher::transferToConsumption(double calciumDrop, double khDrop, double days) {
    // Has to come first: showPage fills the pages, and until then the fields looked up below need
    // not exist.
    window_->showPage(TMainForm::Chemistry, QStringLiteral("ConsumptionPage"));
    const struct {
        const char* name;
        const char* what;
        long double value;
    } fields[] = {
        {"ConsCaDropEdit", QT_TRANSLATE_NOOP("JournalLauncher", "Падение кальция"), calciumDrop},
        {"ConsKhDropEdit", QT_TRANSLATE_NOOP("JournalLauncher", "Падение KH"), khDrop},
        {"ConsDaysEdit", QT_TRANSLATE_NOOP("JournalLauncher", "Период"), days}};
    std::vector<NumericField*> edits;
    for (const auto& field : fields) {
        auto* edit = window_->findChild<NumericField*>(QString::fromLatin1(field.name));
        if (!edit) {
            return UI_TEXT("JournalLauncher", "Нет страницы «Расход (Баллинг)».").translated();
        }
        // A value the field would clamp is not sent: the page would compute
        // another consumption without a word.
        if (field.value > edit->settings().maxValue || field.value < edit->settings().minValue) {
            return UI_TEXT("JournalLauncher",
                           "%1 за %2 сут. (%3) больше, чем принимает поле страницы "
                           "«Расход (Баллинг)» (до %4): выберите записи, между которыми "
                           "прошло больше времени.")
                .translated()
                .arg(UiText{"JournalLauncher", field.what}.translated(),
                     FormatFixedText(days, 8, 1), edit->textFor(field.value),
                     edit->textFor(edit->settings().maxValue));
        }
        edits.push_back(edit);
    }
    // edits was filled in the order of fields, so the same index means the same field in both.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i]->setValue(fields[i].value);
    }
    // Clears only the minimised bit and keeps the others, such as maximised; raising alone would
    // not bring back a minimised window.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
    return {};
}

// Calcium is the answer both when it is chosen and when the page gives no parameter at all,
// through value_or.
DosingParameter JournalLauncher::productsParameter() const {
    switch (ProductDoseParameter(window_).value_or(DosedParameter::Calcium)) {
        case DosedParameter::Kh:
            return DosingParameter::Kh;
        case DosedParameter::Magnesium:
            return DosingParameter::Magnesium;
        case DosedParameter::Calcium:
            break;
    }
    return DosingParameter::Calcium;
}

// Here the value is put first and the page shown afterwards, so a refusal returns before the main
// window changes its section.
QString JournalLauncher::transferToProducts(double dailyFall) {
    const DailyConsumptionPut put = PutDailyConsumption(window_, dailyFall);
    switch (put.outcome) {
        case DailyConsumptionPut::Outcome::NoPage:
            return UI_TEXT("JournalLauncher", "Нет страницы «Препараты».").translated();
        case DailyConsumptionPut::Outcome::BeyondField:
            return UI_TEXT("JournalLauncher",
                           "Расход в сутки (%1) больше, чем принимает поле страницы «Препараты» "
                           "(до %2): выберите записи, между которыми прошло больше времени.")
                .translated()
                .arg(put.value, put.limit);
        case DailyConsumptionPut::Outcome::Put:
            break;
    }
    window_->showPage(TMainForm::Chemistry, QStringLiteral("ProductDosePage"));
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
    return {};
}

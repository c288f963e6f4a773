// Any bytes as the program's settings file, read into every calculator page
// as the main window does at start (TMainForm::buildSections and fillPages):
// the remembered inputs open the file, each page is made and filled and
// then takes its remembered values. Reading must never crash, hang or leave
// an input outside what it can hold: every numeric and money field within
// its limits, every list on one of its items or on none, every option group
// with at most one option chosen.
//
// The program's parts work on the offscreen platform under the Russian
// locale, with HOME and the XDG folders in a temporary folder of their own
// (set once, before the application is made): nothing of the user's is read
// or written. The pages are made anew for every input: the remembered
// inputs note each page's defaults as they take it in, so a page that has
// read one file is no longer the page the program starts with.

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "pages/sections.h"
#include "settings/program_settings.h"
#include "settings/remembered_inputs.h"
#include "ui/locale_settings.h"
#include "ui/money_field.h"
#include "ui/numeric_field.h"

// The application's objects keep caches (fonts, styles) until it ends, and
// the pages' own objects go at the end of each input; leaks are not what
// this target looks for. The quarantine of freed memory is smaller than the
// default 256 MB, which pages made anew for every input fill within seconds.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:quarantine_size_mb=32";
}

namespace {

QTemporaryDir* Home = nullptr;
QString SettingsFile;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Every input of the pages holds what it can hold.
void CheckInputs(QWidget* page) {
    for (NumericField* field : page->findChildren<NumericField*>()) {
        const long double value = field->value();
        Check(field->clamp(value) == value);
    }
    for (MoneyField* field : page->findChildren<MoneyField*>()) {
        const long double value = field->value();
        Check(field->clamp(value) == value);
    }
    for (QComboBox* list : page->findChildren<QComboBox*>()) {
        Check(list->currentIndex() >= -1 && list->currentIndex() < list->count());
    }
    for (QWidget* parent : page->findChildren<QWidget*>()) {
        int chosen = 0;
        for (const QRadioButton* option :
             parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            chosen += option->isChecked() ? 1 : 0;
        }
        Check(chosen <= 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("PELAGRUM_NO_SETTINGS");
    Home = new QTemporaryDir;
    if (!Home->isValid()) {
        std::abort();
    }
    const QByteArray home = QFile::encodeName(Home->path());
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    QDir().mkpath(Home->path() + QStringLiteral("/runtime"));
    QFile::setPermissions(Home->path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       Home->path() + QStringLiteral("/.config"));
    // QApplication keeps a reference to argc: libFuzzer's lives to the end.
    new QApplication(*argc, *argv);
    QApplication::setApplicationName(QStringLiteral("pelagrum"));
    // What InitApplication sets before the main window is made.
    SetAppLocale(LocaleSettings::FromLocale(QLocale::system()));
    SetSettingsFileUsed(true);
    std::fesetround(FE_TONEAREST);
    SettingsFile = ProgramSettingsPath();
    QDir().mkpath(QFileInfo(SettingsFile).path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new file each time, with a modification time of its own: QSettings
    // keeps the files it has read and reads one again only when its size or
    // time changed, which two inputs written within a millisecond might not.
    static qint64 generation = 0;
    const QString folder = QFileInfo(SettingsFile).path();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        QFile file(SettingsFile);
        Check(file.open(QIODevice::WriteOnly));
        Check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
              static_cast<qint64>(size));
        file.close();
        Check(file.open(QIODevice::ReadWrite));
        const QDateTime time = QDateTime::fromSecsSinceEpoch(1'700'000'000 + ++generation, Qt::UTC);
        Check(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // The order of TMainForm: the remembered inputs, every section's pages
    // made, the first page filled and given its inputs, then the others.
    auto inputs = std::make_unique<RememberedInputs>();
    std::vector<std::unique_ptr<QTabWidget>> sections;
    for (const SectionEntry& section : Sections()) {
        sections.emplace_back(MakeSectionPages(section));
    }
    QWidget* first = sections.front()->widget(0);
    Sections().front().pages.front().fill(first);
    inputs->pageFilled(QString::fromLatin1(Sections().front().key), first);
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const SectionEntry& section = Sections()[s];
        FillSectionPages(sections[s].get(), section, s == 0 ? 1 : 0, [&](QWidget* page) {
            inputs->pageFilled(QString::fromLatin1(section.key), page);
        });
    }
    for (const auto& pages : sections) {
        for (int i = 0; i < pages->count(); ++i) {
            CheckInputs(pages->widget(i));
        }
    }
    inputs.reset();
    sections.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return 0;
}

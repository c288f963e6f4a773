// The settings file itself: files this version must not read or must not
// write, saves that add to the file, and the migration of older formats
// through the table of aliases.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "app/application.h"
#include "app/journal_launcher.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "pages/page_engine.h"
#include "settings/key_aliases.h"
#include "settings/program_settings.h"
#include "settings/remembered_inputs.h"
#include "settings_test_support.h"
#include "test_files.h"
#include "ui/numeric_field.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace {

#ifdef Q_OS_UNIX
// Watches a FIFO for a reader, which the program must never be: a reader
// found is let go at once (a writer that comes and goes gives it an end of
// file), so that a program that opens the FIFO fails the test instead of
// waiting for a writer forever.
class FifoReaderWatch {
public:
    explicit FifoReaderWatch(const QString& path)
        : path_(QFile::encodeName(path)), thread_([this] { watch(); }) {}
    ~FifoReaderWatch() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    bool readerSeen() const { return seen_; }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            // Opening for writing without waiting succeeds only while a
            // reader has the FIFO open.
            const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                seen_ = true;
                ::close(writer);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(5));
        }
    }

    const QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::atomic<bool> seen_ = false;
    std::thread thread_;
};
#endif

// What becomes of a file the program meets at its start.
enum class Fate {
    Kept,       // neither read nor written in the whole run
    SetAside,   // not read; moved to pelagrum.ini.bad and replaced by the first save
    WrittenTo,  // read (what reads) and written to
};

// A journal group as the journal writes it.
const QByteArray kJournalGroup = "[Journal]\nChartPeriod=2\nTargets\\Ca\\Low=400\n";

QByteArray Garbage(qsizetype size) {
    std::mt19937 random(20);
    QByteArray garbage(size, '\0');
    for (char& byte : garbage) {
        byte = static_cast<char>(random() & 0xff);
    }
    return garbage;
}

// Keys enough to make two megabytes.
QByteArray ManyKeys() {
    QByteArray text = ThisFormat() + "[Chemistry]\n";
    for (int i = 0; text.size() < 2 * 1024 * 1024; ++i) {
        text += "TabSheet2\\Key" + QByteArray::number(i) + "=1\n";
    }
    return text;
}

// Files the program did not write, or cannot read: it starts with every
// default, says so in the settings window, and whatever the run does (a
// calculation's save, the journal's window, the close) either leaves the file
// exactly as it was or, for a damaged one, sets it aside unchanged and
// writes a good file in its place.
TEST_F(SettingsTest, AHostileFileGivesTheDefaultsAndIsKeptOrSetAside) {
    const QString kNewer = QStringLiteral(
        "Файл настроек записан более новой версией Pelagrum: изменения в этом сеансе не "
        "сохраняются.");
    const QString kNotAFile = QStringLiteral(
        "На месте файла настроек не обычный файл: программа работает со значениями по "
        "умолчанию, изменения в этом сеансе не сохраняются.");
    const QString kDamaged = QStringLiteral(
        "Файл настроек поврежден и не прочитан: при следующем сохранении он будет заменен, а "
        "прежний сохранен рядом как pelagrum.ini.bad.");
    const QString kUnreadable = QStringLiteral(
        "Файл настроек не удается прочитать: при следующем сохранении он будет заменен, а "
        "прежний сохранен рядом как pelagrum.ini.bad.");
    enum class Kind { Bytes, Unreadable, Folder, Fifo };
    const struct {
        const char* what;
        QByteArray bytes;
        Fate fate;
        QString note;
        Kind kind = Kind::Bytes;
    } kFiles[] = {
        {"of a later version",
         LaterFormat() + "[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=455\n" + kJournalGroup,
         Fate::Kept, kNewer},
        {"a folder in its place", {}, Fate::Kept, kNotAFile, Kind::Folder},
#ifdef Q_OS_UNIX
        {"a FIFO in its place", {}, Fate::Kept, kNotAFile, Kind::Fifo},
#endif
        {"binary garbage", Garbage(64 * 1024), Fate::SetAside, kDamaged},
        {"garbage with lines of an INI file",
         "[Chemistry]\n\xff\xfe\x00\x01TabSheet2\\CaAddRxSpinEdit1=\x00\x80\n[[[\n=\n\\\\\\=7\n",
         Fate::SetAside, kDamaged},
        {"truncated in a group's name", ThisFormat() + "RememberInputs=true\n\n[Chemis",
         Fate::SetAside, kDamaged},
        {"a version that is no number",
         "[Settings]\nFormatVersion=two\n[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=455\n",
         Fate::SetAside, kDamaged},
        {"a number a megabyte long",
         "[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=" + QByteArray(1 << 20, '9'), Fate::SetAside,
         kDamaged},
        {"two megabytes of keys", ManyKeys(), Fate::SetAside, kDamaged},
        {"unreadable", ThisFormat() + "[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=455\n",
         Fate::SetAside, kUnreadable, Kind::Unreadable},
        {"empty", "", Fate::WrittenTo, {}},
        {"values of other kinds",
         ThisFormat() +
             "[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=1, 2, 3\n"
             "TabSheet2\\CaAddRxSpinEdit2=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xeQStringList)\n"
             "TabSheet2\\CaAddRxSpinEdit3=1e99999\nTabSheet2\\RadioButton1=\n"
             "[Aquarium]\nTabSheet4\\SandComboBox1=-1\n",
         Fate::WrittenTo,
         {}},
    };
    const Snapshot defaults = Defaults();
    for (const auto& hostile : kFiles) {
        SCOPED_TRACE(hostile.what);
#ifdef Q_OS_UNIX
        std::unique_ptr<FifoReaderWatch> fifoWatch;
#endif
        QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(filePath());
        QDir(filePath()).removeRecursively();
        QFile::remove(setAsidePath());
        ASSERT_TRUE(QDir().mkpath(folder()));
        switch (hostile.kind) {
            case Kind::Bytes:
                WriteTestFile(filePath(), hostile.bytes);
                break;
            case Kind::Unreadable:
                WriteTestFile(filePath(), hostile.bytes);
                QFile::setPermissions(filePath(), QFile::WriteOwner);
                if (QFile(filePath()).open(QIODevice::ReadOnly)) {
                    std::printf("skipped: %s (the superuser reads any file)\n", hostile.what);
                    continue;
                }
                break;
            case Kind::Folder:
                ASSERT_TRUE(QDir().mkpath(filePath()));
                break;
            case Kind::Fifo:
#ifdef Q_OS_UNIX
                ASSERT_EQ(mkfifo(QFile::encodeName(filePath()).constData(), 0600), 0);
                fifoWatch = std::make_unique<FifoReaderWatch>(filePath());
#endif
                break;
        }
        // A FIFO is never opened here: a read would wait for a writer.
        const auto unchanged = [&] {
            const QFileInfo info(filePath());
            switch (hostile.kind) {
                case Kind::Bytes:
                    return ReadTestFile(filePath()) == hostile.bytes;
                case Kind::Unreadable:
                    return info.exists() && !info.isReadable();
                case Kind::Folder:
                    return info.isDir() && QDir(filePath()).isEmpty();
                case Kind::Fifo:
                    return info.exists() && !info.isFile() && !info.isDir();
            }
            return false;
        };

        start();
        EXPECT_EQ(Differences(Take(ProgramPages()), defaults), "");
        enter("CaAddRxSpinEdit1", QStringLiteral("455"));
        EXPECT_TRUE(unchanged()) << "changed at the start";
        inSettingsWindow([&](QWidget* dialog) {
            auto* note = dialog->findChild<QLabel*>(QStringLiteral("SettingsFileNoteLabel"));
            EXPECT_EQ(note ? note->text() : QString(), hostile.note);
            EXPECT_TRUE(Find<QLabel>(dialog, QStringLiteral("SettingsFileLabel"))
                            ->text()
                            .contains(QDir::toNativeSeparators(filePath())));
            EXPECT_EQ(Find<QCheckBox>(dialog, QStringLiteral("RememberInputsCheck"))->isEnabled(),
                      hostile.fate != Fate::Kept);
        });
        if (hostile.fate == Fate::Kept) {
            // Nor does any later part of the program get it to write to.
            EXPECT_EQ(OpenProgramSettings(), nullptr);
            EXPECT_EQ(MainForm->journal().settings(), nullptr);
        }
        {
            MessageBoxAnswerer answerer;
            Click(control("BitBtn1"));
            if (hostile.fate == Fate::Kept) {
                EXPECT_TRUE(unchanged()) << "changed by a save";
            }
            openAndCloseTheJournal();
            quit();
            EXPECT_TRUE(answerer.seen().empty());
        }
#ifdef Q_OS_UNIX
        if (fifoWatch) {
            EXPECT_FALSE(fifoWatch->readerSeen()) << "the FIFO was opened";
        }
#endif
        if (hostile.fate == Fate::Kept) {
            EXPECT_TRUE(unchanged()) << "changed in the run";
            EXPECT_FALSE(QFileInfo::exists(setAsidePath()));
            continue;
        }
        EXPECT_EQ(file().status(), QSettings::NoError);
        EXPECT_EQ(file().value("Settings/FormatVersion").toString(), ThisVersion());
        EXPECT_EQ(file().value("Chemistry/TabSheet2/CaAddRxSpinEdit1").toString(), u"455");
        EXPECT_TRUE(file().contains("Journal/Geometry"));
        if (hostile.fate == Fate::WrittenTo) {
            EXPECT_FALSE(QFileInfo::exists(setAsidePath()));
        } else if (hostile.kind == Kind::Unreadable) {
            EXPECT_TRUE(QFileInfo::exists(setAsidePath()));
            QFile::setPermissions(setAsidePath(), QFile::ReadOwner | QFile::WriteOwner);
            EXPECT_EQ(ReadTestFile(setAsidePath()), hostile.bytes);
        } else {
            EXPECT_EQ(ReadTestFile(setAsidePath()), hostile.bytes);
        }
    }
}

// Only the last damaged file is kept beside the good one.
TEST_F(SettingsTest, OnlyTheLastDamagedFileIsKeptAside) {
    for (const QByteArray& damaged : {QByteArray("[Chemis"), QByteArray("[Aqua")}) {
        WriteTestFile(filePath(), damaged);
        start();
        Click(control("BitBtn1"));
        quit();
        EXPECT_EQ(ReadTestFile(setAsidePath()), damaged);
        EXPECT_EQ(file().value("Settings/FormatVersion").toString(), ThisVersion());
    }
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files),
              QStringList({"pelagrum.ini", "pelagrum.ini.bad"}));
}

// Each save adds to the file what it writes: the keys of the saves before
// it, the journal's group and keys other parts wrote stay, whatever the file
// the run started with.
TEST_F(SettingsTest, ASaveKeepsWhatTheSavesBeforeItAndTheJournalWrote) {
    const struct {
        const char* what;
        QByteArray bytes;  // none: no file
        bool journalKept;  // the journal's group of the file stays
    } kStarts[] = {
        {"no file", {}, false},
        {"a file of this version",
         ThisFormat() + "[Chemistry]\nTabSheet2\\CaAddRxSpinEdit2=440\n" + kJournalGroup, true},
        {"a file of format 1",
         "[Settings]\nFormatVersion=1\n[Aquarium]\nTabSheet4\\SandComboBox1=3\n" + kJournalGroup,
         true},
        {"a damaged file", ThisFormat() + kJournalGroup + "[Chemis", false},
    };
    for (const auto& begin : kStarts) {
        SCOPED_TRACE(begin.what);
        QFile::remove(filePath());
        if (!begin.bytes.isNull()) {
            WriteTestFile(filePath(), begin.bytes);
        }
        start();
        enter("CaAddRxSpinEdit1", QStringLiteral("455"));
        Click(control("BitBtn1"));
        ASSERT_EQ(file().value("Chemistry/TabSheet2/CaAddRxSpinEdit1").toString(), u"455");
        openAndCloseTheJournal();
        ASSERT_TRUE(QTest::qWaitFor([this] { return file().contains("Journal/Geometry"); }, 5000));
        // Another part of the program's key, written between two saves.
        if (auto other = OpenProgramSettings()) {
            other->setValue("Other/Key", "kept");
        }
        showPage(TMainForm::Aquarium, "TabSheet4");
        choose("SandComboBox1", "quartz-sand");
        Click(control("BitBtn18"));

        const auto keeps = [&](const char* when) {
            SCOPED_TRACE(when);
            const QSettings now = file();
            EXPECT_EQ(now.value("Chemistry/TabSheet2/CaAddRxSpinEdit1").toString(), u"455");
            EXPECT_EQ(now.value("Aquarium/TabSheet4/SandComboBox1").toString(), u"quartz-sand");
            EXPECT_TRUE(now.contains("Journal/Geometry"));
            EXPECT_EQ(now.value("Other/Key").toString(), u"kept");
            EXPECT_EQ(now.value("Journal/ChartPeriod").toString(),
                      begin.journalKept ? QStringLiteral("2") : QString());
        };
        keeps("after the second save");
        quit();
        keeps("after the close");
    }
}

// A file of format 1 kept a list by its item's index: it is read through
// the table of aliases, each index made its item's key, and written so at
// once; the rest of the file stays.
TEST_F(SettingsTest, AListIndexOfFormatOneIsReadAsItsItemsKey) {
    for (const char* version : {"FormatVersion=1\n", ""}) {
        SCOPED_TRACE(*version ? "format 1" : "no version: format 1");
        WriteTestFile(filePath(), "[Settings]\n" + QByteArray(version) +
                                      "RememberInputs=true\n"
                                      "[Aquarium]\nTabSheet4\\SandComboBox1=2\n"
                                      "[Chemistry]\nTabSheet2\\CaAddRxSpinEdit1=455\n"
                                      "TabSheet5\\AddsFormaComboBox1=-1\n"
                                      "TabSheet5\\AddsFormaComboBox3=4\n"
                                      "TabSheet5\\AddsFormaComboBox4=2\n"
                                      "TabSheet5\\AddsFormaComboBox6=9\n" +
                                      kJournalGroup);
        start();
        EXPECT_EQ(control<QComboBox>("SandComboBox1")->currentText(),
                  u"Песок кварцевый: 1.4 (кг./л.)");
        EXPECT_EQ(control<NumericField>("SandRxSpinEdit4")->text(), u"1,40");
        EXPECT_FALSE(control<NumericField>("SandRxSpinEdit4")->isEnabled());
        EXPECT_EQ(control<QComboBox>("AddsFormaComboBox1")->currentIndex(), -1);
        EXPECT_EQ(control<QComboBox>("AddsFormaComboBox3")->currentText(), u"KNO3");
        EXPECT_EQ(control<QComboBox>("AddsFormaComboBox4")->currentText(), u"CaCl2");
        EXPECT_EQ(control<QComboBox>("AddsFormaComboBox6")->currentIndex(), -1);
        EXPECT_EQ(control<NumericField>("CaAddRxSpinEdit1")->text(), u"455");

        const QSettings migrated = file();
        EXPECT_EQ(migrated.value("Settings/FormatVersion").toString(), ThisVersion());
        EXPECT_EQ(migrated.value("Aquarium/TabSheet4/SandComboBox1").toString(), u"quartz-sand");
        EXPECT_FALSE(migrated.contains("Chemistry/TabSheet5/AddsFormaComboBox1"));
        EXPECT_EQ(migrated.value("Chemistry/TabSheet5/AddsFormaComboBox3").toString(),
                  u"potassium-nitrate");
        EXPECT_EQ(migrated.value("Chemistry/TabSheet5/AddsFormaComboBox4").toString(),
                  u"calcium-chloride");
        EXPECT_EQ(migrated.value("Journal/ChartPeriod").toString(), u"2");
        EXPECT_EQ(migrated.value("Journal/Targets/Ca/Low").toString(), u"400");
        quit();
    }
}

// How a table of aliases changes a file of an older format: renamed keys,
// removed keys, renamed values, one change after another, and only the
// changes of the formats after the file's.
TEST(SettingsKeyAliases, ChangeTheKeysAndValuesOfOlderFormatsInTheirOrder) {
    const std::vector<KeyAlias> kTable = {
        {3, "Page/Old", "Page/New"},
        {3, "Page/Gone", nullptr},
        {3, "Page/List", "Page/List", {{"1", "one"}, {"2", nullptr}}},
        {4, "Page/New", "Page/Newest"},
        {4, "Swap/A", "Swap/B"},
        {4, "Swap/B", "Swap/A"},
    };
    using Values = std::map<QString, QString>;
    const struct {
        const char* what;
        int format;
        Values stored;
        Values read;
    } kCases[] = {
        {"format 2: every change",
         2,
         {{"Page/Old", "5"}, {"Page/Gone", "6"}, {"Page/List", "1"}, {"Page/Kept", "7"}},
         {{"Page/Newest", "5"}, {"Page/List", "one"}, {"Page/Kept", "7"}}},
        {"a value the table drops", 2, {{"Page/List", "2"}}, {}},
        {"a value the table does not list", 2, {{"Page/List", "9"}}, {{"Page/List", "9"}}},
        {"format 3: the changes of format 4",
         3,
         {{"Page/Old", "5"}, {"Page/New", "6"}, {"Page/List", "1"}},
         {{"Page/Old", "5"}, {"Page/Newest", "6"}, {"Page/List", "1"}}},
        {"two keys that change places",
         3,
         {{"Swap/A", "a"}, {"Swap/B", "b"}},
         {{"Swap/A", "b"}, {"Swap/B", "a"}}},
        {"format 4: nothing",
         4,
         {{"Page/Old", "5"}, {"Swap/A", "a"}},
         {{"Page/Old", "5"}, {"Swap/A", "a"}}},
    };
    for (const auto& file : kCases) {
        SCOPED_TRACE(file.what);
        QTemporaryDir folder;
        QSettings settings(folder.filePath(QStringLiteral("test.ini")), QSettings::IniFormat);
        for (const auto& [key, value] : file.stored) {
            settings.setValue(key, value);
        }
        MigrateKeys(settings, file.format, kTable);
        Values read;
        for (const QString& key : settings.allKeys()) {
            read[key] = settings.value(key).toString();
        }
        EXPECT_EQ(read, file.read);
    }
}

// The table is in the order of its formats, from format 2 (the first
// change) up to this version's, and the newest change is this version's: a
// change of the table raises the version.
TEST(SettingsKeyAliases, AreInTheOrderOfTheirFormatsUpToThisVersion) {
    const std::span<const KeyAlias> aliases = KeyAliases();
    ASSERT_FALSE(aliases.empty());
    int format = 2;
    for (const KeyAlias& alias : aliases) {
        SCOPED_TRACE(alias.key);
        EXPECT_GE(alias.format, format);
        format = alias.format;
        EXPECT_NE(QString::fromLatin1(alias.key).count(u'/'), 0);
    }
    EXPECT_EQ(aliases.back().format, kSettingsFormatVersion);
}

// tests/settings/saved_keys.txt lists every key a full save has written and
// the values of each that form a closed set (options, list items, check
// boxes), since the format at its head. Each one must still reach, through
// the table of aliases, a key and value this version writes: a control, a
// page, an option or a list item renamed without its alias fails here. And
// each key and value this version writes must be listed.
TEST_F(SettingsTest, EveryKeyEverSavedIsReadByThisVersion) {
    QFile list(QStringLiteral(PELAGRUM_SAVED_KEYS));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    int listFormat = 0;
    std::map<QString, QStringList> listed;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(QStringLiteral("format "))) {
            listFormat = line.mid(7).toInt();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = (equals < 0 ? line : line.left(equals)).trimmed();
        listed[key] =
            equals < 0 ? QStringList() : line.mid(equals + 1).split(u' ', Qt::SkipEmptyParts);
    }
    ASSERT_GE(listFormat, 1) << "no \"format N\" line in " << PELAGRUM_SAVED_KEYS;

    start();
    std::map<QString, QStringList> written = MainForm->rememberedInputs().inputKeys();
    quit();
    written["Settings/FormatVersion"];
    written["Settings/RememberInputs"] = QStringList({"false", "true"});
    written["Settings/Language"] = QStringList({"en", "ru", "system"});
    // What the program says it writes is what a full save wrote.
    QStringList keys;
    for (const auto& [key, values] : written) {
        keys << key;
    }
    QStringList saved = file().allKeys();
    saved.sort();
    keys.sort();
    EXPECT_EQ(saved, keys);

    std::string lines;  // the list's lines for what this version writes
    for (const auto& [key, values] : written) {
        lines += (values.isEmpty() ? key : key + QStringLiteral(" = ") + values.join(u' '))
                     .toStdString() +
                 "\n";
        const auto entry = listed.find(key);
        EXPECT_TRUE(entry != listed.end()) << "not in the list: " << key.toStdString();
        for (const QString& value : values) {
            EXPECT_TRUE(entry == listed.end() || entry->second.contains(value))
                << "a value not in the list: " << key.toStdString() << " = " << value.toStdString();
        }
    }
    for (const auto& [key, values] : listed) {
        const QStringList each = values.isEmpty() ? QStringList({QString()}) : values;
        for (const QString& stored : each) {
            QString readKey = key;
            QVariant value = stored;
            if (!ApplyKeyAliases(listFormat, readKey, value)) {
                continue;  // dropped on purpose
            }
            const auto reached = written.find(readKey);
            EXPECT_TRUE(reached != written.end())
                << key.toStdString()
                << " is no longer written. A control or page renamed: add the old key and the "
                   "new one to the table of aliases (settings/key_aliases.cpp) and raise "
                   "kSettingsFormatVersion; one removed: the old key and nullptr.";
            EXPECT_TRUE(reached == written.end() || values.isEmpty() ||
                        reached->second.contains(value.toString()))
                << key.toStdString() << " = " << stored.toStdString() << " is no longer a value of "
                << readKey.toStdString()
                << ". An option or list item renamed: add the old value and the new one to "
                   "the table of aliases and raise kSettingsFormatVersion.";
        }
    }
    if (HasFailure()) {
        std::printf("What this version writes, for the list:\n%s", lines.c_str());
    }
}

}  // namespace

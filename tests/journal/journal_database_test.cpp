// The journal's database on real SQLite files: its summaries kept with every
// change, rows by position, what an interrupted or busy file does at the
// next open, the import's merging, and copies.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <iterator>
#include <map>

#include "journal/storage/journal_database.h"
#include "journal/storage/journal_summaries.h"
#include "journal_test_support.h"
#include "test_files.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using P = Parameter;

// A connection of the test's own to a file, for what the journal would never
// do itself (another program's lock, an interrupted write, an old schema).
class RawFile {
public:
    // The static counter gives each instance its own connection name (raw-1, raw-2 and so on). Two
    // instances can then be open together, since addDatabase() with a name already in use would
    // replace the earlier connection. The counter is a plain int, so instances are to be made in
    // one thread.
    explicit RawFile(const QString& path, const QString& options = {}) {
        static int made = 0;
        name_ = QStringLiteral("raw-%1").arg(++made);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        // Options count only when the connection is opened, so they are set before open(). With
        // none, SQLite opens the file for reading and writing and makes it if it is missing.
        db.setConnectOptions(options);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    // The handle lives in an inner block so that it is gone before removeDatabase(), which needs a
    // connection nobody uses. For the same reason a query made on db() has to be destroyed before
    // its RawFile.
    ~RawFile() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    // A statement that fails is reported here without stopping the test, so callers may ignore the
    // result. The query is local: its statement is finished on return and holds no read lock
    // afterwards.
    bool run(const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        const bool ok = query.exec(statement);
        EXPECT_TRUE(ok) << statement.toStdString() << ": "
                        << query.lastError().text().toStdString();
        return ok;
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    // Gives the first column of the first row, or an invalid QVariant when the statement fails or
    // has no row.
    QVariant value(const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

private:
    QString name_;
};

// GoogleTest makes a new fixture for each test, so no journal is shared between tests. The
// databases are local to the test bodies and therefore closed before the folder is deleted.
class JournalDatabaseTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp() keeps the test body from running, so no test goes on without a
    // folder.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString path(const char* name = "journal.sqlite") const {
        return folder_.filePath(QString::fromLatin1(name));
    }
    QTemporaryDir folder_;
};

// Makes an entry at a whole minute in [fromMs, fromMs + spanMinutes). Two calls may give the same
// minute, so callers have to expect a date that is already taken. The same seed gives the same
// entries in every run.
JournalEntry Random(QRandomGenerator& random, qint64 fromMs, qint64 spanMinutes) {
    JournalEntry entry;
    entry.taken = DateOfMs(fromMs + static_cast<qint64>(random.bounded(spanMinutes)) * 60000);
    for (int i = 0; i < kParameterCount; ++i) {
        // Two draws in three give a value, so gaps are common and an entry may have no value at
        // all. The value lies from minValue up to, but not including, maxValue.
        if (random.bounded(3) != 0) {
            const ParameterInfo& info = kParameters[static_cast<std::size_t>(i)];
            entry.values[static_cast<std::size_t>(i)] =
                info.minValue + random.bounded(info.maxValue - info.minValue);
        }
    }
    return entry;
}

// What the summaries of a span must say, from the entries themselves.
struct Expected {
    // A count of 0 marks a span that has had no entry yet; the other fields mean something only
    // after the first one.
    double first = 0, low = 0, high = 0, last = 0;
    qint64 firstAt = 0, lastAt = 0, count = 0;
};

// Every summary row of the file against the entries (each level, each
// parameter, the count of entries).
void ExpectSummariesMatchEntries(const QString& file) {
    JournalDatabase db(file);
    // A fatal check here leaves only this helper: the calling test goes on with its next
    // statement. A read-only journal is accepted as well as a writable one.
    ASSERT_NE(db.access(), JournalDatabase::Access::Unavailable);
    std::map<std::tuple<int, int, qint64>, Expected> expected;
    for (const JournalEntry& entry : db.entries()) {
        const qint64 at = MsOf(entry.taken);
        for (int level = 0; level < JournalSummaries::kLevels; ++level) {
            const qint64 start = JournalSummaries::Start(JournalSummaries::Level(level), at);
            // The loop runs one kind past the real parameters: kAnyEntry gets every entry,
            // whatever values it has, while a real parameter gets only the entries with a value of
            // it. For kAnyEntry the value stays empty and counts as 0 below.
            for (int parameter = 0; parameter <= JournalSummaries::kAnyEntry; ++parameter) {
                std::optional<double> value;
                if (parameter < kParameterCount) {
                    value = entry.values[static_cast<std::size_t>(parameter)];
                    if (!value) {
                        continue;
                    }
                }
                Expected& e = expected[{level, parameter, start}];
                const double v = value.value_or(0);
                // Entries come newest first.
                if (e.count == 0) {
                    // The first entry met in a span is its newest, so it sets last for good, and
                    // each later one overwrites first. With 8.0 at 10:00 and then 7.5 at 09:00 in
                    // one span, last stays 8.0, first and low become 7.5, high is 8.0 and the
                    // count 2.
                    e.last = e.first = e.low = e.high = v;
                    e.lastAt = e.firstAt = at;
                } else {
                    e.first = v;
                    e.firstAt = at;
                    e.low = std::min(e.low, v);
                    e.high = std::max(e.high, v);
                }
                ++e.count;
            }
        }
    }
    std::map<std::tuple<int, int, qint64>, Expected> stored;
    // A second connection reads the table directly, past the journal's own code, and read-only so
    // that the check cannot alter what it checks.
    RawFile reader(file, QStringLiteral("QSQLITE_OPEN_READONLY"));
    QSqlQuery rows(reader.db());
    ASSERT_TRUE(
        rows.exec(QStringLiteral("SELECT level, parameter, start, first, low, high, "
                                 "last, first_at, last_at, n FROM summaries")));
    while (rows.next()) {
        Expected e;
        // For kAnyEntry the value columns are not compared: both sides are set to 0, and only the
        // times and the count matter.
        const bool any = rows.value(1).toInt() == JournalSummaries::kAnyEntry;
        e.first = any ? 0 : rows.value(3).toDouble();
        e.low = any ? 0 : rows.value(4).toDouble();
        e.high = any ? 0 : rows.value(5).toDouble();
        e.last = any ? 0 : rows.value(6).toDouble();
        e.firstAt = rows.value(7).toLongLong();
        e.lastAt = rows.value(8).toLongLong();
        e.count = rows.value(9).toLongLong();
        stored[{rows.value(0).toInt(), rows.value(1).toInt(), rows.value(2).toLongLong()}] = e;
    }
    // Equal sizes, together with every expected key being found below, mean that the two sets of
    // keys are the same. A row left behind for a span that has lost its entries would show up
    // here.
    ASSERT_EQ(stored.size(), expected.size());
    for (const auto& [key, e] : expected) {
        const auto found = stored.find(key);
        ASSERT_NE(found, stored.end()) << "level " << std::get<0>(key) << " parameter "
                                       << std::get<1>(key) << " start " << std::get<2>(key);
        const Expected& s = found->second;
        EXPECT_EQ(s.count, e.count);
        // Exact comparison of doubles holds because these are values taken from entries, not sums
        // or means, and an SQLite REAL keeps a double unchanged.
        EXPECT_EQ(s.first, e.first);
        EXPECT_EQ(s.low, e.low);
        EXPECT_EQ(s.high, e.high);
        EXPECT_EQ(s.last, e.last);
        EXPECT_EQ(s.firstAt, e.firstAt);
        EXPECT_EQ(s.lastAt, e.lastAt);
    }
}

TEST_F(JournalDatabaseTest, SummariesFollowEveryKindOfChange) {
    QRandomGenerator random(20261217);
    // Twenty days from 28 March 22:00 reach 17 April 22:00, so the entries also fall on both sides
    // of a month's end.
    const qint64 from = MsOf(DateFromText(QStringLiteral("2026-03-28 22:00")));
    constexpr qint64 kSpanMinutes = 20 * 24 * 60;  // weeks, days and hours cut across
    JournalDatabase db(path());
    ASSERT_TRUE(db.writable()) << db.problem().toStdString();
    std::vector<JournalEntry> added;
    for (int i = 0; i < 60; ++i) {
        JournalEntry entry = Random(random, from, kSpanMinutes);
        // A minute drawn twice is passed over, so fewer than 60 entries may be stored. The entry
        // is kept after add(), which gives it the id that update() and remove() need later.
        if (!db.hasDate(entry.taken) && db.add(entry)) {
            added.push_back(entry);
        }
    }
    ExpectSummariesMatchEntries(path());
    // Changed values, and moved dates (the old spans and the new).
    for (int i = 0; i < 10; ++i) {
        // Takes the entries 0, 5, 10 and so on to 45, so at least 46 must have been added. The
        // reference keeps the list in step with the file.
        JournalEntry& entry = added[static_cast<std::size_t>(i * 5)];
        const JournalEntry moved = Random(random, from, kSpanMinutes);
        entry.values = moved.values;
        // Makes sure the changed entry has at least one value, even when the random one came out
        // empty.
        entry.values[0] = 420;
        // Only even rounds may move the date, and only to a free minute; the others change values
        // within the same spans. A move has to take the entry out of its old spans as well as put
        // it into the new ones.
        if (i % 2 == 0 && !db.hasDate(moved.taken)) {
            entry.taken = moved.taken;
        }
        ASSERT_TRUE(db.update(entry)) << db.lastError().toStdString();
    }
    ExpectSummariesMatchEntries(path());
    // The entries 1 and 7 are as they were added, while 30 was changed above, in round 6, and
    // perhaps moved too. Its removal must follow the stored state, not the first one.
    ASSERT_TRUE(db.remove({added[1].id, added[7].id, added[30].id}));
    ExpectSummariesMatchEntries(path());
    std::vector<JournalEntry> imported;
    for (int i = 0; i < 300; ++i) {
        // The imported span starts three days earlier, so it reaches before the oldest entry and
        // overlaps the journal for the other 17 days. Lines may meet stored entries or each other,
        // and addNew() must still succeed.
        imported.push_back(Random(random, from - 3LL * 86400000, kSpanMinutes));
    }
    ASSERT_TRUE(db.addNew(imported).ok) << db.lastError().toStdString();
    ExpectSummariesMatchEntries(path());
    // Many at once: one span over them all.
    std::vector<qint64> ids;
    // The list is newest first, so this takes up to a hundred of the newest entries and leaves the
    // older ones, whose summaries must stay right.
    for (const JournalEntry& entry : db.entries()) {
        if (ids.size() < 100) {
            ids.push_back(entry.id);
        }
    }
    ASSERT_TRUE(db.remove(ids));
    ExpectSummariesMatchEntries(path());
    EXPECT_EQ(db.count(), static_cast<int>(db.entries().size()));
}

TEST_F(JournalDatabaseTest, AJournalOfTheFirstSchemaGetsItsSummariesOnce) {
    {
        // The block closes this connection before the journal opens the file. The table is made by
        // hand because the file must have entries and no summaries.
        RawFile raw(path());
        raw.run(QStringLiteral(
            "CREATE TABLE entries (id INTEGER PRIMARY KEY, taken TEXT NOT NULL UNIQUE, ca REAL, "
            "kh REAL, mg REAL, no3 REAL, po4 REAL, salinity REAL, temperature REAL, ph REAL, "
            "note TEXT NOT NULL DEFAULT '')"));
        // The NULLs must give no summary of their parameter. 30 November and 1 December 2026 are a
        // Monday and a Tuesday: one calendar week, but two months.
        raw.run(
            QStringLiteral("INSERT INTO entries (taken, ca, kh, note) VALUES "
                           "('2026-11-30 08:00', 430, 8.5, ''), "
                           "('2026-12-01 08:00', 425, NULL, 'x'), "
                           "('2026-12-09 21:15', NULL, 7.9, '')"));
        raw.run(QStringLiteral("PRAGMA user_version = 1"));
    }
    {
        // Opening alone has to bring the file up to date: nothing is written through this object
        // before it is closed.
        JournalDatabase db(path());
        ASSERT_TRUE(db.writable()) << db.problem().toStdString();
        EXPECT_EQ(db.count(), 3);
    }
    RawFile raw(path());
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA user_version")).toInt(),
              JournalDatabase::kSchemaVersion);
    // This opens the journal again, now at the current schema. A second building of the summaries
    // on top of the first would show as wrong counts.
    ExpectSummariesMatchEntries(path());
}

// The table reads rows by position from either end: every position gives the
// entry that the whole list has there.
TEST_F(JournalDatabaseTest, RowsByPositionFromEitherEnd) {
    JournalDatabase db(path());
    std::vector<JournalEntry> entries;
    for (int i = 0; i < 41; ++i) {
        entries.push_back(MakeEntry("2026-01-01 00:00", {{P::Kh, 7 + i / 100.0}}));
        // The entries stand 7 hours apart, from 1 January 00:00 to 12 January 16:00 (40 steps, 280
        // hours), so each has a date of its own.
        entries.back().taken = entries.back().taken.addSecs(3600LL * 7 * i);
    }
    ASSERT_TRUE(db.addNew(entries).ok);
    const std::vector<JournalEntry> all = db.entries();
    ASSERT_EQ(all.size(), 41u);
    // Both ends, the middle row of 0 to 40 and its neighbours: where reading from the one end or
    // the other could slip by a row. Reads near the end are cut short: 30 rows from row 20 give
    // 21, and 5 from row 40 give 1.
    for (int row : {0, 1, 19, 20, 21, 35, 40}) {
        for (int count : {1, 5, 30}) {
            SCOPED_TRACE(QStringLiteral("row %1, count %2").arg(row).arg(count).toStdString());
            const auto read = db.entriesAt(row, count);
            ASSERT_EQ(read.size(), static_cast<std::size_t>(std::min(count, 41 - row)));
            for (std::size_t i = 0; i < read.size(); ++i) {
                EXPECT_EQ(read[i].taken, all[static_cast<std::size_t>(row) + i].taken);
            }
            // rowOf() has to undo entriesAt(): the date read at a position leads back to that
            // position.
            EXPECT_EQ(db.rowOf(all[static_cast<std::size_t>(row)].taken), row);
        }
    }
    // The position just past the last row gives an empty list, and a date that no entry has gives
    // -1.
    EXPECT_TRUE(db.entriesAt(41, 5).empty());
    EXPECT_EQ(db.rowOf(DateFromText(QStringLiteral("2030-01-01 00:00"))), -1);
    // The limit counts from the given date, not from the top: the three entries just newer than
    // row 10 are the rows 7 to 9, not 0 to 2.
    const auto newer = db.entriesAfter(all[10].taken, 3);
    ASSERT_EQ(newer.size(), 3u);
    EXPECT_EQ(newer[0].taken, all[7].taken);  // newest first
    EXPECT_EQ(newer[2].taken, all[9].taken);
}

TEST_F(JournalDatabaseTest, DatesAreReadStrictly) {
    // The accepted years run from 1900 to 2200, with both edges tried from each side. Also refused
    // are a day that February lacks, the hour 24, a one-digit hour, a T between date and time, and
    // the letter O in place of a zero.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"2026-12-17 08:30", true},  {"1900-01-01 00:00", true},  {"2200-12-31 23:59", true},
        {"-001-01-01 00:00", false}, {"0999-01-01 00:00", false}, {"1899-12-31 23:59", false},
        {"2201-01-01 00:00", false}, {"2026-02-30 08:00", false}, {"2026-12-17 24:00", false},
        {"2026-12-17 8:30", false},  {"2026-12-17T08:30", false}, {"2O26-12-17 08:30", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateFromText(QString::fromLatin1(c.text)).isValid(), c.valid) << c.text;
    }
}

// A program killed in the middle of a change leaves the file changed in part
// and a hot journal beside it: the next open rolls the change back.
TEST_F(JournalDatabaseTest, AJournalKilledDuringAWriteIsRolledBackNotCalledDamaged) {
    {
        // The block closes the journal, so the 200 entries are committed before the raw connection
        // starts its change.
        JournalDatabase db(path());
        std::vector<JournalEntry> entries;
        for (int i = 0; i < 200; ++i) {
            entries.push_back(MakeEntry("2026-01-01 00:00", {{P::Calcium, 400 + i % 40}}));
            entries.back().taken = entries.back().taken.addSecs(3600LL * i);
        }
        ASSERT_TRUE(db.addNew(entries).ok);
    }
    const QString crashed = path("crashed.sqlite");
    {
        RawFile writer(path());
        // A small cache: the change goes into the file before the commit.
        writer.run(QStringLiteral("PRAGMA cache_size = 2"));
        // IMMEDIATE takes the write lock at the start, so a lock held by anyone else would show
        // here and not halfway through the change.
        writer.run(QStringLiteral("BEGIN IMMEDIATE"));
        // With all 200 entries deleted and 3000 others put in, a change left standing could not
        // pass for the old state in the counts below.
        writer.run(QStringLiteral("DELETE FROM entries"));
        // The minutes repeat after 1440 rows: i = 1 and i = 1441 both give 00:01. The number put
        // after them keeps the dates distinct for a UNIQUE column. Each note is 400 characters
        // long, so the rows come to more than a megabyte, far beyond a cache of two pages.
        writer.run(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO entries (taken, note) SELECT printf('2030-01-01 %02d:%02d', i / 60 % 24, "
            "i % 60) || printf(' %d', i), hex(randomblob(200)) FROM n"));
        // Without this file there would be nothing to roll back, and the test would prove nothing.
        ASSERT_TRUE(QFile::exists(path() + QStringLiteral("-journal")));
        // The state a kill would leave: the file and its hot journal.
        ASSERT_TRUE(QFile::copy(path(), crashed));
        ASSERT_TRUE(
            QFile::copy(path() + QStringLiteral("-journal"), crashed + QStringLiteral("-journal")));
        writer.run(QStringLiteral("ROLLBACK"));
    }
    // No connection holds a lock on the copy, which is what makes its journal hot: SQLite takes
    // the writer for dead and restores the old pages before the first read.
    JournalDatabase db(crashed);
    EXPECT_EQ(db.access(), JournalDatabase::Access::Writable) << db.problem().toStdString();
    EXPECT_EQ(db.count(), 200);
    EXPECT_EQ(db.entries().size(), 200u);
    EXPECT_TRUE(JournalDatabase::checkFile(crashed).isEmpty());
}

// A kill while the journal is first made leaves an empty file (and perhaps its
// journal): that is a journal not yet made.
TEST_F(JournalDatabaseTest, AnEmptyFileIsAJournalNotYetMade) {
    for (const bool withJournal : {false, true}) {
        SCOPED_TRACE(withJournal ? "with its journal" : "alone");
        // The second round must not start from the journal that the first one made. Removing files
        // that do not exist yet does no harm in the first round.
        QFile::remove(path());
        QFile::remove(path() + QStringLiteral("-journal"));
        WriteTestFile(path(), {});
        if (withJournal) {
            // Zeros are not a valid journal header, so SQLite finds nothing in it to roll back.
            WriteTestFile(path() + QStringLiteral("-journal"), QByteArray(512, '\0'));
        }
        JournalDatabase db(path());
        ASSERT_TRUE(db.writable()) << db.problem().toStdString();
        JournalEntry entry = MakeEntry("2026-12-01 08:00", {{P::Kh, 8}});
        // Adding an entry shows that the tables were really made, not only that the file could be
        // opened.
        EXPECT_TRUE(db.add(entry));
    }
}

// Another program holding the file is waited for, then named: never "damaged".
TEST_F(JournalDatabaseTest, ABusyFileIsSaidToBeBusyAndOpensOnceFree) {
    {
        JournalDatabase db(path());
        JournalEntry entry = MakeEntry("2026-12-01 08:00", {{P::Kh, 8}});
        ASSERT_TRUE(db.add(entry));
    }
    {
        RawFile other(path());
        // An exclusive lock shuts out readers as well as writers, so the journal cannot even read
        // the schema. The deletion after it is rolled back at the end of the block.
        other.run(QStringLiteral("BEGIN EXCLUSIVE"));
        other.run(QStringLiteral("DELETE FROM entries"));
        JournalDatabase db(path(), 200);
        EXPECT_EQ(db.access(), JournalDatabase::Access::Unavailable);
        EXPECT_EQ(db.problemKind(), JournalDatabase::Problem::Busy);
        // The message has to say that another program is using the file, and the next check that
        // it does not speak of damage: a user told of damage might replace a sound journal.
        EXPECT_TRUE(db.problem().contains(QStringLiteral("занят другой программой")))
            << db.problem().toStdString();
        EXPECT_FALSE(db.problem().contains(QStringLiteral("поврежден")));
        other.run(QStringLiteral("ROLLBACK"));
    }
    JournalDatabase db(path(), 200);
    EXPECT_TRUE(db.writable()) << db.problem().toStdString();
    // The one entry is still there, as the other program's deletion was rolled back.
    EXPECT_EQ(db.count(), 1);
}

TEST_F(JournalDatabaseTest, TwoProgramsMakingANewJournalAtOnceMakeOne) {
    for (int round = 0; round < 20; ++round) {
        // The folder new-N does not exist yet and the test does not make it, so the two threads
        // meet over the folder, the file and its tables alike. Twenty rounds give different
        // timings a chance.
        const QString file = folder_.filePath(QStringLiteral("new-%1/journal.sqlite").arg(round));
        std::atomic<int> writable{0};
        // Each thread builds its own JournalDatabase inside the function, because a Qt SQL
        // connection may be used only in the thread that made it.
        auto make = [&file, &writable](int minute) {
            JournalDatabase db(file);
            JournalEntry entry = MakeEntry("2026-12-01 08:00", {{P::Kh, 8}});
            // The two entries get the minutes 08:00 and 08:01, so neither add() can fail because
            // the other's date is taken.
            entry.taken = entry.taken.addSecs(60LL * minute);
            if (db.writable() && db.add(entry)) {
                ++writable;
            }
        };
        // Threads of Qt's own, as the journal's jobs have.
        const std::unique_ptr<QThread> first(QThread::create(make, 0));
        const std::unique_ptr<QThread> second(QThread::create(make, 1));
        first->start();
        second->start();
        // Both threads must have ended before their objects are destroyed, and before the count
        // and the file are looked at.
        first->wait();
        second->wait();
        EXPECT_EQ(writable.load(), 2) << "round " << round;
        JournalDatabase db(file);
        // Two successes are not enough: had one thread replaced the other's file, both could
        // report success while only one entry remained.
        EXPECT_EQ(db.count(), 2) << "round " << round;
        EXPECT_TRUE(JournalDatabase::checkFile(file).isEmpty());
    }
}

TEST_F(JournalDatabaseTest, WhatIsNotARegularFileIsNeverOpened) {
    QDir(folder_.path()).mkpath(QStringLiteral("folder.sqlite"));
    std::vector<QString> files{path("folder.sqlite")};
#ifdef Q_OS_UNIX
    // A FIFO would block the first read for good.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.sqlite")).constData(), 0600), 0);
    files.push_back(path("fifo.sqlite"));
#endif
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // The constructor has to look at the kind of file before it opens it. If it opened the
        // FIFO, the test would hang here instead of failing.
        JournalDatabase db(file);
        EXPECT_EQ(db.access(), JournalDatabase::Access::Unavailable);
        EXPECT_EQ(db.problemKind(), JournalDatabase::Problem::NotAFile);
        EXPECT_TRUE(db.problem().contains(QDir::toNativeSeparators(file)));
    }
}

TEST_F(JournalDatabaseTest, AnEntryDeletedByAnotherCopyIsReportedGoneWhenChanged) {
    // This connection stays open while another one deletes the entry, so it learns of the deletion
    // only from the file.
    JournalDatabase mine(path());
    JournalEntry entry = MakeEntry("2026-12-01 08:00", {{P::Kh, 8}});
    ASSERT_TRUE(mine.add(entry));
    {
        JournalDatabase other(path());
        ASSERT_TRUE(other.remove({entry.id}));
    }
    entry.values[static_cast<int>(P::Kh)] = 8.2;
    // A change that finds no row with its id must count as a failure, and entryGone() tells this
    // case from other errors. The message says that the entry was deleted.
    EXPECT_FALSE(mine.update(entry));
    EXPECT_TRUE(mine.entryGone());
    EXPECT_TRUE(mine.lastError().contains(QStringLiteral("удалена")));
    // The count has to follow the other connection's deletion, not what this one knew before.
    EXPECT_EQ(mine.count(), 0);
}

// A line of the same minute as an entry fills only its empty values; one that
// says otherwise is left out and counted apart; one that adds nothing is
// counted as already there.
TEST_F(JournalDatabaseTest, AnImportFillsEmptyValuesAndCountsTheRest) {
    JournalDatabase db(path());
    // The entries are taken by value because add() writes the id into the entry it is given, and
    // the elements of an initializer list are const.
    for (auto entry : {MakeEntry("2026-12-01 08:00", {{P::Temperature, 25.5}}),
                       MakeEntry("2026-12-01 08:05", {{P::Temperature, 25.6}, {P::Ph, 8.05}}),
                       MakeEntry("2026-12-01 08:10", {{P::Temperature, 25.7}})}) {
        ASSERT_TRUE(db.add(entry));
    }
    const auto result = db.addNew({
        MakeEntry("2026-12-01 08:00", {{P::Ph, 8.1}}),                        // fills pH
        MakeEntry("2026-12-01 08:05", {{P::Ph, 8.05}}),                       // already there
        MakeEntry("2026-12-01 08:10", {{P::Temperature, 26.9}, {P::Ph, 8}}),  // other temperature
        MakeEntry("2026-12-01 08:15", {{P::Ph, 8.2}}),                        // new
        MakeEntry("2026-12-01 08:15", {{P::Temperature, 25.8}}),              // fills the new one
        MakeEntry("2026-12-01 08:20", {{P::Temperature, 25.62}}),             // new
        MakeEntry("2026-12-01 08:20", {{P::Temperature, 25.6}}),  // the same as the table shows
    });
    ASSERT_TRUE(result.ok) << db.lastError().toStdString();
    // A line that fills a gap counts as added, just like a new one: 08:00, both lines of 08:15 and
    // the first of 08:20 make 4. Skipped are 08:05 and the second 08:20, since 25.62 is shown as
    // 25.6. With the conflict at 08:10 that accounts for all 7 lines.
    EXPECT_EQ(result.added, 4);
    EXPECT_EQ(result.skipped, 2);
    EXPECT_EQ(result.conflicting, 1);
    EXPECT_EQ(result.conflicts, QStringList{QStringLiteral("2026-12-01 08:10")});
    std::map<QString, JournalEntry> byDate;
    for (const JournalEntry& entry : db.entries()) {
        byDate[DateText(entry.taken)] = entry;
    }
    // The three stored entries and the new minutes 08:15 and 08:20 make five: lines of one minute
    // end up in one entry.
    ASSERT_EQ(byDate.size(), 5u);
    EXPECT_EQ(byDate["2026-12-01 08:00"].value(P::Ph), 8.1);
    EXPECT_EQ(byDate["2026-12-01 08:00"].value(P::Temperature), 25.5);
    EXPECT_EQ(byDate["2026-12-01 08:10"].value(P::Temperature), 25.7);  // kept
    EXPECT_EQ(byDate["2026-12-01 08:10"].value(P::Ph), 8);              // filled all the same
    EXPECT_EQ(byDate["2026-12-01 08:15"].value(P::Temperature), 25.8);
    EXPECT_EQ(byDate["2026-12-01 08:15"].value(P::Ph), 8.2);
    ExpectSummariesMatchEntries(path());
}

// What the entry form stores at the minute of another entry follows the
// import's rule: its values fill that entry's empty values (a changed entry
// is joined into it), in one transaction with the summaries; where a value or
// the note differs, nothing changes and the differences are told.
TEST_F(JournalDatabaseTest, AnEntrySavedAtAnotherEntrysMinuteFillsItsEmptyValuesOrChangesNothing) {
    JournalDatabase db(path());
    JournalEntry line = MakeEntry("2026-12-17 09:30", {{P::Temperature, 25.5}, {P::Ph, 8.1}});
    JournalEntry kh = MakeEntry("2026-12-17 09:41", {{P::Kh, 8.2}});
    JournalEntry warm = MakeEntry("2026-12-17 09:45", {{P::Temperature, 26}});
    // Pointers, not copies, so that the ids given by add() reach the named entries, which are
    // compared and saved again below.
    for (JournalEntry* entry : {&line, &kh, &warm}) {
        ASSERT_TRUE(db.add(*entry));
    }
    // With no entry at the minute this gives an empty one, so a missing entry shows as missing
    // values and the test goes on.
    auto stored = [&db](const char* taken) {
        return db.entryAt(DateFromText(QString::fromLatin1(taken))).value_or(JournalEntry{});
    };
    // save() fills this in when the minute belongs to another entry and clears it when the minute
    // is free. One variable serves all the calls, so a result left over from an earlier call would
    // be noticed.
    std::optional<EntryMerge> met;

    // A new entry: Ca and a note fill the line, its pH is the line's own (as
    // the table shows it).
    JournalEntry test = MakeEntry("2026-12-17 09:30", {{P::Calcium, 420}, {P::Ph, 8.104}},
                                  QStringLiteral("после подмены"));
    ASSERT_TRUE(db.save(test, &met)) << db.lastError().toStdString();
    ASSERT_TRUE(met.has_value());
    EXPECT_TRUE(met->filled[static_cast<int>(P::Calcium)]);
    EXPECT_FALSE(met->filled[static_cast<int>(P::Ph)]);
    EXPECT_TRUE(met->noteFilled);
    EXPECT_FALSE(met->anyDiffers());
    // After a merge the caller's entry is the stored one: it has the line's id, the temperature it
    // came without, and the stored pH of 8.1 in place of its own 8.104.
    EXPECT_EQ(test.id, line.id);
    EXPECT_EQ(test.value(P::Temperature), 25.5);
    EXPECT_EQ(test.value(P::Ph), 8.1);
    EXPECT_EQ(stored("2026-12-17 09:30").value(P::Calcium), 420);
    EXPECT_EQ(stored("2026-12-17 09:30").note, QStringLiteral("после подмены"));
    EXPECT_EQ(db.count(), 3);
    EXPECT_EQ(db.count(P::Calcium), 1);
    ExpectSummariesMatchEntries(path());

    // What differs changes nothing, not even the values it would fill.
    const struct {
        JournalEntry entry;
        Parameter differs;
        bool note;
    } refused[] = {
        {MakeEntry("2026-12-17 09:30", {{P::Magnesium, 1300}, {P::Ph, 8.3}}), P::Ph, false},
        {MakeEntry("2026-12-17 09:30", {{P::Magnesium, 1300}}, QStringLiteral("другая")),
         P::Magnesium, true},
    };
    for (const auto& c : refused) {
        JournalEntry entry = c.entry;
        EXPECT_FALSE(db.save(entry, &met));
        ASSERT_TRUE(met.has_value());
        EXPECT_TRUE(met->anyDiffers());
        EXPECT_EQ(met->differs[static_cast<int>(P::Ph)], !c.note);
        EXPECT_EQ(met->noteDiffers, c.note);
        EXPECT_TRUE(met->filled[static_cast<int>(P::Magnesium)]);  // it would have
        // The id stays 0, so the refused entry still counts as a new one and can be corrected and
        // saved again.
        EXPECT_EQ(entry.id, 0);
        EXPECT_FALSE(stored("2026-12-17 09:30").value(P::Magnesium).has_value());
    }
    EXPECT_EQ(db.count(), 3);

    // A changed entry moved onto the line's minute is joined into it.
    kh.taken = DateFromText(QStringLiteral("2026-12-17 09:30"));
    ASSERT_TRUE(db.save(kh, &met)) << db.lastError().toStdString();
    ASSERT_TRUE(met.has_value());
    EXPECT_EQ(kh.id, line.id);
    EXPECT_EQ(stored("2026-12-17 09:30").value(P::Kh), 8.2);
    EXPECT_FALSE(db.hasDate(DateFromText(QStringLiteral("2026-12-17 09:41"))));
    EXPECT_EQ(db.count(), 2);
    ExpectSummariesMatchEntries(path());
    // One whose temperature differs stays where it was.
    JournalEntry moved = warm;
    moved.taken = DateFromText(QStringLiteral("2026-12-17 09:30"));
    EXPECT_FALSE(db.save(moved, &met));
    ASSERT_TRUE(met.has_value());
    EXPECT_TRUE(met->differs[static_cast<int>(P::Temperature)]);
    EXPECT_EQ(stored("2026-12-17 09:45").value(P::Temperature), 26);
    EXPECT_EQ(db.count(), 2);

    // At a free minute: a new entry, and a change, as add() and update().
    JournalEntry free = MakeEntry("2026-12-17 10:00", {{P::Kh, 7.9}});
    // The variable still holds the refusal from above, so its being empty afterwards shows that
    // save() resets it.
    ASSERT_TRUE(db.save(free, &met));
    EXPECT_FALSE(met.has_value());
    EXPECT_NE(free.id, 0);
    warm.values[static_cast<int>(P::Temperature)] = 26.5;
    warm.taken = DateFromText(QStringLiteral("2026-12-17 09:50"));
    // An entry that has an id and moves to a free minute is changed in place: 09:45 becomes 09:50
    // and no row is added. The 3 below is the 2 from before and the new entry at 10:00.
    ASSERT_TRUE(db.save(warm, &met));
    EXPECT_FALSE(met.has_value());
    EXPECT_EQ(stored("2026-12-17 09:50").value(P::Temperature), 26.5);
    EXPECT_EQ(db.count(), 3);
    ExpectSummariesMatchEntries(path());
}

// The rows of the entries with a value of one parameter, by position, from a
// date and of a date, are those of the whole list filtered: through the
// summaries, and without them (a journal of a newer schema, read-only).
TEST_F(JournalDatabaseTest, TheRowsOfAParameterAreThoseOfTheWholeListFiltered) {
    QRandomGenerator random(20261218);
    const qint64 from = MsOf(DateFromText(QStringLiteral("2026-03-20 22:00")));
    std::vector<JournalEntry> entries;
    for (int i = 0; i < 400; ++i) {
        entries.push_back(Random(random, from, 30 * 24 * 60));
    }
    // A dense hour: a value every minute, some without the parameter.
    for (int minute = 0; minute < 60; ++minute) {
        // Only the values of this entry are used; its date is set on the next line. Random entries
        // may already stand in this hour, and the import then merges the two.
        JournalEntry entry = Random(random, from + 10LL * 86400000, 1);
        entry.taken = DateOfMs(from + 10LL * 86400000 + 60000LL * minute);
        entries.push_back(entry);
    }
    {
        JournalDatabase db(path());
        ASSERT_TRUE(db.addNew(entries).ok) << db.lastError().toStdString();
    }
    // The journal was closed by the block above, so the copy is a whole file with no change under
    // way.
    ASSERT_TRUE(QFile::copy(path(), path("newer.sqlite")));
    {
        RawFile raw(path("newer.sqlite"));
        // Only the version number is raised. The tables stay as they are, so both files must give
        // the same answers although they are read in different ways.
        raw.run(
            QStringLiteral("PRAGMA user_version = %1").arg(JournalDatabase::kSchemaVersion + 1));
    }
    for (const char* file : {"journal.sqlite", "newer.sqlite"}) {
        SCOPED_TRACE(file);
        JournalDatabase db(path(file));
        ASSERT_NE(db.access(), JournalDatabase::Access::Unavailable);
        const std::vector<JournalEntry> all = db.entries();
        for (int p = 0; p < kParameterCount; ++p) {
            const auto parameter = static_cast<Parameter>(p);
            SCOPED_TRACE(p);
            std::vector<JournalEntry> list;
            // The list keeps its order, newest first. The test is whether the optional holds a
            // value, so a value of 0 counts as present.
            std::copy_if(all.begin(), all.end(), std::back_inserter(list),
                         [parameter](const JournalEntry& e) { return e.value(parameter); });
            const int size = static_cast<int>(list.size());
            // More than 100 rows keep the chosen positions apart and leave room for reads of 50
            // that end inside the list as well as at its end.
            ASSERT_GT(size, 100);
            EXPECT_EQ(db.count(parameter), size);
            // Compares what was read with the list from the row first on. A fatal check in here
            // leaves only the lambda, so the callers check the sizes themselves.
            auto expectFrom = [&list](const std::vector<JournalEntry>& read, int first) {
                for (std::size_t i = 0; i < read.size(); ++i) {
                    ASSERT_LT(first + i, list.size());
                    EXPECT_EQ(read[i].taken, list[first + i].taken) << first + i;
                    EXPECT_EQ(read[i].id, list[first + i].id);
                }
            };
            for (const int row : {0, 1, 2, size / 3, size / 2, size / 2 + 1, size - 2, size - 1}) {
                for (const int count : {1, 7, 50}) {
                    const auto read = db.entriesAt(row, count, parameter);
                    ASSERT_EQ(read.size(), static_cast<std::size_t>(std::min(count, size - row)));
                    expectFrom(read, row);
                }
                const QDateTime taken = list[static_cast<std::size_t>(row)].taken;
                EXPECT_EQ(db.rowOf(taken, parameter), row);
                // The date itself is not included: reading starts at the row after it, so the last
                // row gives nothing.
                const auto older = db.entries(taken, 9, parameter);
                ASSERT_EQ(older.size(), static_cast<std::size_t>(std::min(9, size - row - 1)));
                expectFrom(older, row + 1);
                const auto newer = db.entriesAfter(taken, 9, parameter);
                ASSERT_EQ(newer.size(), static_cast<std::size_t>(std::min(9, row)));
                // These are the nearest newer rows, so they end just before row: row 2 gives the
                // rows 0 and 1, and from row 9 on there are nine, starting at row - 9.
                expectFrom(newer, row - static_cast<int>(newer.size()));
            }
            // An empty date means no upper limit, so reading starts at the newest row.
            expectFrom(db.entries({}, 5, parameter), 0);
            EXPECT_TRUE(db.entriesAt(size, 5, parameter).empty());
            const auto without =
                std::find_if(all.begin(), all.end(),
                             [parameter](const JournalEntry& e) { return !e.value(parameter); });
            ASSERT_NE(without, all.end());
            // The date is in the journal, but its entry has no value of this parameter, so it has
            // no row in the filtered list.
            EXPECT_EQ(db.rowOf(without->taken, parameter), -1);
        }
    }
}

TEST_F(JournalDatabaseTest, AnImportNotCommittedStoresNothing) {
    JournalDatabase db(path());
    {
        // The import works through a connection of its own while db stays open on the same file.
        // The block ends without a commit, so it is the destructor that must undo the 5000 entries
        // and release the file before the counts are read.
        JournalDatabase::Import import(path());
        ASSERT_TRUE(import.begin());
        for (int i = 0; i < 5000; ++i) {
            JournalEntry entry = MakeEntry("2026-01-01 00:00", {{P::Temperature, 25}});
            entry.taken = entry.taken.addSecs(300LL * i);
            ASSERT_TRUE(import.add(entry));
        }
    }
    EXPECT_EQ(db.count(), 0);
    EXPECT_EQ(RawFile(path()).value(QStringLiteral("SELECT count(*) FROM summaries")).toInt(), 0);
}

// A copy is a sound journal; a restore keeps the journal it replaces beside
// it, and changes nothing when the copy is not a sound journal of a schema
// this build reads.
TEST_F(JournalDatabaseTest, BackupAndRestoreOnRealFiles) {
    JournalDatabase db(path());
    JournalEntry first = MakeEntry("2026-12-01 08:00", {{P::Kh, 8}}, QStringLiteral("копия"));
    ASSERT_TRUE(db.add(first));
    const QString copy = folder_.filePath(QStringLiteral("copies/journal-copy.sqlite"));
    QDir().mkpath(QFileInfo(copy).absolutePath());
    // The target exists already and is not a database, so backupTo() has to replace it and not
    // write into it. The check for the .part name below makes sure that no half-made copy stays
    // behind.
    WriteTestFile(copy, "an older copy, replaced");
    ASSERT_TRUE(db.backupTo(copy)) << db.lastError().toStdString();
    EXPECT_TRUE(JournalDatabase::checkFile(copy).isEmpty());
    EXPECT_FALSE(QFile::exists(copy + QStringLiteral(".part")));

    // Added after the copy was made: the journal now has two entries and the copy one, so the
    // count tells which of them is in use.
    JournalEntry second = MakeEntry("2026-12-02 08:00", {{P::Kh, 7.9}});
    ASSERT_TRUE(db.add(second));

    // Copies that are refused, each leaving the journal's bytes as they were.
    const QString damaged = folder_.filePath(QStringLiteral("copies/damaged.sqlite"));
    QByteArray bytes = ReadTestFile(copy);
    // Only the second half is overwritten, so the file still begins with a valid SQLite header.
    // The damage can be found only by checking the contents, not by looking at the start.
    for (qsizetype i = bytes.size() / 2; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(0x5A ^ (i & 0xFF));
    }
    WriteTestFile(damaged, bytes);
    const QString newer = folder_.filePath(QStringLiteral("copies/newer.sqlite"));
    ASSERT_TRUE(QFile::copy(copy, newer));
    // The temporary connection closes at the end of the statement, so the file is complete before
    // it is offered for restoring.
    RawFile(newer).run(QStringLiteral("PRAGMA user_version = 99"));
    const QString foreign = folder_.filePath(QStringLiteral("copies/foreign.sqlite"));
    RawFile(foreign).run(QStringLiteral("CREATE TABLE contacts (name TEXT)"));
    const QString text = folder_.filePath(QStringLiteral("copies/text.sqlite"));
    WriteTestFile(text, "Ca;KH\n");
    const QByteArray before = ReadTestFile(path());
    for (const QString& refused :
         {damaged, newer, foreign, text, folder_.filePath(QStringLiteral("copies/none"))}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_FALSE(db.restoreFrom(refused));
        EXPECT_FALSE(db.lastError().isEmpty());
        EXPECT_TRUE(db.writable());
        EXPECT_EQ(db.count(), 2);
        EXPECT_EQ(ReadTestFile(path()), before);
        // A refused copy must not leave a kept journal behind either. The pattern needs the
        // hyphen, so journal.sqlite itself does not match, and journal-copy.sqlite lies in the
        // subfolder.
        EXPECT_EQ(QDir(folder_.path()).entryList({QStringLiteral("journal-*")}, QDir::Files),
                  QStringList());
    }

    QString kept;
    // The same object goes on with the restored file: db is writable at once and shows the copy's
    // single entry, while kept receives the path of the journal it replaced.
    ASSERT_TRUE(db.restoreFrom(copy, &kept)) << db.lastError().toStdString();
    EXPECT_TRUE(db.writable());
    ASSERT_EQ(db.count(), 1);
    EXPECT_EQ(db.entries().front().note, QStringLiteral("копия"));
    EXPECT_TRUE(QFileInfo(kept).fileName().startsWith(QStringLiteral("journal-")));
    EXPECT_EQ(QFileInfo(kept).absolutePath(), QFileInfo(path()).absolutePath());
    // The replaced journal opens as a journal of its own and still has both entries, including the
    // one made after the copy.
    EXPECT_EQ(JournalDatabase(kept).count(), 2);
    EXPECT_TRUE(QFile::exists(copy));  // the copy stays where it was
}

}  // namespace

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

#include "app/interface_texts.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "test_files.h"

namespace {

// The program started: its texts and Qt's installed.
using InterfaceTextsInTheProgram = MainWindowTest;

// What a folder is called in a file dialog's "Тип" column.
#ifdef _WIN32
const char* const kFolderType = "Папка с файлами";
#else
const char* const kFolderType = "Папка";
#endif

// A folder with a subfolder and a file in it, for the dialogs to show.
class Folder {
public:
    Folder() {
        EXPECT_TRUE(root_.isValid());
        EXPECT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("Пробы")));
        WriteTestFile(path(QStringLiteral("журнал.csv")), "Дата;KH\n");
    }
    QString path() const { return root_.path(); }
    QString path(const QString& name) const { return root_.filePath(name); }

private:
    QTemporaryDir root_;
};

// Qt's texts from Qt's folder, the program's from its resources, installed
// while the object lives.
TEST(InterfaceTextsAlone, QtsTextsAndTheProgramsComeAndGoTogether) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/pelagrum_ru.qm")));
    {
        const InterfaceTexts texts(QStringLiteral("ru"));
        EXPECT_TRUE(texts.hasQtTexts());
        EXPECT_TRUE(texts.hasProgramTexts());
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Directory:"), "Каталог:");
        EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                              "All other platforms"),
                  "Папка");
    }
    // Gone with the object.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Directory:"), "Directory:");
    EXPECT_EQ(
        QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
        "Folder");
}

// The words Qt's file icon provider gives the dialogs for what they list,
// which Qt's own Russian texts leave in English.
TEST_F(InterfaceTextsInTheProgram, FileTypesAreNamedInRussian) {
    const Folder folder;
    const QAbstractFileIconProvider provider;
    const struct {
        QString path;
        const char* type;
    } cases[] = {
        {QDir::rootPath(), "Диск"},
        {folder.path(QStringLiteral("Пробы")), kFolderType},
        {folder.path(QStringLiteral("нет такого")), "Неизвестно"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(provider.type(QFileInfo(c.path)).toStdString(), c.type) << c.path.toStdString();
    }
#ifndef _WIN32
    // A link to nothing.
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("нет такого")),
                            folder.path(QStringLiteral("ссылка"))));
    EXPECT_EQ(provider.type(QFileInfo(folder.path(QStringLiteral("ссылка")))), "Ярлык");
#endif
}

// A file dialog as the journal's are shown: its columns, and the type of a
// folder in its list, in Russian.
TEST_F(InterfaceTextsInTheProgram, AFileDialogListsAFolderInRussian) {
    const Folder folder;
    QFileDialog dialog(window(), QStringLiteral("Импорт CSV"), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex type = model->index(folder.path(QStringLiteral("Пробы")), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !type.data().toString().isEmpty(); }, 5000))
        << "the folder's type never came";
    EXPECT_EQ(type.data().toString().toStdString(), kFolderType);
    QStringList columns;
    for (int column = 0; column < model->columnCount(); ++column) {
        columns << model->headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_EQ(columns.join(u", ").toStdString(), "Имя, Размер, Тип, Дата изменения");
    dialog.close();
}

}  // namespace

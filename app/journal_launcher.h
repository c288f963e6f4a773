#pragma once

#include <QStringList>
#include <memory>

#include "plugin_api/journal_host.h"

class QJsonObject;
class QSettings;
class TMainForm;

// The measurement journal seen from the program: loads the journal plugin
// the first time it is opened (so the program's start pays nothing for Qt
// SQL) and gives it what it needs of the program.
class JournalLauncher : public JournalHost {
public:
    explicit JournalLauncher(TMainForm* window);
    ~JournalLauncher() override;

    // Opens the journal window or brings it to the front; a box says so when
    // the plugin cannot be loaded, and where it was looked for.
    void open();
    // Closes the journal window (with the main window).
    void close();
    // The journal window when it is open.
    QWidget* journalWindow() const;

    // Where the plugin is looked for, in order: the program's folder, the
    // install tree's plugin folder beside it, $PELAGRUM_PLUGIN_DIR (an
    // absolute path only), the build tree's output folder.
    static QStringList pluginFolders();
    // Why the plugin of this metadata (QPluginLoader::metaData(), read before
    // the plugin is loaded) at `file` is not loaded: another interface version
    // than this program's (the IID's last part), or no journal at all.
    // Empty when it may be loaded.
    static QString refusalOf(const QJsonObject& metaData, const QString& file);

    QString applicationTitle() const override;
    QString decimalSeparator() const override;
    QSettings* settings() override;
    QString dataFolder() const override;
    QWidget* mainWindow() const override;
    QString transferToConsumption(double calciumDrop, double khDrop, double days) override;
    DosingParameter productsParameter() const override;
    QString transferToProducts(double dailyFall) override;

private:
    bool load();

    TMainForm* window_;
    JournalPlugin* plugin_ = nullptr;
    std::unique_ptr<QSettings> settings_;
    bool settingsRead_ = false;
};

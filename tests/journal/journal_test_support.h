#pragma once

#include <QDateTime>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "journal/core/journal_entry.h"
#include "plugin_api/journal_host.h"

// What the program gives the journal, in a temporary folder: the settings
// file and the data folder, "," as the decimal separator, and the transfers
// to the consumption and products pages recorded.
class TestHost : public JournalHost {
public:
    struct Transfer {
        double calcium, kh, days;
    };

    explicit TestHost(const QString& folder)
        : folder_(folder),
          settings_(std::make_unique<QSettings>(folder + QStringLiteral("/pelagrum.ini"),
                                                QSettings::IniFormat)) {}

    QString applicationTitle() const override { return QStringLiteral("Пелагрум"); }
    QString decimalSeparator() const override { return QStringLiteral(","); }
    QSettings* settings() override { return settings_.get(); }
    QString dataFolder() const override { return folder_; }
    QWidget* mainWindow() const override { return nullptr; }
    QString transferToConsumption(double calcium, double kh, double days) override {
        transfers.push_back({calcium, kh, days});
        return refusal;
    }

    DosingParameter productsParameter() const override { return dosing; }
    QString transferToProducts(double dailyFall) override {
        productTransfers.push_back(dailyFall);
        return refusal;
    }

    std::vector<Transfer> transfers;
    DosingParameter dosing = DosingParameter::Calcium;  // the «Препараты» page's parameter
    std::vector<double> productTransfers;
    QString refusal;  // what the transfers answer

private:
    QString folder_;
    std::unique_ptr<QSettings> settings_;
};

// An entry at a date given as "2026-12-17 08:30", with values by parameter.
inline JournalEntry MakeEntry(const char* taken,
                              std::initializer_list<std::pair<Parameter, double>> values,
                              const QString& note = {}) {
    JournalEntry entry;
    entry.taken = DateFromText(QString::fromLatin1(taken));
    for (const auto& [parameter, value] : values) {
        entry.values[static_cast<std::size_t>(parameter)] = value;
    }
    entry.note = note;
    return entry;
}

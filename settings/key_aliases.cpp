#include "key_aliases.h"

#include <QSettings>
#include <utility>

namespace {

// Every change of the settings file's keys and values, oldest first. The keys
// are "<section>/<page>/<control>" by object names, so renaming a control or
// a page, or writing its value another way, loses what users stored unless
// it is written down here:
//   - raise kSettingsFormatVersion (settings/program_settings.h) and give the
//     new entries that number;
//   - a renamed key: {format, "old key", "new key"}; a removed one:
//     {format, "old key", nullptr}; a renamed value (an option, a list item's
//     key): {format, "key", "key", {{"old value", "new value"}}};
//   - add the new keys and values to tests/settings/saved_keys.txt, whose
//     lines are never removed: SettingsTest.EveryKeyEverSavedIsReadByThisVersion
//     checks that each one still reaches, through this table, a key and value
//     this version writes.
const std::vector<KeyAlias>& Table() {
    static const std::vector<KeyAlias> table = {
        // Format 2: a list is kept by its item's key, no longer by the item's
        // index, which format 1 wrote ("-1": no item chosen).
        {2,
         "Aquarium/TabSheet4/SandComboBox1",
         "Aquarium/TabSheet4/SandComboBox1",
         {{"0", "custom"}, {"1", "aragonite-sand"}, {"2", "quartz-sand"}, {"3", "marble-chips"}}},
        {2,
         "Chemistry/TabSheet5/AddsFormaComboBox1",
         "Chemistry/TabSheet5/AddsFormaComboBox1",
         {{"-1", nullptr}, {"0", "none"}, {"1", "potassium-nitrate"}, {"2", "calcium-nitrate"}}},
        {2,
         "Chemistry/TabSheet5/AddsFormaComboBox2",
         "Chemistry/TabSheet5/AddsFormaComboBox2",
         {{"-1", nullptr},
          {"0", "none"},
          {"1", "monopotassium-phosphate"},
          {"2", "dipotassium-phosphate"},
          {"3", "monosodium-phosphate"},
          {"4", "disodium-phosphate"}}},
        {2,
         "Chemistry/TabSheet5/AddsFormaComboBox3",
         "Chemistry/TabSheet5/AddsFormaComboBox3",
         {{"-1", nullptr},
          {"0", "none"},
          {"1", "potassium-sulfate"},
          {"2", "monopotassium-phosphate"},
          {"3", "dipotassium-phosphate"},
          {"4", "potassium-nitrate"},
          {"5", "potassium-carbonate"},
          {"6", "potassium-chloride"}}},
        {2,
         "Chemistry/TabSheet5/AddsFormaComboBox4",
         "Chemistry/TabSheet5/AddsFormaComboBox4",
         {{"-1", nullptr},
          {"0", "none"},
          {"1", "calcium-carbonate"},
          {"2", "calcium-chloride"},
          {"3", "calcium-chloride-dihydrate"},
          {"4", "calcium-chloride-hexahydrate"},
          {"5", "dolomite"},
          {"6", "calcium-nitrate"},
          {"7", "calcium-sulfate"}}},
        {2,
         "Chemistry/TabSheet5/AddsFormaComboBox5",
         "Chemistry/TabSheet5/AddsFormaComboBox5",
         {{"-1", nullptr},
          {"0", "none"},
          {"1", "magnesium-sulfate"},
          {"2", "magnesium-carbonate"},
          {"3", "dolomite"}}},
        {2,
         "Chemistry/TabSheet5/AddsFormaComboBox6",
         "Chemistry/TabSheet5/AddsFormaComboBox6",
         {{"-1", nullptr},
          {"0", "none"},
          {"1", "iron-dtpa"},
          {"2", "iron-gluconate"},
          {"3", "iron-edta"}}},
    };
    return table;
}

}  // namespace

std::span<const KeyAlias> KeyAliases() {
    return Table();
}

bool ApplyKeyAliases(int format, QString& key, QVariant& value, std::span<const KeyAlias> aliases) {
    // The changes of one format are made together: a key changed by one of
    // them is not changed again by another of the same format (two keys may
    // change places).
    int changedBy = 0;
    for (const KeyAlias& alias : aliases) {
        if (alias.format <= format || alias.format == changedBy ||
            key != QLatin1String(alias.key)) {
            continue;
        }
        changedBy = alias.format;
        if (!alias.newKey) {
            return false;
        }
        key = QString::fromLatin1(alias.newKey);
        if (value.typeId() != QMetaType::QString) {
            continue;  // a list or a typed value: none of the values listed
        }
        for (const ValueAlias& renamed : alias.values) {
            if (value.toString() == QLatin1String(renamed.value)) {
                if (!renamed.newValue) {
                    return false;
                }
                value = QString::fromLatin1(renamed.newValue);
                break;
            }
        }
    }
    return true;
}

void MigrateKeys(QSettings& file, int format, std::span<const KeyAlias> aliases) {
    // Read in full before anything changes: a key may become one that is
    // itself renamed (values swapped between two keys).
    QStringList removed;
    std::vector<std::pair<QString, QVariant>> written;
    for (const QString& key : file.allKeys()) {
        const QVariant before = file.value(key);
        QString newKey = key;
        QVariant value = before;
        if (!ApplyKeyAliases(format, newKey, value, aliases)) {
            removed << key;
        } else if (newKey != key || value != before) {
            removed << key;
            written.emplace_back(newKey, value);
        }
    }
    for (const QString& key : removed) {
        file.remove(key);
    }
    for (const auto& [key, value] : written) {
        file.setValue(key, value);
    }
}

#pragma once

#include <QString>
#include <QVariant>
#include <span>
#include <vector>

class QSettings;

// A value an older format wrote and the one it stands for now; a null
// `newValue` drops the key (the input keeps its default).
struct ValueAlias {
    const char* value;
    const char* newValue;
};

// One change of the settings file's keys or values, made by format `format`:
// files of an earlier format hold `key`, which is read as `newKey` (null: the
// key is dropped), its text values changed as `values` says (a value not
// listed is kept).
struct KeyAlias {
    int format;
    const char* key;
    const char* newKey;
    std::vector<ValueAlias> values = {};
};

// The program's table: every change of a key or value since format 1, in
// the order of their formats (settings/key_aliases.cpp).
std::span<const KeyAlias> KeyAliases();

// One key and its value as a file of format `format` holds them, made what
// this format holds: the aliases of later formats applied in their order.
// Returns false when the key is dropped.
bool ApplyKeyAliases(int format, QString& key, QVariant& value,
                     std::span<const KeyAlias> aliases = KeyAliases());

// Migrates every key of `file`, of format `format`, through `aliases`
// (nothing is written before the file's next sync).
void MigrateKeys(QSettings& file, int format, std::span<const KeyAlias> aliases = KeyAliases());

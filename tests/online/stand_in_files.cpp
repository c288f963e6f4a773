#include "stand_in_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QList<QStringList> RecordedStarts(const QString& folder) {
    const QDir dir(folder);
    QList<QStringList> result;
    for (const QString& name : dir.entryList({"start-*"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            QString text = QString::fromUtf8(file.readAll());
            // Without this the newline after the last argument would split off an extra empty one.
            if (text.endsWith(u'\n')) {
                text.chop(1);
            }
            result.append(text.split(u'\n'));
        }
    }
    return result;
}

#pragma once

#include <QObject>
#include <QStringList>
#include <array>

class ContentClient;

// The three files the maker's site publishes for the program, and the lines
// last downloaded of each. Knows nothing of windows: a download waits for its
// answer with the events going on (see ContentClient).
class ContentService : public QObject {
    Q_OBJECT
public:
    // What the main window's DownloadContent fetches.
    enum Kind { Version = 0, News = 1, Links = 2 };

    explicit ContentService(QObject* parent = nullptr);

    // Empties the list of `kind`, then fills it from the site; a failed
    // download leaves it empty. After close() nothing is fetched. False for a
    // kind out of range.
    bool download(int kind);
    // Ends the download under way and fetches nothing any more.
    void close();
    bool closed() const { return closed_; }

    // The lines of the last download of `kind` (empty for a kind out of range).
    const QStringList& lines(int kind) const;
    // Whether the version file names a version other than `ownVersion`.
    bool newerVersionListed(const QString& ownVersion) const;

    // The HTTP client, whose time limits tests shorten.
    ContentClient& client() { return *client_; }

private:
    ContentClient* client_;
    std::array<QStringList, 3> lists_;
    bool closed_ = false;
};

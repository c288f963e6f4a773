#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// The HTTP client of the main window: plain GET requests that wait for their
// answer while the window keeps handling its events (painting, timers,
// clicks). Cookies are kept in memory for the run, no proxy is used, and
// redirects are not followed.
class ContentClient : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBodyBytes = 1048576;
    static constexpr int kDefaultStallMs = 15000;
    static constexpr int kDefaultTotalMs = 30000;

    explicit ContentClient(QObject* parent = nullptr);

    // The body of a 2xx answer, or nullopt for any failure: no connection,
    // an error or redirect status, an interrupted transfer, a body over
    // kMaxBodyBytes, no progress for the stall time or the total time passed.
    std::optional<QByteArray> get(const QString& address);

    // Ends the request under way, which then fails.
    void abort();

    // Bounds of one request (tests shorten them).
    void setTimeLimits(int stallMs, int totalMs);

private:
    QNetworkAccessManager* manager_;
    QNetworkReply* current_ = nullptr;
    int stallMs_ = kDefaultStallMs;
    int totalMs_ = kDefaultTotalMs;
};

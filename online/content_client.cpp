/*
 * Sends a GET request and waits for it in a nested event loop, so the caller gets a plain result.
 * The two timers and abort() end the wait the same way: they abort the reply, whose finished
 * signal quits the loop. Code reached from other events can run before get() returns.
 */
#include "content_client.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

ContentClient::ContentClient(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)) {
    manager_->setProxy(QNetworkProxy::NoProxy);
    manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // The default cookie jar keeps cookies in memory for the run.
}

// A request under way takes up a new stall time at its next progress; its total time stays.
void ContentClient::setTimeLimits(int stallMs, int totalMs) {
    stallMs_ = stallMs;
    totalMs_ = totalMs;
}

void ContentClient::abort() {
    if (current_) {
        current_->abort();
    }
}

std::optional<QByteArray> ContentClient::get(const QString& address) {
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);

    // The pointer becomes null if the reply is destroyed while the loop runs.
    QPointer<QNetworkReply> reply = manager_->get(request);
    current_ = reply;
    QByteArray body;
    bool tooLarge = false;

    QTimer stall;
    stall.setSingleShot(true);
    QTimer total;
    total.setSingleShot(true);
    connect(&stall, &QTimer::timeout, reply, &QNetworkReply::abort);
    connect(&total, &QTimer::timeout, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::readyRead, this, [&] {
        body += reply->readAll();
        if (body.size() > kMaxBodyBytes) {
            tooLarge = true;
            reply->abort();
        }
        stall.start(stallMs_);
    });
    connect(reply, &QNetworkReply::downloadProgress, &stall, [&] { stall.start(stallMs_); });

    // A reply already finished would not signal again, and the loop would wait for nothing.
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        stall.start(stallMs_);
        total.start(totalMs_);
        loop.exec();
    }
    current_ = nullptr;
    if (!reply) {
        return std::nullopt;
    }
    if (!reply->isFinished()) {
        // The event loop was ended from outside (the program is quitting).
        reply->abort();
    }
    // Picks up bytes the handler has not read yet, hence the second size check below.
    body += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect is no error to Qt here, so a 302 fails only by the status range.
    const bool ok = reply->error() == QNetworkReply::NoError && !tooLarge &&
                    body.size() <= kMaxBodyBytes && status >= 200 && status <= 299;
    // The handlers refer to local variables of this call, so they must be cut off before it
    // returns.
    reply->disconnect();
    reply->deleteLater();
    if (!ok) {
        return std::nullopt;
    }
    return body;
}

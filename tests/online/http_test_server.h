#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the download tests. It answers
// each request from a table of paths and closes the connection; a path can
// also be made silent: the connection is accepted and held unanswered until
// the test answers it (answerHeld), if ever.
class HttpTestServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool silent = false;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray version;
        QHash<QByteArray, QByteArray> headers;  // names in lower case
    };

    HttpTestServer();

    // The base address to configure: "http://127.0.0.1:PORT".
    QString baseUrl() const;
    void route(const QByteArray& path, const Response& response);
    void routeSilent(const QByteArray& path);

    // Answers every held request of a silent path with `response`.
    void answerHeld(const Response& response);

    const QList<Request>& requests() const { return requests_; }

signals:
    // A request has come in (before it is answered or held).
    void requestReceived(const QByteArray& path);

private:
    void serve(QTcpSocket* socket);
    static void answer(QTcpSocket* socket, const Response& response);

    QTcpServer server_;
    QHash<QByteArray, Response> routes_;
    QList<Request> requests_;
    QHash<QTcpSocket*, QByteArray> received_;
    QList<QTcpSocket*> held_;
};

// The maker's web site for the program's windows: the three content files on
// a test server, and the program's base address pointing at it while this
// object lives (back at a closed loopback port afterwards).
class ContentSite : public HttpTestServer {
    Q_OBJECT
public:
    ContentSite();
    ~ContentSite() override;

    // Serves a content file (missing ones answer 404).
    void serveNews(const QByteArray& body);
    void serveLinks(const QByteArray& body);
    void serveVersion(const QByteArray& body);
};

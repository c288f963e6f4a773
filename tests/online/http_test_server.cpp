/*
 * Answers HTTP requests on a loopback port from a table of paths and keeps a record of each
 * request. Bytes gather per socket until the header is complete; then the request is recorded,
 * announced by a signal, and either answered or held. ContentSite adds the paths of the three
 * content files and points the program at the server through an environment variable.
 */
#include "http_test_server.h"

#include <QTcpSocket>
#include <utility>

HttpTestServer::HttpTestServer() {
    // Port 0 lets the system choose a free port, so baseUrl has to ask the server which one it
    // got.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so all of them are taken.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // As children of this object the sockets live as long as it does, which keeps the
            // pointers in received_ and held_ valid.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString HttpTestServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void HttpTestServer::route(const QByteArray& path, const Response& response) {
    routes_.insert(path, response);
}

void HttpTestServer::routeSilent(const QByteArray& path) {
    Response response;
    response.silent = true;
    routes_.insert(path, response);
}

void HttpTestServer::serve(QTcpSocket* socket) {
    QByteArray& received = received_[socket];
    received += socket->readAll();
    // A request may arrive in pieces. Until the blank line is there, the bytes stay in received_
    // for the next call.
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) {
        return;
    }
    Request request;
    const QList<QByteArray> lines = received.left(end).split('\n');
    // value() gives an empty string for a missing part, so a short request line leaves fields
    // empty.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    request.version = first.value(2);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            // Only the first colon divides: "Host: h:80" becomes "host" and "h:80". Trimming also
            // removes the carriage return left by splitting at line feeds.
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
        }
    }
    requests_.append(request);
    received.clear();

    const auto found = routes_.constFind(request.path);
    if (found != routes_.constEnd() && found->silent) {
        held_.append(socket);  // accepted, not answered
        emit requestReceived(request.path);
        return;
    }
    Response response;
    if (found == routes_.constEnd()) {
        response.status = 404;
        response.body = "not found";
    } else {
        // This is a copy, so a slot of the signal below may change the routes without affecting
        // this answer.
        response = *found;
    }
    emit requestReceived(request.path);
    answer(socket, response);
}

void HttpTestServer::answerHeld(const Response& response) {
    // The list is emptied before answering, so no held socket is answered twice.
    const QList<QTcpSocket*> held = std::exchange(held_, {});
    for (QTcpSocket* socket : held) {
        // A client that reached its time limit may have gone already.
        if (socket->state() == QAbstractSocket::ConnectedState) {
            answer(socket, response);
        }
    }
}

void HttpTestServer::answer(QTcpSocket* socket, const Response& response) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n";
    for (const auto& [name, value] : response.headers) {
        head += name + ": " + value + "\r\n";
    }
    head += "\r\n";
    socket->write(head + response.body);
    // The socket closes only after the bytes written above have been sent.
    socket->disconnectFromHost();
}

ContentSite::ContentSite() {
    // The base class is already listening here, so the port in the address is known.
    qputenv("PELAGRUM_SITE_URL", baseUrl().toUtf8());
}

ContentSite::~ContentSite() {
    qputenv("PELAGRUM_SITE_URL", "http://127.0.0.1:9");
}

void ContentSite::serveNews(const QByteArray& body) {
    route("/pelagrum/pelagrum_news.txt", {200, body});
}

void ContentSite::serveLinks(const QByteArray& body) {
    route("/pelagrum/pelagrum_links.txt", {200, body});
}

void ContentSite::serveVersion(const QByteArray& body) {
    route("/pelagrum/pelagrum.ver", {200, body});
}

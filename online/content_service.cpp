/*
 * Downloads the site's files into one list per kind, with download() filling the lists that
 * lines() and newerVersionListed() read. Once close() has been called, download() only empties
 * them.
 */
#include "content_service.h"

#include "content_client.h"
#include "content_text.h"
#include "site.h"

namespace {

// Where each kind of content lives below the site's base address.
const char* const kStoredPaths[] = {
    "\\pelagrum\\pelagrum.ver",
    "\\pelagrum\\pelagrum_news.txt",
    "\\pelagrum\\pelagrum_links.txt",
};

}  // namespace

ContentService::ContentService(QObject* parent)
    : QObject(parent), client_(new ContentClient(this)) {
    client_->setObjectName(QStringLiteral("IdHTTP1"));
}

bool ContentService::download(int kind) {
    if (kind < 0 || kind >= static_cast<int>(lists_.size())) {
        return false;
    }
    QStringList& list = lists_[kind];
    list.clear();
    if (closed_) {
        // True says that the kind was valid, not that anything was fetched.
        return true;
    }
    const auto body =
        client_->get(ContentAddress(SiteBaseUrl(), QString::fromLatin1(kStoredPaths[kind])));
    if (body) {
        list = ContentLines(*body);
    }
    return true;
}

void ContentService::close() {
    // Set before the abort, so that code run by the ended wait already finds the service closed.
    closed_ = true;
    client_->abort();
}

const QStringList& ContentService::lines(int kind) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const QStringList kNone;
    return kind >= 0 && kind < static_cast<int>(lists_.size()) ? lists_[kind] : kNone;
}

bool ContentService::newerVersionListed(const QString& ownVersion) const {
    const QStringList& version = lists_[Version];
    // Only the first line of the file counts.
    const QString listed = version.isEmpty() ? QString() : version.front();
    return !listed.isEmpty() && listed != ownVersion;
}

/*
 * Fetches one kind of site content into the form's matching string list, waiting inside
 * IdHTTP1->get.
 */
#include "app/main_form.h"
#include "content_client.h"
#include "content_text.h"
#include "site.h"
#include "ui/messages.h"

namespace {

// Where each kind of content lives below the site's base address.
const char* const kStoredPaths[] = {
    "\\pelagrum\\pelagrum.ver",
    "\\pelagrum\\pelagrum_news.txt",
    "\\pelagrum\\pelagrum_links.txt",
};

}  // namespace

// A null result marks an unknown kind, which DownloadContent must reject before it indexes
// kStoredPaths.
QStringList* TMainForm::contentList(int kind) {
    switch (kind) {
        case VersionContent:
            return &ProgrammVersionMemo;
        case NewsContent:
            return &BannerNewsMemo;
        case LinksContent:
            return &BannerLinksMemo;
        default:
            return nullptr;
    }
}

void TMainForm::DownloadContent(int kind) {
    QStringList* list = contentList(kind);
    if (!list) {
        ShowProgramMessage(QStringLiteral("Ошибка номера формы!"));
        return;
    }
    // Cleared before the fetch, so that a failure or a closing window leaves no old lines behind.
    list->clear();
    if (closing_) {
        return;
    }
    const auto body =
        IdHTTP1->get(ContentAddress(SiteBaseUrl(), QString::fromLatin1(kStoredPaths[kind])));
    if (body) {
        *list = ContentLines(*body);
    }
}

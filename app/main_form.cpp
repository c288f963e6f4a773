/*
 * Builds the main window and connects the parts that do its work: the section switcher, banner
 * rotator, content service, remembered inputs and journal launcher. The constructor lays
 * everything out at a provisional size with one page filled; the first paint queues the filling of
 * the others. The first activation sets the final size, passes the resulting positions to the
 * switcher and the rotator, and only then downloads the news and the version list. Later clicks
 * mostly go straight on to the part concerned. Sections are numbered from 1, and the buttons and
 * tab controls are stored in that same order.
 */
#include "main_form.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>

#include "about_form.h"
#include "application.h"
#include "banner_rotator.h"
#include "journal_launcher.h"
#include "online/browser.h"
#include "online/content_service.h"
#include "online/new_version_form.h"
#include "online/site.h"
#include "pages/sections.h"
#include "section_switcher.h"
#include "settings/remembered_inputs.h"
#include "settings/settings_form.h"
#include "ui/click_area.h"
#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/interface_text.h"
#include "ui/messages.h"
#include "ui/panel_button.h"
#include "ui/shadow_label.h"

namespace {

// The bands are stacked from the top of the client area: header at 0 to 85, section bar at 86 to
// 140, spacer at 141 to 145. The pages begin at 146, as sectionArea computes.
constexpr int kHeaderHeight = 86;
constexpr int kSectionBarHeight = 55;
constexpr int kSpacerHeight = 5;
constexpr int kStatusBarHeight = 19;
// The window's outer size (caption, menu and borders included) and place.
constexpr QSize kWindowSize(800, 600);
constexpr QPoint kWindowPlace(100, 100);

// Starts from the widget's own palette so that its other colours stay. Without the automatic fill
// a plain child widget would let its parent's background show through.
void Paint(QWidget* widget, unsigned colorNumber) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorFromNumber(colorNumber));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The clickable areas of the header picture and the pages of the site they open.
struct HeaderLink {
    // Becomes the object name of the area.
    const char* name;
    QRect rect;
    // Handed to SiteUrl at the click, also when it is empty.
    const char* path;
};

// The rectangles are in client coordinates, which match the picture's because it lies at 0, 0.
// Some overlap: Image2 covers x 151 to 194 and Image4 begins at 193. The area made later lies on
// top, so a click at 193 goes to Image4, and the order of the rows matters.
const HeaderLink kHeaderLinks[] = {
    {"Image9", {0, 3, 129, 83}, ""},
    {"Image11", {152, 24, 281, 41}, ""},
    {"Image2", {151, 65, 44, 22}, ""},
    {"Image4", {193, 65, 43, 22}, "/catalog/"},
    {"Image5", {238, 65, 34, 22}, "/articles/"},
    {"Image3", {272, 65, 38, 22}, "/forum"},
    {"Image10", {312, 65, 38, 22}, "/forum/index.php?/gallery/"},
    {"Image6", {352, 65, 25, 22}, "/articles/index.php?SECTION_ID=150"},
    {"Image7", {376, 65, 46, 22}, "/about/"},
    {"Image8", {424, 65, 47, 22}, "/sponsors/"},
};

}  // namespace

// The pictures are compiled into a static library, whose resource table the
// linker keeps only when something refers to it.
static void InitResources() {
    // The macro cannot be used inside a namespace, which is why this function stands outside the
    // unnamed one. It has to run before buildHeader loads its picture.
    Q_INIT_RESOURCE(pelagrum);
}

// The order counts: client_ is the parent of what the build functions make, the banner has to be
// made after the header to lie above it, and the switcher needs the finished lists of buttons and
// tab controls.
TMainForm::TMainForm() {
    InitResources();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Pelagrum"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(SansSerifFont(13));
    Paint(this, kWindowColor);

    content_ = new ContentService(this);
    inputs_ = new RememberedInputs(this);
    journal_ = new JournalLauncher(this);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);
    // The filter lays out the bands on a resize and notices the first paint. layOutClient uses the
    // header, section bar and spacer without a check, so they must exist before a resize gets
    // there.
    client_->installEventFilter(this);

    buildMenu();
    buildHeader(client_);
    buildSectionBar(client_);
    buildSections(client_);
    buildStatusBar();

    // The banner lies over the header picture, above the link areas.
    banner_ = new ShadowLabel(QStringLiteral("RxBannerLabel"), client_);
    banner_->setObjectName(QStringLiteral("RxBannerLabel"));
    // The x of this place, 516, becomes the banner's resting position in FormActivate; the slide
    // changes x only.
    banner_->setGeometry(516, 5, 273, 49);
    banner_->setFont(SansSerifFont(13, true));
    banner_->setTextColor(Qt::white);
    banner_->setShadow(Qt::black, 2);
    banner_->setWordWrap(true);
    banner_->setCursor(Qt::PointingHandCursor);
    connect(banner_, &ShadowLabel::clicked, this, &TMainForm::RxBannerLabelClick);
    bannerRotator_ = new BannerRotator(this, banner_, clock_);
    // No news is loaded yet, so the rotator is at rest and a tick moves the label to where it
    // already is.
    bannerRotator_->startDrawing();

    // The switcher gets alignToClient as a callback, so the size of the section area is worked out
    // in this class alone.
    sections_ = new SectionSwitcher(
        this, sectionButtons_, pageControls_, [this](QTabWidget* pages) { alignToClient(pages); },
        clock_);

    // The window opens at its designed place and size.
    setFixedSize(1010, 619 + menuBar()->sizeHint().height());
    // This size and place last only until the first activation, when FormActivate replaces both.
    move(206, 154);
}

TMainForm::~TMainForm() {
    // A field that still has the focus would normalise itself while its page
    // is torn down; let it do so now, while everything is alive.
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    // The parts' timers run on clock_, a member that goes before the
    // window's children do: the parts go first.
    delete sections_;
    delete bannerRotator_;
    // The launcher holds a plain pointer to this window and closes the journal in its destructor,
    // so it goes while the window is still whole.
    delete journal_;
}

// Menus and actions are made with an empty text; KeepText supplies it in the language shown. The
// object names do not depend on the language, so lookups should use them.
void TMainForm::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QString());
    KeepText(file, UI_TEXT("TMainForm", "Файл"));
    file->setObjectName(QStringLiteral("N1"));
    // A menu and the action that stands for it on the bar are two objects; both get the name so
    // that either can be found by it.
    file->menuAction()->setObjectName(QStringLiteral("N1"));
    QAction* journal = file->addAction(QString());
    KeepText(journal, UI_TEXT("TMainForm", "Журнал измерений..."));
    journal->setObjectName(QStringLiteral("JournalMenuItem"));
    journal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    journal->setShortcutContext(Qt::WindowShortcut);
    connect(journal, &QAction::triggered, this, &TMainForm::JournalMenuItemClick);
    QAction* exit = file->addAction(QString());
    KeepText(exit, UI_TEXT("TMainForm", "Выход"));
    exit->setObjectName(QStringLiteral("N4"));
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    exit->setShortcutContext(Qt::WindowShortcut);
    connect(exit, &QAction::triggered, this, &TMainForm::N4Click);

    QAction* settings = bar->addAction(QString());
    KeepText(settings, UI_TEXT("TMainForm", "Настройки"));
    settings->setObjectName(QStringLiteral("N11"));
    connect(settings, &QAction::triggered, this, &TMainForm::N11Click);

    QMenu* help = bar->addMenu(QString());
    KeepText(help, UI_TEXT("TMainForm", "Помощь"));
    help->setObjectName(QStringLiteral("N2"));
    help->menuAction()->setObjectName(QStringLiteral("N2"));
    QAction* about = help->addAction(QString());
    KeepText(about, UI_TEXT("TMainForm", "О программе..."));
    about->setObjectName(QStringLiteral("N3"));
    connect(about, &QAction::triggered, this, &TMainForm::N3Click);
}

void TMainForm::buildHeader(QWidget* client) {
    header_ = new QLabel(client);
    header_->setObjectName(QStringLiteral("Image1"));
    header_->setPixmap(QPixmap(QStringLiteral(":/pelagrum/header.jpg")));
    // Held at the top left and not scaled, so that the fixed link rectangles stay over the right
    // parts of the picture whatever the label's width.
    header_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < static_cast<int>(std::size(kHeaderLinks)); ++i) {
        // Made after the picture with the same parent, so it lies above the picture and receives
        // the clicks.
        auto* area = new ClickArea(client);
        area->setObjectName(QString::fromLatin1(kHeaderLinks[i].name));
        area->setGeometry(kHeaderLinks[i].rect);
        connect(area, &ClickArea::clicked, this, [this, i] { headerLinkClick(i); });
    }
}

void TMainForm::buildSectionBar(QWidget* client) {
    sectionBar_ = new QWidget(client);
    sectionBar_->setObjectName(QStringLiteral("Panel3"));
    Paint(sectionBar_, kSectionBarColor);
    for (const SectionEntry& section : Sections()) {
        auto* button = new PanelButton(QString(), sectionBar_);
        KeepText(button, QStringLiteral("text"), PageText(section.caption),
                 [button](const QString& caption) { button->setCaption(caption); });
        button->setObjectName(QString::fromLatin1(section.button));
        button->setGeometry(section.buttonLeft, 6, 188, 41);
        // Chemistry is the section shown at the start. The pressed button here, the visible tab
        // control in buildSections and the one aligned in FormActivate have to name the same
        // section.
        const bool first = section.id == Chemistry;
        button->setColor(ColorFromNumber(first ? kSelectedSectionColor : kSectionBarColor));
        button->setLowered(first);
        connect(button, &PanelButton::clicked, this,
                [this, id = section.id] { sectionButtonClick(id); });
        sectionButtons_.push_back(button);
    }
    spacer_ = new QWidget(client);
    spacer_->setObjectName(QStringLiteral("Panel1"));
    Paint(spacer_, kWindowColor);
}

void TMainForm::buildSections(QWidget* client) {
    // Every page exists from the start with its tab; only the first page
    // shown gets its contents now, the others once the first frame is on the
    // screen (fillPages), which keeps the start quick. Nobody sees them
    // before: a section click fills them at the latest.
    for (const SectionEntry& section : Sections()) {
        QTabWidget* pages = MakeSectionPages(section, client);
        // Visibility goes by Chemistry, while the early filling below takes the first entry of
        // Sections(). Chemistry has to stand first there, or the first frame would show a page
        // without contents.
        pages->setVisible(section.id == Chemistry);
        pageControls_.push_back(pages);
    }
    // The first page gets its remembered inputs before the first frame, the
    // others as they are filled.
    QWidget* first = pageControls_.front()->widget(0);
    Sections().front().pages.front().fill(first);
    // Comes after fill, since the remembered values need the page's fields to go into.
    inputs_->pageFilled(QString::fromLatin1(Sections().front().key), first);
    pageControls_.front()->setGeometry(352, 147, 543, 506);  // the designed place
}

// Reached from the timer set at the first paint, from a section click and from showPage, whichever
// comes first; later calls return at once.
void TMainForm::fillPages() {
    if (pagesFilled_) {
        return;
    }
    // Set before the loop, so a call that arrives while the pages are being filled does not start
    // a second round.
    pagesFilled_ = true;
    for (std::size_t s = 0; s < pageControls_.size(); ++s) {
        const SectionEntry& section = Sections()[s];
        // Page 0 of the first section was filled in buildSections, so filling starts at 1 there
        // and at 0 in the other sections; starting at 0 everywhere would build that page's
        // contents twice.
        FillSectionPages(pageControls_[s], section, s == 0 ? 1 : 0, [&](QWidget* page) {
            inputs_->pageFilled(QString::fromLatin1(section.key), page);
        });
    }
}

void TMainForm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    Paint(bar, kWindowColor);
    auto* left = new QLabel(bar);
    KeepText(left, UI_TEXT("TMainForm", "Аквариумный калькулятор"));
    left->setObjectName(QStringLiteral("StatusBar1Panel1"));
    left->setFixedWidth(200);
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* right = new QLabel(bar);
    // The text is set through a function because four spaces are added each time, to keep the
    // right-aligned line off the window's edge.
    KeepText(right, QStringLiteral("text"), CreditText(),
             [right](const QString& credit) { right->setText(credit + QStringLiteral("    ")); });
    right->setObjectName(QStringLiteral("StatusBar1Panel2"));
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addWidget(left);
    bar->addWidget(right, 1);
}

// Takes the section's number, not an index: with four sections, 1 to 4 give entries 0 to 3, while
// 0 and 5 give null.
QTabWidget* TMainForm::pageControl(int section) const {
    const bool known = section >= 1 && section <= static_cast<int>(pageControls_.size());
    return known ? pageControls_[section - 1] : nullptr;
}

PanelButton* TMainForm::sectionButton(int section) const {
    const bool known = section >= 1 && section <= static_cast<int>(sectionButtons_.size());
    return known ? sectionButtons_[section - 1] : nullptr;
}

bool TMainForm::sectionSlideRunning() const {
    return sections_->running();
}

ContentClient& TMainForm::contentClient() {
    return content_->client();
}

// The client area less the three bands above. A client of 784 x 520 gives a top of 146 and a
// height of 374; a client lower than the bands gives height 0, not a negative one.
QRect TMainForm::sectionArea() const {
    const int top = kHeaderHeight + kSectionBarHeight + kSpacerHeight;
    return QRect(0, top, client_->width(), qMax(0, client_->height() - top));
}

// In the coordinates of the tab controls' parent. That is client_ at first, so the area starts
// below the bands; once fitIntoScreen has moved them into the scroll contents, it starts at 0, 0.
QRect TMainForm::pagesArea() const {
    return sectionScroll_ ? sectionScroll_->widget()->rect() : sectionArea();
}

void TMainForm::layOutClient() {
    const int width = client_->width();
    header_->setGeometry(0, 0, width, kHeaderHeight);
    sectionBar_->setGeometry(0, kHeaderHeight, width, kSectionBarHeight);
    spacer_->setGeometry(0, kHeaderHeight + kSectionBarHeight, width, kSpacerHeight);
    if (sectionScroll_) {
        sectionScroll_->setGeometry(sectionArea());
    }
    // Only the aligned tab control follows the client; the others keep the geometry they have.
    if (alignedPage_) {
        alignedPage_->setGeometry(pagesArea());
    }
}

// Remembers the control so that later resizes reach it too. Null lets go of the current one, and
// layOutClient then moves no tab control.
void TMainForm::alignToClient(QTabWidget* pages) {
    alignedPage_ = pages;
    if (pages) {
        pages->setGeometry(pagesArea());
    }
}

// Has three outcomes. A window that fits at 100, 100 stays there. With a free area of 1280 x 680
// the size fits but the bottom, 699, lies below 679, so the window only moves, to 100, 80. A free
// area narrower than 800 or lower than 600 also shrinks the window and puts the pages into a
// scroll area. frameExtra is what the frame adds to the window's own size.
void TMainForm::fitIntoScreen(const QSize& frameExtra) {
    const QRect designed(kWindowPlace, kWindowSize);
    const QScreen* screen = this->screen();
    // With no screen known the designed rectangle counts as the free area, so the window keeps its
    // place and size.
    const QRect available = screen ? screen->availableGeometry() : designed;
    const bool smaller =
        available.width() < designed.width() || available.height() < designed.height();
    // The results lie at the window's bottom: a window whose lower part
    // would be off the area goes inside it too. Elsewhere the window keeps
    // its designed place.
    if (!smaller && designed.bottom() <= available.bottom()) {
        move(kWindowPlace);
        return;
    }
    QSize outer = kWindowSize;
    if (smaller) {
        // The pages keep the size they are designed for, laid out already,
        // and scroll in the smaller section area.
        auto* contents = new QWidget;
        contents->setObjectName(QStringLiteral("SectionScrollContents"));
        // Measured before the window is shrunk further down; afterwards sectionArea() would give
        // the reduced size and there would be nothing to scroll.
        contents->resize(sectionArea().size());
        Paint(contents, kWindowColor);
        for (QTabWidget* pages : pageControls_) {
            // setParent hides a widget, so its state is noted first and restored after. It is
            // asked relative to client_, which leaves the visibility of the window itself out of
            // the answer.
            const bool shown = pages->isVisibleTo(client_);
            pages->setParent(contents);
            pages->setVisible(shown);
        }
        sectionScroll_ = new QScrollArea(client_);
        sectionScroll_->setObjectName(QStringLiteral("SectionScrollArea"));
        sectionScroll_->setFrameShape(QFrame::NoFrame);
        // The scroll area takes ownership of contents, and with it of the tab controls inside.
        sectionScroll_->setWidget(contents);
        sectionScroll_->show();
        // A scroll bar takes its room beside the pages where the area has it.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                             sectionScroll_->verticalScrollBar());
        if (available.height() < outer.height()) {
            outer.rwidth() += bar;
        }
        // Tests the width already enlarged by the vertical bar. With a free area of 810 x 560 and
        // a bar of 16, the height is short, so the width becomes 816; that exceeds 810, so a
        // horizontal bar is allowed for too. The limit below then gives 810 x 560.
        if (available.width() < outer.width()) {
            outer.rheight() += bar;
        }
        outer = outer.boundedTo(available.size());
        // outer includes the frame, while setFixedSize takes the size without it.
        setFixedSize(outer - frameExtra);
        // Gives the new scroll area its place now, without waiting for client_ to be resized.
        layOutClient();
    }
    // By now outer is no larger than the free area, so the lower limit never exceeds the upper
    // one, as std::clamp requires. The 1 is added because QRect's right and bottom are the last
    // pixels inside.
    move(std::clamp(kWindowPlace.x(), available.left(), available.right() + 1 - outer.width()),
         std::clamp(kWindowPlace.y(), available.top(), available.bottom() + 1 - outer.height()));
}

// Only watches: the events are passed on, so client_ still handles its own resizing and painting.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        layOutClient();
    }
    // Several paints may each queue a call before the first one runs; pagesFilled_ makes the extra
    // calls do nothing.
    if (watched == client_ && event->type() == QEvent::Paint && !pagesFilled_) {
        // The first frame is being painted: the other pages follow it.
        QTimer::singleShot(0, this, &TMainForm::fillPages);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Every activation comes through here, after Qt's own handling; FormActivate itself makes sure
// that it acts once.
bool TMainForm::event(QEvent* event) {
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return result;
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only show() runs the show handler. A restore from minimised comes as a
    // spontaneous show event from the window system.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TMainForm::FormShow() {
    // Takes away the name the label was made with, so that it is not seen before the first news
    // line slides in.
    banner_->setText(QString());
}

void TMainForm::FormActivate() {
    if (!firstActivation_) {
        return;
    }
    // Cleared before anything else: a message box or the new-version window opened below gives the
    // activation back when it closes, which would run all this again.
    firstActivation_ = false;

    // Outer size 800 x 600 (caption, menu and borders included) at 100, 100,
    // inside the screen's free area.
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    // The frame's size can be measured now that the window is on the screen. If it adds 16 x 39,
    // the window itself gets 784 x 561.
    setFixedSize(kWindowSize - frameExtra);
    fitIntoScreen(frameExtra);

    pageControl(Aquarium)->setCurrentIndex(0);
    pageControl(Chemistry)->setCurrentIndex(0);
    pageControl(Miscellaneous)->setCurrentIndex(0);
    pageControl(Conversion)->setCurrentIndex(0);

    // After fitIntoScreen, because that may have moved the tab controls into the scroll area.
    // Before the lines below, because they read the position and width set here.
    alignToClient(pageControl(Chemistry));
    const int pageWidth = pageControl(Chemistry)->width();
    sections_->setPageMetrics(pageControl(Chemistry)->y(), pageWidth);
    // Read before LoadBanners, which can start a slide and so move the label.
    bannerRotator_->setHomeLeft(banner_->x());
    for (int section : {Miscellaneous, Conversion, Aquarium}) {
        QTabWidget* pages = pageControl(section);
        // These sections are not aligned yet; they get the common width and keep their own height.
        pages->resize(pageWidth, pages->height());
    }

    // The downloads come last because they may wait for the network; by then the window has its
    // final layout.
    LoadBanners();
    if (IsNewVersionAvailable() && NewVersionForm) {
        NewVersionForm->exec();
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A download that waits ends now; the first activation then finishes
    // without starting another one.
    content_->close();
    // The fields still exist at this point, so their values can be read; every ordinary way of
    // closing the window passes through here.
    inputs_->save();
    journal_->close();
    QMainWindow::closeEvent(event);
}

// Goes through closeEvent, so leaving by the menu saves the inputs just as the window's close
// button does.
void TMainForm::N4Click() {
    close();
}

void TMainForm::N3Click() {
    if (AboutForm) {
        AboutForm->exec();
    }
}

void TMainForm::N11Click() {
    TSettingsForm form(*inputs_, this);
    // Connected before exec(), so a chosen language is applied when the form signals it, without
    // waiting for the form to close.
    connect(&form, &TSettingsForm::languageChosen, this, &SetInterfaceLanguage);
    form.exec();
}

void TMainForm::JournalMenuItemClick() {
    journal_->open();
}

// The pages are filled first, because a caller may look for fields on the page right afterwards.
// The section must be a valid number. An unknown page name still switches the section but leaves
// its current tab.
void TMainForm::showPage(int section, const QString& page) {
    fillPages();
    // A section already current is not begun again, which would also send the banner on to its
    // next line.
    if (sections_->currentSection() != section) {
        sectionButtonClick(section);
    }
    QTabWidget* pages = pageControl(section);
    if (QWidget* wanted = pages->findChild<QWidget*>(page)) {
        pages->setCurrentWidget(wanted);
    }
}

void TMainForm::headerLinkClick(int link) {
    OpenUrlInBrowser(SiteUrl(QString::fromLatin1(kHeaderLinks[link].path)));
}

// Fills the pages before the switch begins, so the section does not come into view empty. The
// click also brings the next news line and restarts the rotation interval.
void TMainForm::sectionButtonClick(int section) {
    fillPages();
    sections_->begin(section);
    ShowNextBanner();
}

void TMainForm::PrepareSectionSwitch() {
    sections_->prepare();
}

void TMainForm::PanelMoveDownTimerTimer() {
    sections_->moveDownTick();
}

void TMainForm::PanelMoveRightTimerTimer() {
    sections_->moveRightTick();
}

// A kind that download() turns down is reported in a message box, and the caller goes on with
// whatever lines the service holds.
void TMainForm::DownloadContent(int kind) {
    if (!content_->download(kind)) {
        ShowProgramMessage(UI_TEXT("TMainForm", "Ошибка номера формы!").translated());
    }
}

// The list is fetched first, since the comparison works on the lines the service holds.
bool TMainForm::IsNewVersionAvailable() {
    DownloadContent(VersionContent);
    return content_->newerVersionListed(QString::fromLatin1(kProgramVersion));
}

// Both lists are fetched before load(), which compares their lengths: five news lines with four
// links hide the banner.
void TMainForm::LoadBanners() {
    DownloadContent(NewsContent);
    DownloadContent(LinksContent);
    bannerRotator_->load(content_->lines(NewsContent), content_->lines(LinksContent));
}

void TMainForm::ShowNextBanner() {
    bannerRotator_->showNext();
}

// The rotator's timers are connected to its own handlers, so a call here or to
// DrawBannerTimerTimer is one extra tick and leaves the timers' connections alone.
void TMainForm::ChangeBannerTimerTimer() {
    bannerRotator_->changeTick();
}

void TMainForm::DrawBannerTimerTimer() {
    bannerRotator_->drawTick();
}

void TMainForm::RxBannerLabelClick() {
    bannerRotator_->openLink();
}

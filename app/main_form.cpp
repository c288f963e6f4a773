#include "main_form.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>

#include "about_form.h"
#include "application.h"
#include "calc/chemistry/chemistry_section.h"
#include "calc/convert/convert_section.h"
#include "calc/misc/misc_section.h"
#include "calc/tank/tank_section.h"
#include "online/browser.h"
#include "online/content_client.h"
#include "online/new_version_form.h"
#include "online/site.h"
#include "ui/click_area.h"
#include "ui/colors.h"
#include "ui/locale_settings.h"
#include "ui/panel_button.h"
#include "ui/shadow_label.h"

namespace {

constexpr int kHeaderHeight = 86;
constexpr int kSectionBarHeight = 55;
constexpr int kSpacerHeight = 5;
constexpr int kStatusBarHeight = 19;

QFont SansSerif(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void Paint(QWidget* widget, unsigned colorNumber) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorFromNumber(colorNumber));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The clickable areas of the header picture and the pages they open.
struct HeaderLink {
    const char* name;
    QRect rect;
    void (TMainForm::*click)();
};

const HeaderLink kHeaderLinks[] = {
    {"Image9", {0, 3, 129, 83}, &TMainForm::Image9Click},
    {"Image11", {152, 24, 281, 41}, &TMainForm::Image11Click},
    {"Image2", {151, 65, 44, 22}, &TMainForm::Image2Click},
    {"Image4", {193, 65, 43, 22}, &TMainForm::Image4Click},
    {"Image5", {238, 65, 34, 22}, &TMainForm::Image5Click},
    {"Image3", {272, 65, 38, 22}, &TMainForm::Image3Click},
    {"Image10", {312, 65, 38, 22}, &TMainForm::Image10Click},
    {"Image6", {352, 65, 25, 22}, &TMainForm::Image6Click},
    {"Image7", {376, 65, 46, 22}, &TMainForm::Image7Click},
    {"Image8", {424, 65, 47, 22}, &TMainForm::Image8Click},
};

struct SectionInfo {
    const char* button;
    const char* caption;
    int left;
    void (TMainForm::*click)();
    const char* pageControl;
    void (*build)(QTabWidget*);
};

const SectionInfo kSections[] = {
    {"ChemButtonPanel", "Химия", 9, &TMainForm::ChemButtonPanelClick, "ChemPageControl",
     &BuildChemistrySection},
    {"AquaButtonPanel", "Аквариум", 203, &TMainForm::AquaButtonPanelClick, "AquariumPageControl",
     &BuildTankSection},
    {"DifferentButtonPanel", "Разное", 398, &TMainForm::DifferentButtonPanelClick,
     "DifferentPageControl", &BuildMiscSection},
    {"ConvertButtonPanel", "Конвертация", 593, &TMainForm::ConvertButtonPanelClick,
     "ConvertPageControl", &BuildConvertSection},
};

}  // namespace

// The pictures are compiled into a static library, whose resource table the
// linker keeps only when something refers to it.
static void InitResources() {
    Q_INIT_RESOURCE(pelagrum);
}

TMainForm::TMainForm() {
    InitResources();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Pelagrum"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(SansSerif(13));
    Paint(this, kWindowColor);

    IdHTTP1 = new ContentClient(this);
    IdHTTP1->setObjectName(QStringLiteral("IdHTTP1"));

    auto makeTimer = [this](const char* name, int interval) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        timer->setInterval(interval);
        return timer;
    };
    PanelMoveDownTimer = makeTimer("PanelMoveDownTimer", 20);
    PanelMoveRightTimer = makeTimer("PanelMoveRightTimer", 20);
    DrawBannerTimer = makeTimer("DrawBannerTimer", 20);
    ChangeBannerTimer = makeTimer("ChangeBannerTimer", 8000);
    connect(PanelMoveDownTimer, &QTimer::timeout, this, &TMainForm::PanelMoveDownTimerTimer);
    connect(PanelMoveRightTimer, &QTimer::timeout, this, &TMainForm::PanelMoveRightTimerTimer);
    connect(DrawBannerTimer, &QTimer::timeout, this, &TMainForm::DrawBannerTimerTimer);
    connect(ChangeBannerTimer, &QTimer::timeout, this, &TMainForm::ChangeBannerTimerTimer);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);
    client_->installEventFilter(this);

    buildMenu();
    buildHeader(client_);
    buildSectionBar(client_);
    buildSections(client_);
    buildStatusBar();

    // The banner lies over the header picture, above the link areas.
    banner_ = new ShadowLabel(QStringLiteral("RxBannerLabel"), client_);
    banner_->setObjectName(QStringLiteral("RxBannerLabel"));
    banner_->setGeometry(516, 5, 273, 49);
    banner_->setFont(SansSerif(13, true));
    banner_->setTextColor(Qt::white);
    banner_->setShadow(Qt::black, 2);
    banner_->setWordWrap(true);
    banner_->setCursor(Qt::PointingHandCursor);
    connect(banner_, &ShadowLabel::clicked, this, &TMainForm::RxBannerLabelClick);
    DrawBannerTimer->start();

    // The window opens at its designed place and size.
    setFixedSize(1010, 619 + menuBar()->sizeHint().height());
    move(206, 154);
}

TMainForm::~TMainForm() {
    // A field that still has the focus would normalise itself while its page
    // is torn down; let it do so now, while everything is alive.
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
}

void TMainForm::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("N1"));
    file->menuAction()->setObjectName(QStringLiteral("N1"));
    QAction* exit = file->addAction(QStringLiteral("Выход"));
    exit->setObjectName(QStringLiteral("N4"));
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    exit->setShortcutContext(Qt::WindowShortcut);
    connect(exit, &QAction::triggered, this, &TMainForm::N4Click);

    QAction* settings = bar->addAction(QStringLiteral("Настройки"));
    settings->setObjectName(QStringLiteral("N11"));

    QMenu* help = bar->addMenu(QStringLiteral("Помощь"));
    help->setObjectName(QStringLiteral("N2"));
    help->menuAction()->setObjectName(QStringLiteral("N2"));
    QAction* about = help->addAction(QStringLiteral("О программе..."));
    about->setObjectName(QStringLiteral("N3"));
    connect(about, &QAction::triggered, this, &TMainForm::N3Click);
}

void TMainForm::buildHeader(QWidget* client) {
    header_ = new QLabel(client);
    header_->setObjectName(QStringLiteral("Image1"));
    header_->setPixmap(QPixmap(QStringLiteral(":/pelagrum/header.jpg")));
    header_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const HeaderLink& link : kHeaderLinks) {
        auto* area = new ClickArea(client);
        area->setObjectName(QString::fromLatin1(link.name));
        area->setGeometry(link.rect);
        connect(area, &ClickArea::clicked, this, link.click);
    }
}

void TMainForm::buildSectionBar(QWidget* client) {
    sectionBar_ = new QWidget(client);
    sectionBar_->setObjectName(QStringLiteral("Panel3"));
    Paint(sectionBar_, kSectionBarColor);
    for (int i = 0; i < 4; ++i) {
        const SectionInfo& info = kSections[i];
        auto* button = new PanelButton(QString::fromUtf8(info.caption), sectionBar_);
        button->setObjectName(QString::fromLatin1(info.button));
        button->setGeometry(info.left, 6, 188, 41);
        button->setColor(ColorFromNumber(i == 0 ? kSelectedSectionColor : kSectionBarColor));
        button->setLowered(i == 0);
        connect(button, &PanelButton::clicked, this, info.click);
        sectionButtons_[i] = button;
    }
    spacer_ = new QWidget(client);
    spacer_->setObjectName(QStringLiteral("Panel1"));
    Paint(spacer_, kWindowColor);
}

void TMainForm::buildSections(QWidget* client) {
    for (int i = 0; i < 4; ++i) {
        auto* pages = new QTabWidget(client);
        pages->setObjectName(QString::fromLatin1(kSections[i].pageControl));
        pages->setFont(SansSerif(11));
        pages->setUsesScrollButtons(false);
        pages->setElideMode(Qt::ElideNone);
        pages->setVisible(i == 0);
        pageControls_[i] = pages;
    }
    // The section shown first is filled now; the hidden ones once the first
    // frame is on the screen (fillHiddenSections), which keeps the start quick.
    // Nobody sees them before: a section click fills them at the latest.
    kSections[0].build(pageControls_[0]);
    pageControls_[0]->setGeometry(352, 147, 543, 506);  // the designed place
}

void TMainForm::fillHiddenSections() {
    if (hiddenSectionsFilled_) {
        return;
    }
    hiddenSectionsFilled_ = true;
    for (int i = 1; i < 4; ++i) {
        kSections[i].build(pageControls_[i]);
    }
    // The designed front pages, unless the first activation already came and
    // chose the first page of every section.
    pageControls_[1]->setCurrentIndex(0);
    pageControls_[2]->setCurrentIndex(FirstActivation ? 1 : 0);
    pageControls_[3]->setCurrentIndex(FirstActivation ? 1 : 0);
    showPriceCurrency();
}

void TMainForm::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    Paint(bar, kWindowColor);
    auto* left = new QLabel(QStringLiteral("Аквариумный калькулятор"), bar);
    left->setObjectName(QStringLiteral("StatusBar1Panel1"));
    left->setFixedWidth(200);
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* right = new QLabel(CreditLine() + QStringLiteral("    "), bar);
    right->setObjectName(QStringLiteral("StatusBar1Panel2"));
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addWidget(left);
    bar->addWidget(right, 1);
}

QTabWidget* TMainForm::pageControl(int section) const {
    return section >= 1 && section <= 4 ? pageControls_[section - 1] : nullptr;
}

PanelButton* TMainForm::sectionButton(int section) const {
    return section >= 1 && section <= 4 ? sectionButtons_[section - 1] : nullptr;
}

QRect TMainForm::sectionArea() const {
    const int top = kHeaderHeight + kSectionBarHeight + kSpacerHeight;
    return QRect(0, top, client_->width(), qMax(0, client_->height() - top));
}

void TMainForm::layOutClient() {
    const int width = client_->width();
    header_->setGeometry(0, 0, width, kHeaderHeight);
    sectionBar_->setGeometry(0, kHeaderHeight, width, kSectionBarHeight);
    spacer_->setGeometry(0, kHeaderHeight + kSectionBarHeight, width, kSpacerHeight);
    if (alignedPage_) {
        alignedPage_->setGeometry(sectionArea());
    }
}

void TMainForm::alignToClient(QTabWidget* pages) {
    alignedPage_ = pages;
    if (pages) {
        pages->setGeometry(sectionArea());
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        layOutClient();
    }
    if (watched == client_ && event->type() == QEvent::Paint && !hiddenSectionsFilled_) {
        // The first frame is being painted: the hidden sections follow it.
        QTimer::singleShot(0, this, &TMainForm::fillHiddenSections);
    }
    return QMainWindow::eventFilter(watched, event);
}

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
    showPriceCurrency();
    banner_->setText(QString());
}

void TMainForm::showPriceCurrency() {
    if (auto* label = findChild<QLabel*>(QStringLiteral("Label26"))) {
        label->setText(QStringLiteral("Цена электроэнергии (") + AppLocale().currencyString +
                       QStringLiteral("/кВт·ч):"));
    }
}

void TMainForm::FormActivate() {
    if (!FirstActivation) {
        return;
    }
    FirstActivation = false;

    // Outer size 800 x 600 (caption, menu and borders included) at 100, 100.
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    setFixedSize(QSize(800, 600) - frameExtra);
    move(100, 100);

    pageControl(Aquarium)->setCurrentIndex(0);
    pageControl(Chemistry)->setCurrentIndex(0);
    pageControl(Miscellaneous)->setCurrentIndex(0);
    pageControl(Conversion)->setCurrentIndex(0);

    alignToClient(pageControl(Chemistry));
    PageTop = pageControl(Chemistry)->y();
    PageWidth = pageControl(Chemistry)->width();
    BannerHomeLeft = banner_->x();
    for (int section : {Miscellaneous, Conversion, Aquarium}) {
        QTabWidget* pages = pageControl(section);
        pages->resize(PageWidth, pages->height());
    }

    LoadBanners();
    if (IsNewVersionAvailable() && NewVersionForm) {
        NewVersionForm->exec();
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A download that waits ends now; the first activation then finishes
    // without starting another one.
    closing_ = true;
    IdHTTP1->abort();
    QMainWindow::closeEvent(event);
}

void TMainForm::N4Click() {
    close();
}

void TMainForm::N3Click() {
    if (AboutForm) {
        AboutForm->exec();
    }
}

void TMainForm::openSitePath(const char* path) {
    OpenUrlInBrowser(SiteUrl(QString::fromLatin1(path)));
}

void TMainForm::Image2Click() {
    openSitePath("");
}
void TMainForm::Image3Click() {
    openSitePath("/forum");
}
void TMainForm::Image4Click() {
    openSitePath("/catalog/");
}
void TMainForm::Image5Click() {
    openSitePath("/articles/");
}
void TMainForm::Image6Click() {
    openSitePath("/articles/index.php?SECTION_ID=150");
}
void TMainForm::Image7Click() {
    openSitePath("/about/");
}
void TMainForm::Image8Click() {
    openSitePath("/sponsors/");
}
void TMainForm::Image9Click() {
    openSitePath("");
}
void TMainForm::Image10Click() {
    openSitePath("/forum/index.php?/gallery/");
}
void TMainForm::Image11Click() {
    openSitePath("");
}

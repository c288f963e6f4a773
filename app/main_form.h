#pragma once

#include <QMainWindow>
#include <vector>

#include "online/content_service.h"
#include "pages/sections.h"
#include "stepped_timer.h"

class BannerRotator;
class JournalLauncher;
class ContentClient;
class PanelButton;
class QLabel;
class QScrollArea;
class QTabWidget;
class RememberedInputs;
class SectionSwitcher;
class ShadowLabel;

// The main window: header picture with link areas and the news banner, the
// section bar, the section area with one page control per section, the menu
// and the status bar. It owns three parts with their own state: the section
// switcher (the slide between sections), the banner rotator (the news
// banner) and the content service (the site's files); its handlers call them
// in the order of the program's events.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // The section numbers, as TMainForm::Chemistry and so on.
    using Section = ::Section;
    using enum ::Section;
    // What DownloadContent fetches: the content service's kinds.
    enum ContentKind {
        VersionContent = ContentService::Version,
        NewsContent = ContentService::News,
        LinksContent = ContentService::Links,
    };

    TMainForm();
    ~TMainForm() override;

    // The page control and the button of a section (1..4).
    QTabWidget* pageControl(int section) const;
    PanelButton* sectionButton(int section) const;
    // The part of the client area below the spacer strip and above the status bar.
    QRect sectionArea() const;
    // The scroll area the page controls lie in when the screen's free area
    // is smaller than the window (nullptr where the window fits).
    QScrollArea* sectionScrollArea() const { return sectionScroll_; }
    // Where the page control in front lies: the section area, or the whole
    // of the scroll area's contents.
    QRect pagesArea() const;
    // Whether a section is sliding out or in (the section buttons are
    // disabled meanwhile).
    bool sectionSlideRunning() const;
    // Whether every page has its contents (the first page shown gets them at
    // once, the others right after the first frame).
    bool pagesFilled() const { return pagesFilled_; }
    // Whether the first activation has come.
    bool firstActivationDone() const { return !firstActivation_; }
    // The news banner over the header picture.
    ShadowLabel* bannerLabel() const { return banner_; }

    // The parts, read-only.
    const SectionSwitcher& sections() const { return *sections_; }
    const BannerRotator& banner() const { return *bannerRotator_; }
    const ContentService& content() const { return *content_; }
    // The inputs kept between runs.
    RememberedInputs& rememberedInputs() const { return *inputs_; }

    // Test seams: the time the slides and the banner run on (TimerClock can
    // be stepped), the banner's set-up calls, and the HTTP client's limits.
    TimerClock& clock() { return clock_; }
    BannerRotator& bannerRotator() { return *bannerRotator_; }
    ContentClient& contentClient();

    // Brings `section` in (with its slide when another one is shown) with
    // its page named `page` in front; every page is filled first.
    void showPage(int section, const QString& page);
    // The measurement journal (its window when open).
    JournalLauncher& journal() { return *journal_; }

    // Start-up and header.
    void FormShow();
    void FormActivate();
    void N4Click();
    void N3Click();
    // «Настройки»: the settings window.
    void N11Click();
    void JournalMenuItemClick();
    // A click on one of the header's link areas, in the order of its table.
    void headerLinkClick(int link);

    // Section switching.
    void sectionButtonClick(int section);
    void PrepareSectionSwitch();
    void PanelMoveDownTimerTimer();
    void PanelMoveRightTimerTimer();

    // Online content.
    void DownloadContent(int kind);
    bool IsNewVersionAvailable();
    void LoadBanners();
    void ShowNextBanner();
    void ChangeBannerTimerTimer();
    void DrawBannerTimerTimer();
    void RxBannerLabelClick();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildHeader(QWidget* client);
    void buildSectionBar(QWidget* client);
    void buildSections(QWidget* client);
    void fillPages();
    void buildStatusBar();
    void layOutClient();
    void alignToClient(QTabWidget* pages);
    // Places the window of outer size 800 x 600 at 100, 100 when it lies
    // whole inside the screen's free area there; otherwise inside that area,
    // and where the area is smaller than the window, smaller, with the pages
    // in a scroll area at their designed size. `frameExtra`: what the frame
    // adds to the window's size.
    void fitIntoScreen(const QSize& frameExtra);

    TimerClock clock_;
    QWidget* client_ = nullptr;
    QLabel* header_ = nullptr;
    QWidget* sectionBar_ = nullptr;
    QWidget* spacer_ = nullptr;
    ShadowLabel* banner_ = nullptr;
    std::vector<PanelButton*> sectionButtons_;
    std::vector<QTabWidget*> pageControls_;
    QTabWidget* alignedPage_ = nullptr;  // the page control that fills the section area
    QScrollArea* sectionScroll_ = nullptr;
    SectionSwitcher* sections_ = nullptr;
    BannerRotator* bannerRotator_ = nullptr;
    ContentService* content_ = nullptr;
    RememberedInputs* inputs_ = nullptr;
    JournalLauncher* journal_ = nullptr;
    bool firstActivation_ = true;
    bool pagesFilled_ = false;
};

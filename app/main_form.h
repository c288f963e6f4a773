#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QTimer>

class ClickArea;
class ContentClient;
class PanelButton;
class QLabel;
class QTabWidget;
class ShadowLabel;

// The main window: header picture with link areas and the news banner, the
// section bar, the section area with one page control per section, the menu
// and the status bar.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Section numbers (SectionId).
    enum Section { Chemistry = 1, Aquarium = 2, Miscellaneous = 3, Conversion = 4 };
    // What DownloadContent fetches (ContentKind).
    enum ContentKind { VersionContent = 0, NewsContent = 1, LinksContent = 2 };

    TMainForm();
    ~TMainForm() override;

    // The page control and the button of a section (1..4).
    QTabWidget* pageControl(int section) const;
    PanelButton* sectionButton(int section) const;
    // The part of the client area below the spacer strip and above the status bar.
    QRect sectionArea() const;
    // Whether a section is sliding out or in (the section buttons are
    // disabled meanwhile).
    bool sectionSlideRunning() const {
        return PanelMoveDownTimer->isActive() || PanelMoveRightTimer->isActive();
    }
    // Whether the sections not shown at start have their pages (they get them
    // right after the first frame).
    bool hiddenSectionsFilled() const { return hiddenSectionsFilled_; }
    // The news banner over the header picture.
    ShadowLabel* bannerLabel() const { return banner_; }

    // Start-up and header.
    void FormShow();
    void FormActivate();
    void N4Click();
    void N3Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void Image6Click();
    void Image7Click();
    void Image8Click();
    void Image9Click();
    void Image10Click();
    void Image11Click();

    // Section switching.
    void ChemButtonPanelClick();
    void AquaButtonPanelClick();
    void DifferentButtonPanelClick();
    void ConvertButtonPanelClick();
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

    // State of the window, taken at the first activation and by the section
    // switching and the banner.
    bool FirstActivation = true;
    int PageTop = 0;
    int PageWidth = 0;
    int BannerHomeLeft = 0;
    int CurrentSection = Chemistry;
    int PreviousSection = Chemistry;
    int SlideDownTop = 0;
    int SlideInLeft = 0;
    int BannerCount = 0;
    int BannerIndex = 0;
    QString BannerText;
    QString BannerLink;
    int BannerPhase = 0;

    // The downloaded content, line by line.
    QStringList ProgrammVersionMemo;
    QStringList BannerNewsMemo;
    QStringList BannerLinksMemo;

    // The HTTP client of the content downloads.
    ContentClient* IdHTTP1;

    QTimer* PanelMoveDownTimer;
    QTimer* PanelMoveRightTimer;
    QTimer* DrawBannerTimer;
    QTimer* ChangeBannerTimer;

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
    void fillHiddenSections();
    void showPriceCurrency();
    void buildStatusBar();
    void layOutClient();
    void alignToClient(QTabWidget* pages);
    void switchSection(int section);
    void openSitePath(const char* path);
    QStringList* contentList(int kind);

    QWidget* client_ = nullptr;
    QLabel* header_ = nullptr;
    QWidget* sectionBar_ = nullptr;
    QWidget* spacer_ = nullptr;
    ShadowLabel* banner_ = nullptr;
    PanelButton* sectionButtons_[4] = {};
    QTabWidget* pageControls_[4] = {};
    QTabWidget* alignedPage_ = nullptr;  // the page control that fills the section area
    bool closing_ = false;               // closed: no download starts any more
    bool hiddenSectionsFilled_ = false;  // the pages of the sections not shown first exist
};

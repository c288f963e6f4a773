#pragma once

#include <QDialog>

class QPushButton;
class ShadowLabel;

// The About window: program name, version and the maker's credit line.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    void Button1Click();
    void RxLabel1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

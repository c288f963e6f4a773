#pragma once

#include <QDialog>

class QPushButton;
class ShadowLabel;

// The window that offers the download of a newer version. Only its close box
// closes it.
class TNewVersionForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewVersionForm(QWidget* parent = nullptr);

    void BitBtn1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ShadowLabel* label_ = nullptr;
};

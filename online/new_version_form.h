#pragma once

#include <QDialog>

// The window that offers the download of a newer version.
class TNewVersionForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewVersionForm(QWidget* parent = nullptr);
};

#pragma once

#include <QLineEdit>

// A read-only line of result text: the user can select and copy it, only the
// calculator writes it. The usual look is borderless bold 16-pixel text.
class ResultField : public QLineEdit {
    Q_OBJECT
public:
    enum class Look {
        Bold,          // borderless, bold, 16 pixels
        BoldBordered,  // bold, 16 pixels, with the ordinary border
        Plain,         // ordinary border and font
    };

    explicit ResultField(Look look = Look::Bold, QWidget* parent = nullptr);
};

// The width a line edit needs to show `text` whole in its font: the text
// itself plus the margins and frame its style draws around it.
int LineEditWidthFor(const QLineEdit* edit, const QString& text);

#pragma once

#include <QLabel>
#include <QStringList>

// A line of plain text under a page's results that says what they mean: one
// of a fixed set of texts, or none. It is word-wrapped to the width it is
// laid out at, in the page's text colour, and keeps the height of the longest
// of its texts at that width as its minimum, so that the page is laid out for
// every text it can show and nothing moves when the text changes.
class HintLabel : public QLabel {
    Q_OBJECT
public:
    HintLabel(const QStringList& texts, int width, QWidget* parent = nullptr);

    const QStringList& texts() const { return texts_; }
    // Shows texts()[index]; an index outside them empties the label.
    void showText(qsizetype index);
    // Other words for the same texts (another language): the text shown
    // changes to its counterpart.
    void setTexts(const QStringList& texts);

protected:
    void changeEvent(QEvent* event) override;

private:
    void keepRoom();

    QStringList texts_;
    int width_;
    qsizetype shown_ = -1;
};

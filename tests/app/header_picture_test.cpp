#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <vector>

#include "app/application.h"
#include "app/main_form.h"
#include "gui_test_support.h"
#include "ui/click_area.h"

namespace {

// A link area of the header's bottom row, in picture pixels.
struct LinkArea {
    QString name;
    int left;
    int right;  // one past the area
    int firstInk = -1;
    int lastInk = -1;
};

// The link areas of the row along the bottom edge of the header picture,
// from left to right, as the main window lays them out.
std::vector<LinkArea> LinkRow(int* top) {
    std::vector<LinkArea> row;
    *top = 86;
    for (const ClickArea* area : MainForm->findChildren<ClickArea*>()) {
        const QRect r = area->geometry();
        if (r.height() < 30) {  // the logo and jellyfish areas are taller
            row.push_back({area->objectName(), r.left(), r.right() + 1});
            *top = std::min(*top, r.top());
        }
    }
    std::sort(row.begin(), row.end(),
              [](const LinkArea& a, const LinkArea& b) { return a.left < b.left; });
    return row;
}

// The captions are white on a dark blue sea; their shadows and the sea have
// far less red than this.
bool Ink(QRgb pixel) {
    return qRed(pixel) > 128;
}

// Every caption of the link row is painted inside its own link area, none in
// the pixels two areas share, and neighbouring captions are at least two
// pixels apart, in both pictures.
TEST(HeaderPicture, EachLinkCaptionLiesInsideItsOwnAreaWithAGap) {
    int top = 0;
    const std::vector<LinkArea> areas = [&top] {
        ApplicationWindows windows;
        return LinkRow(&top);
    }();
    ASSERT_EQ(areas.size(), 8u);

    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale == 1 ? "header.jpg" : "header@2x.jpg");
        const QImage picture(scale == 1 ? ":/pelagrum/header.jpg" : ":/pelagrum/header@2x.jpg");
        ASSERT_EQ(picture.size(), QSize(800, 86) * scale);
        std::vector<LinkArea> found = areas;
        // A few pixels beyond the row on either side must be free of ink too.
        const int from = (areas.front().left - 8) * scale;
        const int to = (areas.back().right + 8) * scale;
        for (int x = from; x < to; ++x) {
            bool ink = false;
            for (int y = top * scale; y < picture.height() && !ink; ++y) {
                ink = Ink(picture.pixel(x, y));
            }
            if (!ink) {
                continue;
            }
            const int at = x / scale;
            std::vector<LinkArea*> holders;
            for (LinkArea& area : found) {
                if (area.left <= at && at < area.right) {
                    holders.push_back(&area);
                }
            }
            ASSERT_EQ(holders.size(), 1u)
                << "caption ink at x = " << at << " lies in " << holders.size() << " link areas";
            LinkArea& holder = *holders.front();
            if (holder.firstInk < 0) {
                holder.firstInk = x;
            }
            holder.lastInk = x;
        }
        for (std::size_t i = 0; i < found.size(); ++i) {
            const std::string name = found[i].name.toStdString();
            EXPECT_GE(found[i].firstInk, 0) << name << " shows no caption";
            if (i > 0 && found[i].firstInk >= 0 && found[i - 1].lastInk >= 0) {
                EXPECT_GE(found[i].firstInk - found[i - 1].lastInk - 1, 2 * scale)
                    << "the captions of " << found[i - 1].name.toStdString() << " and " << name
                    << " run into each other";
            }
        }
    }
}

}  // namespace

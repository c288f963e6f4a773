// "Мощность нагревателя": the recommended heater power, on a light-blue panel.
#include <QFrame>
#include <QHBoxLayout>
#include <optional>

#include "calc/misc/heater.h"
#include "pages/page_engine.h"
#include "pages/sections.h"
#include "ui/colors.h"
#include "ui/panel_button.h"

namespace {

// The engine uses these values as indexes, counted from 0 in the order of the items below: Air is
// 2, the third NumericSpec. A field moved within .items has to move here and in .enums too.
enum Field { Volume, Water, Air };
enum Result { Power };

const PageDescription kHeaterPage = {
    .items =
        {
            NumericSpec{"HeaterPowerRxSpinEdit1",
                        QT_TRANSLATE_NOOP("Pages", "Объем аквариума (л.):"), kInteger, 400, 1, 5000,
                        1},
            NumericSpec{"HeaterPowerRxSpinEdit2",
                        QT_TRANSLATE_NOOP("Pages", "Температура воды (с):"), kInteger, 26, 0, 50,
                        1},
            NumericSpec{"HeaterPowerRxSpinEdit3",
                        QT_TRANSLATE_NOOP("Pages", "Температура воздуха (с):"), kInteger, 15, 0,
                        100, 1},
            ButtonSpec{"BitBtn4"},
            PageResultSpec{
                .name = "HeaterPowerEdit1",
                .label = QT_TRANSLATE_NOOP("Pages", "Рекомендуемая мощность\r\nнагревателя Вт.):"),
                .format = {0},
                .look = ResultField::Look::BoldBordered,
                .paintedCaption = true,
                .captionName = "RxLabel1"},
        },
    .enums =
        {
            .fields = {{Volume, "HeaterPowerRxSpinEdit1"},
                       {Water, "HeaterPowerRxSpinEdit2"},
                       {Air, "HeaterPowerRxSpinEdit3"}},
            .results = {{Power, "HeaterPowerEdit1"}},
        },
    .calculate =
        [](const PageInputs& in, PageResults& out) {
            // The casts narrow number()'s long double explicitly. All three arguments have the
            // same type, so a swapped pair would still compile: the order is volume, water, air.
            const std::optional<double> power = HeaterPower(static_cast<double>(in.number(Volume)),
                                                            static_cast<double>(in.number(Water)),
                                                            static_cast<double>(in.number(Air)));
            // An empty optional must not be dereferenced below. Refused makes the engine show its
            // general refusal message, and the result field is not written.
            if (!power) {
                return Outcome::Refused;
            }
            out.write(Power, *power);
            return Outcome::Done;
        },
    // A borderless panel in the window's light blue fills the page.
    .frame = [](QWidget* page) -> QWidget* {
        auto* panel = new QFrame(page);
        panel->setObjectName(QStringLiteral("Panel2"));
        panel->setFrameShape(QFrame::NoFrame);
        // palette() returns a const reference, so a copy is changed and then set back.
        QPalette colors = panel->palette();
        colors.setColor(QPalette::Window, ColorFromNumber(kWindowColor));
        panel->setPalette(colors);
        // A plain child widget leaves its background to its parent; without this the colour set
        // above would not show.
        panel->setAutoFillBackground(true);
        auto* pageLayout = new QHBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(panel);
        // The engine puts its column of controls into the widget returned here, not into the page
        // itself.
        return panel;
    },
};

}  // namespace

void FillHeaterPage(QWidget* page) {
    BuildCalculatorPage(page, kHeaterPage);
}

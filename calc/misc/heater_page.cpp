/*
 * Collects volume and temperatures from three number fields and shows the heater power they call
 * for. The constructor lays a coloured panel over the page and stacks fields, button, caption and
 * result on it; a click on the button then runs BitBtn4Click, which alone writes the result.
 */
#include "heater_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include "heater.h"
#include "ui/colors.h"
#include "ui/locale_settings.h"
#include "ui/messages.h"
#include "ui/page_builder.h"
#include "ui/panel_button.h"
#include "ui/shadow_label.h"

HeaterPage::HeaterPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet11"));

    // A borderless panel in the window's light blue fills the page.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameShape(QFrame::NoFrame);
    QPalette colors = panel->palette();
    colors.setColor(QPalette::Window, ColorFromNumber(kWindowColor));
    panel->setPalette(colors);
    // A child widget leaves its Window colour unpainted unless this is on.
    panel->setAutoFillBackground(true);
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(panel);

    PageColumn column(panel);
    volume_ = column.addField(
        {"HeaterPowerRxSpinEdit1", "Объем аквариума (л.):", kInteger, 400, 1, 5000, 1});
    water_ = column.addField(
        {"HeaterPowerRxSpinEdit2", "Температура воды (с):", kInteger, 26, 0, 50, 1});
    // The air may be set to 100 degrees and the water only to 50, so the ranges alone do not rule
    // out water colder than air.
    air_ = column.addField(
        {"HeaterPowerRxSpinEdit3", "Температура воздуха (с):", kInteger, 15, 0, 100, 1});
    QPushButton* calculate = column.addButton("BitBtn4");

    auto* caption = new ShadowLabel(QStringLiteral("Рекомендуемая мощность\r\nнагревателя Вт.):"),
                                    column.column());
    caption->setObjectName(QStringLiteral("RxLabel1"));
    caption->setTextColor(caption->palette().color(QPalette::WindowText));
    caption->setShadow(Qt::black, 0);
    result_ = new ResultField(ResultField::Look::BoldBordered, column.column());
    result_->setObjectName(QStringLiteral("HeaterPowerEdit1"));
    result_->setAccessibleName(caption->text());
    column.addWidget(caption);
    column.addWidget(result_);

    connect(calculate, &QPushButton::clicked, this,
            [this] { RunCalculation([this] { BitBtn4Click(); }); });
}

void HeaterPage::BitBtn4Click() {
    const double volume = static_cast<double>(volume_->value());
    const double water = static_cast<double>(water_->value());
    const double air = static_cast<double>(air_->value());
    const std::optional<double> power = HeaterPower(volume, water, air);
    // No power means the water is colder than the air; the result field keeps its earlier text.
    if (!power) {
        ShowProgramMessage(QStringLiteral("Неверные параметры!"));
        return;
    }
    // The starting values 400, 26 and 15 give about 268.7 W, written without decimals.
    result_->setText(FormatFixedText(*power, 8, 0));
}

/*
 * Tests the water change page, which holds two independent calculators: the salt and fresh water
 * for a new batch, and the concentration after a series of changes together with the number of
 * changes needed to reach a target. Values are typed into a group's fields, that group's button is
 * clicked, and its two results are read back as text. The helper lists fix the order of fields and
 * results, and the tables of inputs and expected texts follow it. Changing an input empties the
 * results of its own group alone, so a test has to click again before it reads them.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "pages/page_checks.h"
#include "tank_page_test.h"
#include "ui/result_field.h"

namespace {

class WaterChangePageTest : public TankPageTest {
protected:
    WaterChangePageTest() : TankPageTest("TabSheet9") {}
    QWidget* page() { return Find<QWidget>(window(), "TabSheet9"); }
    // Searched from the page rather than the window, so a widget of the same name on another page
    // cannot be picked up.
    NumericField* field(const char* name) { return Find<NumericField>(page(), name); }
    ResultField* result(const char* name) { return Find<ResultField>(page(), name); }
    QGroupBox* saltGroup() { return Find<QGroupBox>(page(), "WcSaltGroup"); }
    QGroupBox* effectGroup() { return Find<QGroupBox>(page(), "WcEffectGroup"); }
    QPushButton* saltButton() { return Find<QPushButton>(page(), "WcSaltButton"); }
    QPushButton* effectButton() { return Find<QPushButton>(page(), "WcEffectButton"); }
    QLabel* purityNote() { return Find<QLabel>(page(), "WcPurityNote"); }
    // The order is the typing order of the salt tables: litres, psu, °C, %. It is also the order
    // of the column on the page.
    std::vector<NumericField*> saltFields() {
        return {field("WcSaltVolumeEdit"), field("WcSalinityEdit"), field("WcTempEdit"),
                field("WcPurityEdit")};
    }
    // The order is that of the series tables, and the layout test splits it by position: the first
    // four fields form the left column, the last two the right. A new field changes both.
    std::vector<NumericField*> effectFields() {
        return {field("WcTankVolumeEdit"), field("WcChangeVolumeEdit"), field("WcCurrentEdit"),
                field("WcNewWaterEdit"),   field("WcCountEdit"),        field("WcTargetEdit")};
    }
    std::vector<ResultField*> saltResults() {
        return {result("WcSaltResult"), result("WcFreshWaterResult")};
    }
    std::vector<ResultField*> effectResults() {
        return {result("WcAfterResult"), result("WcNeededResult")};
    }
    static void typeAll(const std::vector<NumericField*>& fields,
                        const std::vector<const char*>& values) {
        // The loop runs over the fields, so values must have at least as many entries. Extra ones
        // would be ignored.
        for (std::size_t n = 0; n < fields.size(); ++n) {
            TypeInto(fields[n], QString::fromUtf8(values[n]));
        }
    }
};

TEST_F(WaterChangePageTest, FieldsClampAndStepAsSet) {
    using Type = NumericField::ValueType;
    // After the limits and the step come texts: the default, the value after one Up key, then an
    // entry above the maximum and one below the minimum, each with what the field makes of it. An
    // optional last pair shows rounding to the field's decimals: 34.56 becomes 34,6 and 0.125
    // becomes 0,13. A point is accepted when typed, but the field shows a comma.
    const FieldCase fields[] = {
        {"WcSaltVolumeEdit", "Объем новой морской воды (л.):", Type::Integer, 0, 0, 100000, 5, "50",
         "55", "100001", "100000", "-5", "0"},
        {"WcSalinityEdit", "Соленость (psu):", Type::Float, 1, 0, 42, 0.5L, "35,0", "35,5", "42,1",
         "42,0", "-1", "0,0", "34.56", "34,6"},
        {"WcTempEdit", "Температура воды (°C):", Type::Float, 1, 0, 35, 0.5L, "25,0", "25,5",
         "35,5", "35,0", "-0,5", "0,0"},
        // At its maximum already: the Up key leaves it there.
        {"WcPurityEdit", "Доля солей в смеси (%):", Type::Float, 1, 50, 100, 0.5L, "100,0", "100,0",
         "100,1", "100,0", "49,9", "50,0"},
        {"WcTankVolumeEdit", "Объем воды в системе (л.):", Type::Integer, 0, 0, 1000000, 10, "300",
         "310", "1000001", "1000000", "-10", "0"},
        // Tenths of a litre.
        {"WcChangeVolumeEdit", "Объем одной подмены (л.):", Type::Float, 1, 0, 1000000, 5, "30,0",
         "35,0", "1000001", "1000000,0", "-1", "0,0", "20.5", "20,5"},
        {"WcCurrentEdit", "Концентрация сейчас (мг/л):", Type::Float, 2, 0, 10000, 1, "20,00",
         "21,00", "10000,01", "10000,00", "-1", "0,00", "0.125", "0,13"},
        {"WcNewWaterEdit", "Концентрация в новой воде (мг/л):", Type::Float, 2, 0, 10000, 1, "0,00",
         "1,00", "10001", "10000,00", "-0,01", "0,00"},
        {"WcCountEdit", "Число подмен:", Type::Integer, 0, 1, 100, 1, "4", "5", "101", "100", "0",
         "1"},
        {"WcTargetEdit", "Желаемая концентрация (мг/л):", Type::Float, 2, 0, 10000, 1, "5,00",
         "6,00", "10000,5", "10000,00", "-5", "0,00"},
    };
    for (const FieldCase& f : fields) {
        ExpectField(page(), saltButton(), f);
    }
}

TEST_F(WaterChangePageTest, GroupsButtonsNoteAndResultsAtStart) {
    // The tab is a page like the others now.
    EXPECT_TRUE(page()->isEnabled());
    EXPECT_EQ(saltGroup()->title(), TextOf("Соль для подмены"));
    EXPECT_EQ(effectGroup()->title(), TextOf("Эффект подмен"));
    for (QPushButton* button : {saltButton(), effectButton()}) {
        EXPECT_EQ(button->text(), TextOf("Рассчитать!"));
    }
    EXPECT_TRUE(saltGroup()->isAncestorOf(saltButton()));
    EXPECT_TRUE(effectGroup()->isAncestorOf(effectButton()));
    const struct {
        QGroupBox* group;
        const char* name;
        const char* label;
    } results[] = {
        {saltGroup(), "WcSaltResult", "Соли (грамм):"},
        {saltGroup(), "WcFreshWaterResult", "Пресной воды (л.):"},
        {effectGroup(), "WcAfterResult", "После подмен (мг/л):"},
        {effectGroup(), "WcNeededResult", "Подмен до желаемой концентрации:"},
    };
    for (const auto& r : results) {
        ExpectResultField(page(), result(r.name), r.label);
        EXPECT_TRUE(r.group->isAncestorOf(result(r.name))) << r.name;
    }
    for (NumericField* f : saltFields()) {
        EXPECT_TRUE(saltGroup()->isAncestorOf(f)) << f->objectName().toStdString();
    }
    for (NumericField* f : effectFields()) {
        EXPECT_TRUE(effectGroup()->isAncestorOf(f)) << f->objectName().toStdString();
    }

    // The note tells what 100 % means, right under the purity field, and is
    // the field's description for a screen reader.
    const QString note = TextOf("Сухие соли без кристаллизационной воды: 100 %");
    EXPECT_EQ(purityNote()->text(), note);
    EXPECT_EQ(field("WcPurityEdit")->accessibleDescription(), note);
    // Mapped to the page, since mapTo gives both widgets a common origin whatever their parents
    // are.
    const QRect purity(field("WcPurityEdit")->mapTo(page(), QPoint()),
                       field("WcPurityEdit")->size());
    const QRect under(purityNote()->mapTo(page(), QPoint()), purityNote()->size());
    // QRect::bottom is the last row inside the rectangle, so a note directly below the field has
    // its top at bottom + 1. The next check allows a distance of at most 7 pixels.
    EXPECT_GE(under.top(), purity.bottom());
    EXPECT_LT(under.top() - purity.bottom(), 8);
    EXPECT_LT(under.bottom(), saltButton()->mapTo(page(), QPoint()).y());
}

// The salt group at the left in one column; the effect group at its right in
// two, the button and the results below the last two fields; everything
// fits the section area.
TEST_F(WaterChangePageTest, TwoGroupsSideBySideThatFit) {
    const std::vector<NumericField*> salt = saltFields();
    const std::vector<NumericField*> effect = effectFields();
    Column saltColumn(salt.begin(), salt.end());
    saltColumn.insert(saltColumn.end(), {purityNote(), saltButton(), result("WcSaltResult"),
                                         result("WcFreshWaterResult")});
    // Tank volume, change volume and the two concentrations stand at the left. The count and the
    // target go to the right, above the button and results.
    const Column effectLeft(effect.begin(), effect.begin() + 4);
    const Column effectRight = {effect[4], effect[5], effectButton(), result("WcAfterResult"),
                                result("WcNeededResult")};
    ExpectColumnsFit(page(), {saltColumn, effectLeft, effectRight});
    // Strictly less: the columns, and then the group boxes, may not share even one pixel column.
    EXPECT_LT(Span(page(), saltColumn).right(), Span(page(), effectLeft).left());
    EXPECT_LT(Span(page(), effectLeft).right(), Span(page(), effectRight).left());
    EXPECT_LT(Span(page(), {saltGroup()}).right(), Span(page(), {effectGroup()}).left());
    for (const QWidget* group : {saltGroup(), effectGroup()}) {
        EXPECT_TRUE(page()->rect().contains(Span(page(), {group})))
            << group->objectName().toStdString();
    }
    EXPECT_LE(page()->minimumSizeHint().width(), page()->width());
}

TEST_F(WaterChangePageTest, TabGoesThroughTheSaltGroupThenTheEffectGroup) {
    ExpectTabOrder(field("WcSaltVolumeEdit"),
                   {"WcSaltVolumeEdit", "WcSalinityEdit", "WcTempEdit", "WcPurityEdit",
                    "WcSaltButton", "WcSaltResult", "WcFreshWaterResult", "WcTankVolumeEdit",
                    "WcChangeVolumeEdit", "WcCurrentEdit", "WcNewWaterEdit", "WcCountEdit",
                    "WcTargetEdit", "WcEffectButton", "WcAfterResult", "WcNeededResult"});
}

TEST_F(WaterChangePageTest, SaltAndFreshWaterTypedThroughTheWidgets) {
    // Inputs are written with a comma, a point or no decimals at all, and all three forms must be
    // read. The expected pair is the weight of the mix in grams, then the fresh water in litres.
    // With 0 psu no salt is needed and the whole 5 l is fresh water.
    const struct {
        std::vector<const char*> inputs;  // litres, psu, °C, %
        QStringList shown;
    } cases[] = {
        {{"50", "35,0", "25,0", "100,0"}, {"1799,3", "49,51"}},
        {{"200", "33", "24", "96"}, {"7060,3", "197,90"}},
        {{"20", "0.5", "35", "99.5"}, {"10,0", "20,00"}},
        {{"1000", "28", "0", "75"}, {"38351,8", "984,26"}},
        // The ends of the fields.
        {{"100000", "42", "0", "50"}, {"8724576,0", "94666,86"}},
        {{"0", "35", "25", "100"}, {"0,0", "0,00"}},
        {{"5", "0", "25", "100"}, {"0,0", "5,00"}},
    };
    for (const auto& c : cases) {
        typeAll(saltFields(), c.inputs);
        Click(saltButton());
        // Joined into one std::string, both results are compared at once and a failure prints
        // readable text.
        EXPECT_EQ(ResultTexts(saltResults()).join(u' ').toStdString(),
                  TextsOf(c.shown).join(u' ').toStdString())
            << c.inputs[0] << " l, " << c.inputs[1] << " psu, " << c.inputs[2] << " °C, "
            << c.inputs[3] << " %";
    }
}

TEST_F(WaterChangePageTest, SeriesTypedThroughTheWidgets) {
    // A change replaces the share change / tank, so after n changes the value is new + (now - new)
    // x (1 - share)^n. First row: 20 x 0,9^4 = 13,12, and 5 is first reached at n = 14, since 20 x
    // 0,9^13 is still 5,08. The search stops at 1000 changes: with a share of 0,001 the value is
    // 36,77 there, which meets 36,78 but not 36,76. A target on the far side of the new water is
    // never reached, and one already met needs 0.
    const struct {
        const char* why;
        std::vector<const char*> inputs;  // tank, change, now, new water, changes, target
        QStringList shown;
    } cases[] = {
        {"the page's values", {"300", "30", "20,00", "0,00", "4", "5,00"}, {"13,12", "14"}},
        {"all the water changed", {"300", "300", "20", "3", "4", "3"}, {"3,00", "1"}},
        {"nothing changed", {"300", "0", "20", "0", "4", "5"}, {"20,00", "недостижимо"}},
        {"the target above the current", {"300", "30", "20", "10", "4", "30"}, {"16,56", "0"}},
        {"the target beyond the new water",
         {"300", "30", "20", "10", "4", "5"},
         {"16,56", "недостижимо"}},
        {"the new water above the current", {"300", "30", "5", "20", "4", "15"}, {"10,16", "11"}},
        {"the last count looked for", {"1000", "1", "100", "0", "1", "36,78"}, {"99,90", "1000"}},
        {"more changes than are looked for",
         {"1000", "1", "100", "0", "1", "36,76"},
         {"99,90", "недостижимо"}},
        // A change of tenths of a litre.
        {"a change of 20,5 l", {"300", "20,5", "20", "0", "4", "5"}, {"15,07", "20"}},
        {"a change of 12,5 l", {"250", "12.5", "40", "2", "10", "10"}, {"24,75", "31"}},
        {"a change of 0,1 l", {"300", "0,1", "20", "0", "4", "5"}, {"19,97", "недостижимо"}},
    };
    for (const auto& c : cases) {
        typeAll(effectFields(), c.inputs);
        Click(effectButton());
        EXPECT_EQ(ResultTexts(effectResults()).join(u' ').toStdString(),
                  TextsOf(c.shown).join(u' ').toStdString())
            << c.why;
    }
}

// No water in the tank, or a change larger than the tank: the program's
// refusal box, and no result. The other group keeps its results.
TEST_F(WaterChangePageTest, NoWaterOrATooLargeChangeIsRefused) {
    // The three rows separate the two reasons: 0 of 0 is refused though the change is no larger
    // than the tank, and 301 of 300 is one litre too many. A change equal to the tank is allowed,
    // as the series test shows.
    const struct {
        const char* tank;
        const char* change;
    } cases[] = {{"0", "0"}, {"0", "30"}, {"300", "301"}};
    for (const auto& c : cases) {
        reactivate();
        Click(saltButton());
        typeAll(effectFields(), {"300", "30", "20", "0", "4", "5"});
        Click(effectButton());
        // Makes sure that there are results to lose; otherwise the empty texts expected below
        // would prove nothing.
        ASSERT_EQ(ResultTexts(effectResults()), QStringList({"13,12", "14"}));

        TypeInto(field("WcTankVolumeEdit"), c.tank);
        TypeInto(field("WcChangeVolumeEdit"), c.change);
        SCOPED_TRACE(std::string(c.change) + " of " + c.tank);
        // Created before the click, so it is there when the box opens, and anew for each case, so
        // that it sees only that case's box.
        MessageBoxAnswerer answerer;
        Click(effectButton());
        ExpectOneRefusal(answerer);
        EXPECT_EQ(ResultTexts(effectResults()), QStringList({"", ""}));
        // The salt results come from the click at the top of the loop, with the page's starting
        // values. The refusal next door must not touch them.
        EXPECT_EQ(ResultTexts(saltResults()), QStringList({"1799,3", "49,51"}));
    }
}

// Every change in a group empties the results of that group and leaves the
// other group's.
TEST_F(WaterChangePageTest, EveryChangeEmptiesTheResultsOfItsGroup) {
    // The purity starts at its maximum, where the upper arrow changes nothing.
    TypeInto(field("WcPurityEdit"), "99");
    // At 99 % more of the mix has to be weighed: 1799,3 / 0,99 = 1817,5 g. The extra 18 g are
    // water, so the fresh water drops from 49,51 to 49,50 l.
    ExpectEveryChangeEmptiesResults(saltButton(), saltResults(), {"1817,5", "49,50"}, saltFields(),
                                    Qt::Key_0, {});
    ExpectEveryChangeEmptiesResults(effectButton(), effectResults(), {"13,12", "14"},
                                    effectFields(), Qt::Key_0, {});

    // Both groups are filled first, so that each of the following edits can show one group emptied
    // and the other untouched.
    Click(saltButton());
    Click(effectButton());
    TypeInto(field("WcSalinityEdit"), "33");
    EXPECT_EQ(ResultTexts(saltResults()), QStringList({"", ""}));
    EXPECT_EQ(ResultTexts(effectResults()), QStringList({"13,12", "14"}));
    // The edit of the salinity emptied this group, so it is calculated again before the effect
    // group is changed.
    Click(saltButton());
    TypeInto(field("WcTargetEdit"), "4");
    EXPECT_EQ(ResultTexts(effectResults()), QStringList({"", ""}));
    EXPECT_EQ(ResultTexts(saltResults()).size(), 2);
    // The salinity is now 33, so the earlier numbers no longer apply. What counts here is that the
    // salt results are still filled after the edit in the other group.
    EXPECT_FALSE(ResultTexts(saltResults()).join(QString()).isEmpty());
}

}  // namespace

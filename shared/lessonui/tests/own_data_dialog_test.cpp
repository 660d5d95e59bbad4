// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the pupils' own table: pasting from a spreadsheet through the table itself, typing,
// and what «Показать на графике» reads.
#include "own_data_dialog.h"

#include "own_data.h"

#include "testing/qtest_main.h"
#include "testing/window_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cmath>

using pop::ExperimentModel;
using pop::OwnDataDialog;

namespace {

// The table's cells as text: rows joined by '\n', cells by '|', empty rows at the end left out.
QString Cells(const QTableWidget* table) {
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            cells << (item != nullptr ? item->text() : QString());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    while (!rows.isEmpty() && rows.last().count(QLatin1Char('|')) == rows.last().size())
        rows.removeLast();
    return rows.join(QLatin1Char('\n'));
}

// Pastes through the keyboard, as a pupil does: the text on the clipboard, Ctrl+V on the table.
void PasteAt(OwnDataDialog& dialog, int row, int column, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    dialog.table()->setCurrentCell(row, column);
    dialog.table()->setFocus();
    QTest::keyClick(dialog.table(), Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class OwnDataDialogTest : public QObject {
    Q_OBJECT
private slots:
    void pasteFillsTheTable_data();
    void pasteFillsTheTable();
    void refusedPasteNamesTheTableRowAndKeepsTheTable_data();
    void refusedPasteNamesTheTableRowAndKeepsTheTable();
    void showReadsTheWholeTable();
    void typedTableIsCheckedWhenShown();
    void startsFromTheDataShownAndDeletes();
    void aProblemBesideThePasteIsNotThePastes();
    void linesPastedIntoACellStayInItsRow();
    void clearEmptiesTheTable();
};

void OwnDataDialogTest::pasteFillsTheTable_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("cells");
    const int growth = int(ExperimentModel::Growth);
    const int competition = int(ExperimentModel::Competition);
    QTest::newRow("a spreadsheet's tab columns with a header")
        << competition << 0 << 0 << "День\tВид 1\tВид 2\n0\t2\t2\n1\t5,5\t3\n"
        << "0|2|2\n1|5,5|3";
    QTest::newRow("a Russian CSV: semicolons, decimal commas, digit groups")
        << growth << 0 << 0 << "0;4\r\n2;1 234,5\r\n"
        << "0|4\n2|1 234,5";
    QTest::newRow("comma columns with decimal points") << growth << 0 << 0 << "0,4\n2,6.5\n"
                                                       << "0|4\n2|6.5";
    QTest::newRow("gaps: an empty cell and a short row are missing readings")
        << competition << 0 << 0 << "0\t\t2\n1\t3\n\n2\t4\t5"
        << "0||2\n1|3|\n2|4|5";
    QTest::newRow("below the rows typed, from the current row on")
        << growth << 2 << 0 << "5\t7\n6\t9"
        << "0|4\n1|5\n5|7\n6|9";
    QTest::newRow("one column of readings beside the times typed")
        << competition << 0 << 2 << "2\n3"
        << "0|4|2\n1|5|3";
}

void OwnDataDialogTest::pasteFillsTheTable() {
    QFETCH(int, model);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, pasted);
    QFETCH(QString, cells);
    OwnDataDialog dialog(nullptr, ExperimentModel(model), nullptr);
    QVERIFY(pop::testing::ShowActive(dialog));
    if (row > 0 || column > 0) { // rows a pupil typed first
        for (const auto& [r, t, n] : {std::tuple{0, "0", "4"}, std::tuple{1, "1", "5"}}) {
            dialog.table()->setCurrentCell(r, 0);
            QTest::keyClicks(dialog.table(), QString::fromLatin1(t));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(n));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    }
    PasteAt(dialog, row, column, pasted);
    QCOMPARE(dialog.message(), QString());
    QCOMPARE(Cells(dialog.table()), cells);
    // An empty row waits below the last one filled.
    QVERIFY(dialog.table()->rowCount() > int(cells.count(QLatin1Char('\n'))) + 1);
}

void OwnDataDialogTest::refusedPasteNamesTheTableRowAndKeepsTheTable_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    QTest::newRow("a word among the numbers, pasted at the top")
        << 0 << "0\t2\t2\n1\tмного\t3" << QString::fromUtf8("Строка 2: «много» — не число.");
    QTest::newRow("the same pasted lower: the row of the table, not of the text")
        << 4 << "Время\tВид 1\tВид 2\n\n0\t2\t2\n1\tмного\t3"
        << QString::fromUtf8("Строка 6: «много» — не число.");
    QTest::newRow("times that do not grow")
        << 3 << "5\t1\t1\n4\t1\t1"
        << QString::fromUtf8("Строка 5: время 4 не больше, чем в строке выше (5): время растёт "
                             "от строки к строке.");
    QTest::newRow("a column too many")
        << 0 << "0\t1\t2\t3"
        << QString::fromUtf8("Строка 1: «3» в столбце 4, а столбцов три: "
                             "время и численности двух видов.");
    QTest::newRow("nothing but words") << 0 << "просто текст"
                                       << QString::fromUtf8("В буфере обмена нет строк с числами "
                                                            "для таблицы.");
}

void OwnDataDialogTest::refusedPasteNamesTheTableRowAndKeepsTheTable() {
    QFETCH(int, row);
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    OwnDataDialog dialog(nullptr, ExperimentModel::Competition, nullptr);
    QVERIFY(pop::testing::ShowActive(dialog));
    PasteAt(dialog, 0, 0, QStringLiteral("0\t1\t1\n1\t2\t2"));
    const QString before = Cells(dialog.table());
    PasteAt(dialog, row, 0, pasted);
    QCOMPARE(dialog.message(), message);
    QCOMPARE(Cells(dialog.table()), before);
}

void OwnDataDialogTest::showReadsTheWholeTable() {
    OwnDataDialog dialog(nullptr, ExperimentModel::Predation, nullptr);
    QVERIFY(pop::testing::ShowActive(dialog));
    PasteAt(dialog, 0, 0, QStringLiteral("0\t30\t4\n2\t\t6\n4\t52,5\t"));
    QTest::mouseClick(dialog.showButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.set().has_value());
    const pop::ExperimentSet& set = *dialog.set();
    QCOMPARE(set.model, ExperimentModel::Predation);
    QCOMPARE(QString::fromStdString(set.caption), QString::fromUtf8("Свои данные"));
    QCOMPARE(int(set.readings.size()), 3);
    QCOMPARE(set.readings[2].t, 4.0);
    QCOMPARE(set.readings[2].value[0], 52.5);
    QVERIFY(std::isnan(set.readings[1].value[0]));
    QVERIFY(std::isnan(set.readings[2].value[1]));
}

void OwnDataDialogTest::typedTableIsCheckedWhenShown() {
    OwnDataDialog dialog(nullptr, ExperimentModel::Growth, nullptr);
    QVERIFY(pop::testing::ShowActive(dialog));
    // Times pasted before their readings pass the paste; «Показать» wants a reading.
    PasteAt(dialog, 0, 0, QStringLiteral("0\n1\n2"));
    QCOMPARE(dialog.message(), QString());
    QTest::mouseClick(dialog.showButton(), Qt::LeftButton);
    QCOMPARE(dialog.message(), QString::fromUtf8("В таблице нет ни одной численности."));
    QVERIFY(dialog.isVisible());
    // A typed reading too large to start a build from, in the third row.
    dialog.table()->setCurrentCell(0, 1);
    QTest::keyClicks(dialog.table(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    dialog.table()->setCurrentCell(2, 0);
    QTest::keyClicks(dialog.table(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::mouseClick(dialog.showButton(), Qt::LeftButton);
    QCOMPARE(dialog.message(), QString::fromUtf8("Строка 3: время 1 не больше, чем в строке выше "
                                                 "(1): время растёт от строки к строке."));
    QCOMPARE(dialog.table()->currentRow(), 2); // the row named is the one to mend
    QVERIFY(!dialog.set().has_value());
}

void OwnDataDialogTest::startsFromTheDataShownAndDeletes() {
    const pop::ExperimentSet shown =
        pop::OwnDataSet(ExperimentModel::Growth, {{0, {4, NAN}}, {2, {NAN, NAN}}, {4, {9.5, NAN}}});
    OwnDataDialog dialog(nullptr, ExperimentModel::Growth, &shown);
    QVERIFY(pop::testing::ShowActive(dialog));
    QCOMPARE(Cells(dialog.table()), QStringLiteral("0|4\n2|\n4|9,5"));
    dialog.table()->setCurrentCell(2, 1);
    QTest::keyClick(dialog.table(), Qt::Key_Delete);
    QCOMPARE(Cells(dialog.table()), QStringLiteral("0|4\n2|\n4|"));
    // Readings of another model's species do not fit this table.
    const pop::ExperimentSet two = pop::OwnDataSet(ExperimentModel::Competition, {{0, {1, 1}}});
    OwnDataDialog other(nullptr, ExperimentModel::Growth, &two);
    QCOMPARE(Cells(other.table()), QString());
}

void OwnDataDialogTest::aProblemBesideThePasteIsNotThePastes() {
    OwnDataDialog dialog(nullptr, ExperimentModel::Growth, nullptr);
    QVERIFY(pop::testing::ShowActive(dialog));
    PasteAt(dialog, 0, 0, QStringLiteral("0\t4"));
    dialog.table()->setCurrentCell(1, 1);
    QTest::keyClicks(dialog.table(), QStringLiteral("x")); // a slip in the row above
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    PasteAt(dialog, 2, 0, QStringLiteral("4\t9\n6\t12"));
    QCOMPARE(dialog.message(), QString());
    QCOMPARE(Cells(dialog.table()), QStringLiteral("0|4\n|x\n4|9\n6|12"));
    // Shown, the whole table is read, and the slip named.
    QTest::mouseClick(dialog.showButton(), Qt::LeftButton);
    QCOMPARE(dialog.message(), QString::fromUtf8("Строка 2: «x» — не число."));
}

void OwnDataDialogTest::linesPastedIntoACellStayInItsRow() {
    OwnDataDialog dialog(nullptr, ExperimentModel::Growth, nullptr);
    QVERIFY(pop::testing::ShowActive(dialog));
    PasteAt(dialog, 0, 0, QStringLiteral("0\t4\n2\t6"));
    // Pasted into an open cell, two lines are that cell's text, not two rows.
    dialog.table()->setCurrentCell(0, 1);
    QTest::keyClick(dialog.table(), Qt::Key_F2);
    QGuiApplication::clipboard()->setText(QStringLiteral("5\n7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::mouseClick(dialog.showButton(), Qt::LeftButton);
    QVERIFY2(dialog.message().startsWith(QString::fromUtf8("Строка 1: «5 7» — не число")),
             qPrintable(dialog.message()));
}

void OwnDataDialogTest::clearEmptiesTheTable() {
    OwnDataDialog dialog(nullptr, ExperimentModel::Competition, nullptr);
    QVERIFY(pop::testing::ShowActive(dialog));
    PasteAt(dialog, 0, 0, QStringLiteral("0\t1"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ownDataClearButton")),
                      Qt::LeftButton);
    QCOMPARE(Cells(dialog.table()), QString());
    QCOMPARE(dialog.table()->rowCount(), OwnDataDialog::kEmptyRows);
}

POP_QTEST_MAIN(OwnDataDialogTest)

#include "own_data_dialog_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the table of values' window on its own, with a small table, driven by keys.
#include "value_table_window.h"

#include "testing/qtest_main.h"
#include "testing/window_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <vector>

using pop::growth::ValueTableSource;
using pop::growth::ValueTableWindow;

namespace {

ValueTableSource SmallTable() {
    ValueTableSource source;
    source.model = QStringLiteral("Неограниченный");
    source.parameters = {QStringLiteral("N0 = 10"), QStringLiteral("r = 1")};
    source.columns = {QStringLiteral("t"), QStringLiteral("N")};
    source.rows = [](std::int32_t) { return std::vector<double>{0, 10, 1, 27.5, 2, 74}; };
    return source;
}

} // namespace

class ValueTableWindowTest : public QObject {
    Q_OBJECT
private slots:
    void tabLeavesTheTableForTheButtons();
};

void ValueTableWindowTest::tabLeavesTheTableForTheButtons() {
    ValueTableWindow window(nullptr, SmallTable(), {});
    QVERIFY(pop::testing::ShowActive(window));
    QTableView* table = window.table();
    QCOMPARE(QApplication::focusWidget(), table);
    // The arrows walk the rows; Tab leaves the table, whichever cell is current.
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.copyButton());
    QTest::keyClick(window.copyButton(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->currentIndex().row(), 1); // back where the user left it
    QTest::keyClick(table, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window.intervalBox());
}

POP_QTEST_MAIN(ValueTableWindowTest)
#include "value_table_window_test.moc"
